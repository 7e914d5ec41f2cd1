#pragma once
// Value: the dynamic record of the client (protocol messages, design rows,
// JSON, event data). A Value is a handle: scalars and short texts are stored
// inline, longer texts, lists and maps are shared, so copying a Value shares
// them and clone() copies deep. Reads never throw and never insert: a missing
// field or a wrong kind gives null or the default asked for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Callback;
class Ref;
struct RefLife;

class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, UInt, Real, Text, List, Map, Function, Object };
    using Entry = std::pair<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    // Scalars are made inline: decoders make one for every field.
    Value(bool b) { setScalar(Kind::Bool, b); }
    Value(int i) : Value(static_cast<long long>(i)) {}
    Value(long i) : Value(static_cast<long long>(i)) {}
    Value(long long i) { setScalar(Kind::Int, static_cast<int64_t>(i)); }
    Value(unsigned u) : Value(static_cast<unsigned long long>(u)) {}
    Value(unsigned long u) : Value(static_cast<unsigned long long>(u)) {}
    Value(unsigned long long u) { setScalar(Kind::UInt, static_cast<uint64_t>(u)); }
    Value(double d) { setScalar(Kind::Real, d); }
    Value(float f) : Value(static_cast<double>(f)) {}
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(const Callback& fn);
    // A weak reference: reads give null once the object is gone.
    Value(const Ref* object);

    static Value list(std::initializer_list<Value> items = {});
    static Value map(std::initializer_list<Entry> entries = {});
    static Value listOf(std::vector<Value> items);
    // The entries in their order, each key hashed once; a key given twice
    // keeps its first place and its last value.
    static Value mapOf(std::vector<Entry> entries);
    // For a reader that already holds each key once (a decoder that placed
    // every field once): the entries in their order with each key's hash
    // (keyHash), one per entry, so the map is built without hashing or
    // comparing keys again. Keys given twice would both stay: never do so.
    static Value mapOfDistinct(std::vector<Entry> entries, const std::size_t* hashes);
    // The hash a map indexes its keys by.
    static std::size_t keyHash(std::string_view key);
    static Value bytes(const void* data, std::size_t size);

    Kind kind() const { return _in.kind; }
    bool isNull() const { return _in.kind == Kind::Null; }
    bool isBool() const { return _in.kind == Kind::Bool; }
    bool isNumber() const { return _in.kind == Kind::Int || _in.kind == Kind::UInt || _in.kind == Kind::Real; }
    bool isInteger() const;  // Int, UInt, or a Real with no fraction
    bool isText() const { return _in.kind == Kind::Text; }
    bool isList() const { return _in.kind == Kind::List; }
    bool isMap() const { return _in.kind == Kind::Map; }
    bool isFunction() const { return _in.kind == Kind::Function; }
    bool isObject() const { return _in.kind == Kind::Object; }
    static const char* kindName(Kind k);

    // Scalar reads; numbers convert among themselves, nothing else converts.
    // A number read as its own kind is read inline.
    bool asBool(bool def = false) const { return _in.kind == Kind::Bool ? scalar<bool>() : def; }
    int64_t asInt(int64_t def = 0) const {
        return _in.kind == Kind::Int ? scalar<int64_t>() : convertedInt(def);
    }
    uint64_t asUInt(uint64_t def = 0) const {
        return _in.kind == Kind::UInt ? scalar<uint64_t>() : convertedUInt(def);
    }
    double asReal(double def = 0) const {
        return _in.kind == Kind::Real ? scalar<double>() : convertedReal(def);
    }
    int asInt32(int def = 0) const { return static_cast<int>(asInt(def)); }
    std::string asText(std::string_view def = {}) const;
    // Empty unless Text. The view is into this handle for a short text, so it
    // lasts as long as the handle, unchanged, does.
    std::string_view textRef() const {
        if (_in.kind != Kind::Text) return {};
        return _p ? longTextRef() : std::string_view(_in.bytes, _in.shortSize);
    }
    Callback asFunction() const;         // empty callback unless Function
    Ref* asObject() const;               // null unless a live Object

    // Map access. get() of a missing key (or on a non-map) is null.
    Value get(std::string_view key) const;
    Value operator[](std::string_view key) const { return get(key); }
    Value operator[](const char* key) const { return get(key); }
    bool has(std::string_view key) const;
    // Writes are refused (and logged) on a frozen value or a non-map.
    bool set(std::string_view key, Value v);
    bool erase(std::string_view key);
    // Insertion order; empty unless Map. On a temporary handle (`v.get("k").entries()`
    // in a range-for) the entries are copied, since the handle may be the storage's
    // last owner and would free it before the loop runs.
    const std::vector<Entry>& entries() const&;
    std::vector<Entry> entries() const&& { return static_cast<const Value&>(*this).entries(); }
    std::vector<std::string> keys() const;

    // List access, 0-based. at() out of range is null.
    Value at(std::size_t i) const;
    Value operator[](std::size_t i) const { return at(i); }
    Value operator[](int i) const { return i < 0 ? Value() : at(static_cast<std::size_t>(i)); }
    bool push(Value v);
    bool insert(std::size_t i, Value v);
    bool removeAt(std::size_t i);
    bool setAt(std::size_t i, Value v);
    // Empty unless List; copied on a temporary handle, as entries() is.
    const std::vector<Value>& items() const&;
    std::vector<Value> items() const&& { return static_cast<const Value&>(*this).items(); }

    std::size_t size() const;  // items of a list, entries of a map, bytes of a text
    bool empty() const { return size() == 0; }

    Value clone() const;  // deep copy, never frozen
    // Makes this value and everything it reaches read-only.
    const Value& freeze() const;
    // True for a frozen list, map or long text; what is inline (scalars, short
    // texts) is never written, so always false.
    bool isFrozen() const;
    // True when both handles share the same long text, list or map storage.
    bool sameStorage(const Value& other) const;

    // Deep equality: 5 == 5.0, 5 != "5"; functions by identity, objects by pointer.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

    // JSON text out; invalid UTF-8 becomes U+FFFD. Functions and objects are null.
    std::string toJson(bool pretty = false) const;
    // Short description for logs.
    std::string describe() const;

    struct Storage;

    // Texts up to this many bytes need no storage of their own: decoded
    // messages are full of short names and eight-byte ids.
    static constexpr std::size_t SHORT_TEXT = 14;

