/*
 * Implements a dynamically typed value: numbers, bools and short texts sit inside the object,
 * while long texts, lists, maps, functions and object tokens live in storage held through the
 * shared pointer _p. Copies of a container share that storage, so a write or a freeze through one
 * is seen by all, and clone is the way to get an independent one. Reads of the wrong kind give a
 * default, null or empty result; refused writes are logged and return false. Cloning and comparing
 * carry the path of containers they are inside, so cyclic values end.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueStorage.h"

namespace engine {

namespace vs = value_storage;

namespace {

// These casts check nothing: the caller must have tested the kind first, and for text also that it
// is a long one, since a short text has no storage to refer to.
vs::Text& textStorage(Value::Storage* p) { return static_cast<vs::Text&>(*p); }
vs::List& listStorage(Value::Storage* p) { return static_cast<vs::List&>(*p); }
vs::Map& mapStorage(Value::Storage* p) { return static_cast<vs::Map&>(*p); }

// Returned by reference from items() and entries() for any other kind, so callers can loop over
// either without testing the kind.
const std::vector<Value> EMPTY_ITEMS;
const std::vector<Value::Entry> EMPTY_ENTRIES;

// A refused write is the caller's fault, never fatal: logged, and the value stays as it was.
bool refuse(const char* operation, const Value& target, std::string_view detail = {}) {
    // Setting "hp" on a frozen map logs: Value: set "hp" refused: frozen map. The result is false
    // throughout, so a write method can return this call directly.
    std::string line = "Value: ";
    line += operation;
    if (!detail.empty()) {
        line += " \"";
        line += detail;
        line += '"';
    }
    line += " refused: ";
    if (target.isFrozen()) line += "frozen ";
    line += Value::kindName(target.kind());
    logWarn(line);
    return false;
}

// Exact comparison of two numbers of any numeric kind.
bool numbersEqual(const Value& a, const Value& b) {
    using K = Value::Kind;
    // A mixed pair is compared as integers, since turning the integer into a double could round
    // it: 9007199254740993 would become 9007199254740992.0 and wrongly match that real.
    if (a.kind() == K::Real || b.kind() == K::Real) {
        if (a.kind() == K::Real && b.kind() == K::Real) return a.asReal() == b.asReal();
        const Value& real = a.kind() == K::Real ? a : b;
        const Value& whole = a.kind() == K::Real ? b : a;
        const double d = real.asReal();
        // No integer equals a fraction, an infinity or a NaN, and the casts below need a finite
        // whole number.
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        if (whole.kind() == K::Int) {
            // -2^63 and 2^63 are exact doubles, so these range checks are exact.
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
            return static_cast<int64_t>(d) == whole.asInt();
        }
        // The upper bound is 2^64, itself out of range; casting a double outside the target's
        // range is undefined, so the test has to come before the cast.
        if (d < 0 || d >= 18446744073709551616.0) return false;
        return static_cast<uint64_t>(d) == whole.asUInt();
    }
    if (a.kind() == b.kind()) {
        return a.kind() == K::Int ? a.asInt() == b.asInt() : a.asUInt() == b.asUInt();
    }
    const Value& s = a.kind() == K::Int ? a : b;
    const Value& u = a.kind() == K::Int ? b : a;
    // The sign is tested first because the cast alone would turn -1 into 2^64 - 1 and make it
    // equal to that UInt.
    return s.asInt() >= 0 && static_cast<uint64_t>(s.asInt()) == u.asUInt();
}

}  // namespace

static_assert(sizeof(Value) == 32, "a Value stays four words: lists and maps hold many");

// The text must be no longer than SHORT_TEXT: the copy into the inline bytes is not checked here.
// _p stays empty, so a short text is never frozen and never shares storage.
void Value::setText(std::string_view text) {
    _in.kind = Kind::Text;
    _in.shortSize = static_cast<uint8_t>(text.size());
    std::memcpy(_in.bytes, text.data(), text.size());
}

// A null pointer becomes an empty text, because building a string_view from null is undefined.
Value::Value(const char* text) : Value(std::string_view(text ? text : "")) {}

Value::Value(std::string text) {
    if (text.size() <= SHORT_TEXT) {
        setText(text);
        return;
    }
    _in.kind = Kind::Text;
    // The string is moved, so a long text handed over as an rvalue keeps its buffer.
    _p = std::make_shared<vs::Text>(std::move(text));
}

// Only a long text is copied into a string of its own.
Value::Value(std::string_view text) {
    if (text.size() <= SHORT_TEXT) {
        setText(text);
    } else {
        *this = Value(std::string(text));
    }
}

Value::Value(const Callback& fn) {
    if (fn.empty()) return;
    _in.kind = Kind::Function;
    _p = std::make_shared<vs::Function>(fn);
}

Value::Value(const Ref* object) {
    if (!object) return;
    _in.kind = Kind::Object;
    // Holds the object's liveness token and does not retain it, so a Value never keeps an object
    // alive. Asking for the token may create it, which belongs on the main thread like other
    // reference work.
    _p = std::make_shared<vs::Object>(object->life());
}

Value Value::list(std::initializer_list<Value> items) { return listOf(std::vector<Value>(items)); }

Value Value::listOf(std::vector<Value> items) {
    Value v;
    v._in.kind = Kind::List;
    auto storage = std::make_shared<vs::List>();
    storage->items = std::move(items);
    v._p = std::move(storage);
    return v;
}

Value Value::map(std::initializer_list<Entry> entries) {
    Value v;
    v._in.kind = Kind::Map;
    v._p = std::make_shared<vs::Map>();
    // Going through set makes a repeated key overwrite in place: a=1, b=2, a=3 gives a=3 followed
    // by b=2.
    for (const Entry& e : entries) v.set(e.first, e.second);
    return v;
}

Value Value::mapOf(std::vector<Entry> entries) {
    Value v;
    v._in.kind = Kind::Map;
    auto storage = std::make_shared<vs::Map>();
    storage->assign(std::move(entries));
    v._p = std::move(storage);
    return v;
}

Value Value::mapOfDistinct(std::vector<Entry> entries, const std::size_t* hashes) {
    Value v;
    v._in.kind = Kind::Map;
    auto storage = std::make_shared<vs::Map>();
    storage->assignDistinct(std::move(entries), hashes);
    v._p = std::move(storage);
    return v;
}

std::size_t Value::keyHash(std::string_view key) { return vs::hashKey(key); }

Value Value::bytes(const void* data, std::size_t size) {
    // The explicit size keeps zero bytes in the data. The result is an ordinary Text, so size()
    // gives the byte count.
    return Value(std::string(static_cast<const char*>(data), size));
}

bool Value::isInteger() const {
    if (_in.kind == Kind::Int || _in.kind == Kind::UInt) return true;
    if (_in.kind != Kind::Real) return false;
    const double d = scalar<double>();
    // Only wholeness is tested, not range: 1e300 counts as an integer here although convertedInt
    // gives the default for it.
    return std::isfinite(d) && d == std::trunc(d);
}

const char* Value::kindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Int: return "int";
        case Kind::UInt: return "uint";
        case Kind::Real: return "real";
        case Kind::Text: return "text";
        case Kind::List: return "list";
        case Kind::Map: return "map";
        case Kind::Function: return "function";
        case Kind::Object: return "object";
    }
    return "?";
}

// A number of another kind that does not fit the asked type (or a NaN)
// reads as the default, like a wrong kind.
int64_t Value::convertedInt(int64_t def) const {
    // Handles only the other numeric kinds; an Int arriving here would get the default, so the
    // caller must deal with its own kind first.
    switch (_in.kind) {
        case Kind::UInt: {
            const uint64_t u = scalar<uint64_t>();
            return u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                       ? static_cast<int64_t>(u)
                       : def;
        }
        case Kind::Real: {
            const double d = scalar<double>();
            // Written as a negated range so that a NaN, which fails every comparison, also takes
            // the default. In range, the cast drops the fraction: -2.7 gives -2.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return def;
            return static_cast<int64_t>(d);
        }
        default: return def;
    }
}

uint64_t Value::convertedUInt(uint64_t def) const {
    switch (_in.kind) {
        case Kind::Int: {
            const int64_t i = scalar<int64_t>();
            return i >= 0 ? static_cast<uint64_t>(i) : def;
        }
        case Kind::Real: {
            const double d = scalar<double>();
            // The lower bound is -1.0, exclusive, because -0.5 truncates to 0, which fits.
            if (!(d > -1.0 && d < 18446744073709551616.0)) return def;
            return static_cast<uint64_t>(d);
        }
        default: return def;
    }
}

double Value::convertedReal(double def) const {
    switch (_in.kind) {
        // Integers beyond 2^53 in size may round to the nearest double.
        case Kind::Int: return static_cast<double>(scalar<int64_t>());
        case Kind::UInt: return static_cast<double>(scalar<uint64_t>());
        default: return def;
    }
}

std::string Value::asText(std::string_view def) const {
    return std::string(_in.kind == Kind::Text ? textRef() : def);
}

// The view points into the shared storage and lasts only as long as a Value still holds that text.
std::string_view Value::longTextRef() const { return textStorage(_p.get()).text; }

Callback Value::asFunction() const {
    return _in.kind == Kind::Function ? static_cast<vs::Function&>(*_p).callback : Callback();
}

Ref* Value::asObject() const {
    if (_in.kind != Kind::Object) return nullptr;
    const auto& life = static_cast<vs::Object&>(*_p).life;
    // Null once the object is destroyed, as ~Ref clears the token. The pointer is not retained, so
    // a caller that keeps it needs a RefPtr.
    return life ? life->object : nullptr;
}

Value Value::get(std::string_view key) const {
    if (_in.kind != Kind::Map) return Value();
    const vs::Map& m = mapStorage(_p.get());
    const std::ptrdiff_t at = m.find(key);
    // A missing key and a stored null look the same here; has() tells them apart. A container
    // comes back sharing its storage, so writing to the result changes the one in the map.
    return at < 0 ? Value() : m.entries[static_cast<std::size_t>(at)].second;
}

bool Value::has(std::string_view key) const {
    return _in.kind == Kind::Map && mapStorage(_p.get()).find(key) >= 0;
}

bool Value::set(std::string_view key, Value v) {
    // The kind is tested before _p is touched, since scalars have no storage. The other write
    // methods rely on the same order.
    if (_in.kind != Kind::Map || _p->frozen) return refuse("set", *this, key);
    vs::Map& m = mapStorage(_p.get());
    const std::ptrdiff_t at = m.find(key);
    if (at >= 0) {
        // An existing key keeps its position in the entries; only its value changes.
        m.entries[static_cast<std::size_t>(at)].second = std::move(v);
    } else {
        m.add(std::string(key), std::move(v));
    }
    return true;
}

bool Value::erase(std::string_view key) {
    if (_in.kind != Kind::Map || _p->frozen) return refuse("erase", *this, key);
    vs::Map& m = mapStorage(_p.get());
    const std::ptrdiff_t at = m.find(key);
    // An absent key is an ordinary outcome: false, but nothing is logged.
    if (at < 0) return false;
    m.eraseAt(static_cast<std::size_t>(at));
    return true;
}

const std::vector<Value::Entry>& Value::entries() const& {
    // The reference goes into shared storage, so adding or erasing through any Value that shares
    // it can invalidate iterators held by a caller.
    return _in.kind == Kind::Map ? mapStorage(_p.get()).entries : EMPTY_ENTRIES;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    out.reserve(entries().size());
    for (const Entry& e : entries()) out.push_back(e.first);
    return out;
}

Value Value::at(std::size_t i) const {
    if (_in.kind != Kind::List) return Value();
    const auto& items = listStorage(_p.get()).items;
    return i < items.size() ? items[i] : Value();
}

bool Value::push(Value v) {
    if (_in.kind != Kind::List || _p->frozen) return refuse("push", *this);
    listStorage(_p.get()).items.push_back(std::move(v));
    return true;
}

bool Value::insert(std::size_t i, Value v) {
    if (_in.kind != Kind::List || _p->frozen) return refuse("insert", *this);
    auto& items = listStorage(_p.get()).items;
    // An index equal to the size is allowed and appends: a list of three takes 0 to 3 and refuses
    // 4.
    if (i > items.size()) return refuse("insert past the end", *this);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
    return true;
}

bool Value::removeAt(std::size_t i) {
    if (_in.kind != Kind::List || _p->frozen) return refuse("removeAt", *this);
    auto& items = listStorage(_p.get()).items;
    // Out of range returns false quietly, like erasing an absent key, whereas insert and setAt log
    // it.
    if (i >= items.size()) return false;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

bool Value::setAt(std::size_t i, Value v) {
    if (_in.kind != Kind::List || _p->frozen) return refuse("setAt", *this);
    auto& items = listStorage(_p.get()).items;
    if (i >= items.size()) return refuse("setAt past the end", *this);
    items[i] = std::move(v);
    return true;
}

const std::vector<Value>& Value::items() const& {
    return _in.kind == Kind::List ? listStorage(_p.get()).items : EMPTY_ITEMS;
}

std::size_t Value::size() const {
    switch (_in.kind) {
        // Counts bytes, not characters, for UTF-8 text.
        case Kind::Text: return textRef().size();
        case Kind::List: return listStorage(_p.get()).items.size();
        case Kind::Map: return mapStorage(_p.get()).entries.size();
        default: return 0;
    }
}

namespace {

// Containers on the path from the root, with their copies: a value that
// reaches itself is cloned into the same shape instead of recursing forever.
using ClonePath = std::vector<std::pair<Value, Value>>;

Value cloneDeep(const Value& v, ClonePath& path) {
    if (!v.isList() && !v.isMap()) {
        // Scalars are inline; functions and objects keep their identity.
        return v.isText() ? Value(v.textRef()) : v;
    }
    // Only containers still open above this one are searched. For a list L that holds itself, the
    // inner L finds the pair (L, copy) and gets the copy, which then holds itself. A container met
    // twice side by side is cloned twice.
    for (const auto& [original, copy] : path) {
        if (original.sameStorage(v)) return copy;
    }
    Value out = v.isList() ? Value::list() : Value::map();
    // Must come before the children are cloned, or a cycle would not be found. The copy on the
    // path shares storage with `out`, so it sees the items added later.
    path.emplace_back(v, out);
    // One of these two loops is always empty, as items() and entries() give nothing for the other
    // kind. `out` is new and not frozen, so no write is refused even when the source is frozen.
    for (const Value& item : v.items()) out.push(cloneDeep(item, path));
    for (const Value::Entry& e : v.entries()) out.set(e.first, cloneDeep(e.second, path));
    path.pop_back();
    return out;
}

using ComparePath = std::vector<std::pair<Value, Value>>;
using ObjectToken = const void* (*)(const Value&);

bool deepEqual(const Value& a, const Value& b, ComparePath& path, ObjectToken token) {
    using K = Value::Kind;
    // Comes before the kind check so that Int 1, UInt 1 and Real 1.0 are equal.
    if (a.isNumber() && b.isNumber()) return numbersEqual(a, b);
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case K::Null: return true;
        case K::Bool: return a.asBool() == b.asBool();
        case K::Text: return a.textRef() == b.textRef();
        case K::Function: return a.asFunction() == b.asFunction();
        // The liveness token is per object, so a gone object still equals itself.
        case K::Object: return a.sameStorage(b) || token(a) == token(b);
        default: break;
    }
    // Shared storage is equal without a look inside, so a list holding a NaN equals itself but not
    // its clone.
    if (a.sameStorage(b)) return true;
    // Both branches below depend on this: the list loop indexes b by a's size, and the map loop
    // checks a's keys only, which proves the key sets match only when the counts agree.
    if (a.size() != b.size()) return false;
    // A pair already being compared further up is taken as equal, so values
    // that reach themselves compare by shape instead of recursing forever.
    for (const auto& [x, y] : path) {
        if (x.sameStorage(a) && y.sameStorage(b)) return true;
    }
    path.emplace_back(a, b);
    bool equal = true;
    if (a.isList()) {
        for (std::size_t i = 0; equal && i < a.size(); ++i) {
            equal = deepEqual(a.items()[i], b.items()[i], path, token);
        }
    } else {
        // Maps are equal whatever their insertion order.
        for (const Value::Entry& e : a.entries()) {
            // has() is needed because get() gives null for a missing key: a map with x=null would
            // otherwise equal one with y=null.
            if (!b.has(e.first) || !deepEqual(e.second, b.get(e.first), path, token)) {
                equal = false;
                break;
            }
        }
    }
    // Leaves the path as it was found, so the assumption of equality holds only while this pair is
    // being compared.
    path.pop_back();
    return equal;
}

}  // namespace

Value Value::clone() const {
    ClonePath path;
    return cloneDeep(*this, path);
}

const Value& Value::freeze() const {
    // Stopping at what is already frozen also ends the walk of a value that reaches itself.
    if (!_p || _p->frozen) return *this;
    // Set before going into the children, so a cycle meets the flag and stops. The flag lives in
    // the storage, so every Value sharing it becomes read-only too.
    _p->frozen = true;
    for (const Value& item : items()) item.freeze();
    for (const Entry& e : entries()) e.second.freeze();
    return *this;
}

bool Value::isFrozen() const { return _p && _p->frozen; }

// Values without storage, such as numbers and short texts, give false even against themselves.
bool Value::sameStorage(const Value& other) const { return _p && _p == other._p; }

bool operator==(const Value& a, const Value& b) {
    ComparePath path;
    ObjectToken token = [](const Value& v) -> const void* {
        // Called only once both kinds are known to be Object, so the cast holds and _p is set.
        // Comparing token addresses matches two Values made separately from one object.
        return static_cast<vs::Object&>(*v._p).life.get();
    };
    return deepEqual(a, b, path, token);
}

}  // namespace engine