private:
    // Scalars sit in the handle's last inline bytes, at offset 8: copied
    // through memcpy, which compiles to one aligned load or store.
    static constexpr std::size_t SCALAR_AT = SHORT_TEXT - 8;
    template <class T>
    T scalar() const {
        T v;
        std::memcpy(&v, _in.bytes + SCALAR_AT, sizeof v);
        return v;
    }
    template <class T>
    void setScalar(Kind kind, T v) {
        _in.kind = kind;
        std::memcpy(_in.bytes + SCALAR_AT, &v, sizeof v);
    }
    void setText(std::string_view text);
    int64_t convertedInt(int64_t def) const;
    uint64_t convertedUInt(uint64_t def) const;
    double convertedReal(double def) const;
    std::string_view longTextRef() const;

    // One block, so that copying a handle copies it in two words: the kind,
    // and a short text's bytes or a scalar (in the last eight, which are aligned).
    struct alignas(8) Inline {
        Kind kind = Kind::Null;
        uint8_t shortSize = 0;
        char bytes[SHORT_TEXT] = {};
    };
    Inline _in;
    std::shared_ptr<Storage> _p;  // long text, list, map, function or object
};

// JSON text in, through a streaming (SAX) reader with caps. On any failure the
// result is null and `why` (when given) says what went wrong; the reason is
// also logged. Never throws.
struct JsonLimits {
    std::size_t maxBytes = 64u << 20;
    std::size_t maxDepth = 512;
    // Values (scalars and containers) in one text: a Value takes many times the
    // bytes of its text ("[[],[],..."), so the size cap alone does not bound memory.
    std::size_t maxValues = 4u << 20;
    // Off for callers that report the failure in their own words (given `why`).
    bool logFailure = true;
};
Value parseJson(std::string_view text, std::string* why = nullptr, const JsonLimits& limits = {});

}  // namespace engine
