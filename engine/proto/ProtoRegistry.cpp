// The descriptors live in libprotobuf's pool; the wire format is written and
// read straight from a schema derived from them, by the rules of libprotobuf's
// parser. Going through dynamic messages and reflection instead took four
// times as long for a typical message, most of it in reflection.
#include "engine/proto/ProtoRegistry.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;
using pb::internal::WireFormatLite;
using WireType = WireFormatLite::WireType;

void routeProtobufLog(pb::LogLevel level, const char* file, int line, const std::string& message) {
    LogLevel ours = LogLevel::Error;
    switch (level) {
        case pb::LOGLEVEL_INFO: ours = LogLevel::Info; break;
        case pb::LOGLEVEL_WARNING: ours = LogLevel::Warn; break;
        case pb::LOGLEVEL_ERROR: ours = LogLevel::Error; break;
        case pb::LOGLEVEL_FATAL: ours = LogLevel::Fatal; break;
    }
    log(ours,
        "protobuf " + std::string(file ? file : "?") + ":" + std::to_string(line) + ": " + message);
}

class CollectErrors : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& file, const std::string& element, const pb::Message*,
                  ErrorLocation, const std::string& message) override {
        if (!text.empty()) text += "; ";
        text += file + " " + element + ": " + message;
    }
    std::string text;
};

// Where encoding went wrong: the path to the field, built on the way back up.
struct Fault {
    std::string path;
    std::string what;
};

std::string got(const Value& v) { return std::string(", got ") + Value::kindName(v.kind()); }

// Reads an integer in [lo, hi]; a real counts only when it has no fraction.
bool readSigned(const Value& v, int64_t lo, int64_t hi, int64_t& out, Fault& fault) {
    switch (v.kind()) {
        case Value::Kind::Int: out = v.asInt(); break;
        case Value::Kind::UInt:
            if (v.asUInt() > static_cast<uint64_t>(INT64_MAX)) {
                fault.what = "out of range";
                return false;
            }
            out = static_cast<int64_t>(v.asUInt());
            break;
        case Value::Kind::Real: {
            double d = v.asReal();
            if (!v.isInteger() || !(d >= -0x1p63 && d < 0x1p63)) {
                fault.what = "expected a whole number in range";
                return false;
            }
            out = static_cast<int64_t>(d);
            break;
        }
        default: fault.what = "expected an integer" + got(v); return false;
    }
    if (out < lo || out > hi) {
        fault.what = "out of range";
        return false;
    }
    return true;
}

bool readUnsigned(const Value& v, uint64_t hi, uint64_t& out, Fault& fault) {
    switch (v.kind()) {
        case Value::Kind::Int:
            if (v.asInt() < 0) {
                fault.what = "out of range";
                return false;
            }
            out = static_cast<uint64_t>(v.asInt());
            break;
        case Value::Kind::UInt: out = v.asUInt(); break;
        case Value::Kind::Real: {
            double d = v.asReal();
            if (!v.isInteger() || !(d >= 0 && d < 0x1p64)) {
                fault.what = "expected a whole number in range";
                return false;
            }
            out = static_cast<uint64_t>(d);
            break;
        }
        default: fault.what = "expected an integer" + got(v); return false;
    }
    if (out > hi) {
        fault.what = "out of range";
        return false;
    }
    return true;
}

// A field's key as it goes on the wire (a 32-bit varint: at most five bytes),
// made once per message type rather than at every write.
struct WireKey {
    char bytes[5] = {};
    uint8_t size = 0;
};

// What encoding and decoding need of one field, looked up once per message type.
struct MessageSchema;
struct FieldSchema;
class WireWriter;
struct FieldSchema {
    const Field* descriptor = nullptr;
    std::string name;
    std::size_t nameHash = 0;  // Value::keyHash of the name, for the maps decoded
    uint32_t number = 0;
    uint32_t index = 0;  // into MessageSchema::fields
    Field::Type type = Field::TYPE_INT32;
    bool repeated = false;
    bool packed = false;
    bool closedEnum = false;           // proto2: numbers outside the enum are refused / dropped
    std::vector<int32_t> enumNumbers;  // a closed enum's numbers, in order
    WireType wire = WireFormatLite::WIRETYPE_VARINT;
    WireKey key;        // of one element
    WireKey packedKey;  // of a packed run
    const MessageSchema* message = nullptr;
};

// Whether a number may go in the field: any for an open enum, one of its
// values for a closed one.
bool enumTakes(const FieldSchema& f, int32_t number) {
    return !f.closedEnum || std::binary_search(f.enumNumbers.begin(), f.enumNumbers.end(), number);
}

struct MessageSchema {
    std::string fullName;
    std::vector<FieldSchema> fields;  // by number
    std::unordered_map<std::string_view, const FieldSchema*> byName;
    std::vector<const FieldSchema*> byNumber;  // dense up to the largest small number
    // The largest encoding so far, to size the output once.
    mutable std::atomic<std::size_t> sizeHint{0};

    const FieldSchema* field(uint32_t number) const {
        if (number < byNumber.size()) return byNumber[number];
        auto it = std::lower_bound(fields.begin(), fields.end(), number,
                                   [](const FieldSchema& f, uint32_t n) { return f.number < n; });
        return it != fields.end() && it->number == number ? &*it : nullptr;
    }
};

// The varint of v into b (room for 10); its length.
int varint(char* b, uint64_t v) {
    int n = 0;
    while (v >= 0x80) {
        b[n++] = static_cast<char>(v | 0x80);
        v >>= 7;
    }
    b[n++] = static_cast<char>(v);
    return n;
}

WireKey wireKey(uint32_t tag) {
    char b[10];
    WireKey key;
    key.size = static_cast<uint8_t>(varint(b, tag));
    std::memcpy(key.bytes, b, key.size);
    return key;
}

// Writes straight into the string's own buffer through a pointer, which
// checks room once per value instead of once per byte as appending does; the
// string is grown (doubling) when it runs short and cut to length at the end.
class WireWriter {
public:
    // Growing fills the new room with zeros, so a type that was once very
    // large starts at a capped size and doubles from there when it needs to.
    // Each write asks for the widest it may take (a key's five bytes, a
    // varint's ten) before it knows its length, so a message as long as the
    // hint would grow at its last field without the slack.
    WireWriter(std::string& out, std::size_t sizeHint) : _out(out) {
        constexpr std::size_t SMALLEST = 64, LARGEST_START = 64 * 1024, SLACK = 16;
        _out.clear();
        grow(std::clamp(sizeHint + SLACK, SMALLEST, LARGEST_START));
    }

    std::size_t size() const { return static_cast<std::size_t>(_p - _out.data()); }
    void truncate(std::size_t length) { _p = _out.data() + length; }
    // The string holds exactly what was written.
    void finish() { _out.resize(size()); }

    [[gnu::always_inline]] void byte(char c) {
        room(1);
        *_p++ = c;
    }
    [[gnu::always_inline]] void varint(uint64_t v) {
        room(10);
        if (v < 0x80) {  // most keys, lengths and small numbers
            *_p++ = static_cast<char>(v);
        } else {
            _p += engine::varint(_p, v);
        }
    }
    // All five bytes are copied, which is quicker than copying exactly `size`;
    // those past it are written over next.
    [[gnu::always_inline]] void key(const WireKey& k) {
        room(sizeof k.bytes);
        std::memcpy(_p, k.bytes, sizeof k.bytes);
        _p += k.size;
    }
    [[gnu::always_inline]] void fixed32(uint32_t v) { little(v); }
    [[gnu::always_inline]] void fixed64(uint64_t v) { little(v); }
    [[gnu::always_inline]] void bytes(std::string_view text) {
        room(text.size());
        std::memcpy(_p, text.data(), text.size());
        _p += text.size();
    }

    // A length goes in front of what follows it, so one byte is kept for it
    // and what follows is moved only when the length needs more.
    std::size_t keepLengthByte() {
        byte('\0');
        return size();
    }
    // Writes the length of what went out since `from` (keepLengthByte's result).
    void fillLength(std::size_t from) {
        char b[10];
        const std::size_t length = size() - from;
        const int n = engine::varint(b, length);
        _out[from - 1] = b[0];
        if (n == 1) return;
        const std::size_t extra = static_cast<std::size_t>(n - 1);
        room(extra);
        char* body = _out.data() + from;
        std::memmove(body + extra, body, length);
        std::memcpy(body, b + 1, extra);
        _p += extra;
    }

private:
    // Through a pointer of its own: a byte stored through the member could be
    // the member itself, which would then be read again after every byte.
    template <class T>
    [[gnu::always_inline]] void little(T v) {
        room(sizeof v);
        char* p = _p;
        for (std::size_t i = 0; i < sizeof v; ++i) p[i] = static_cast<char>(v >> (8 * i));
        _p = p + sizeof v;
    }
    [[gnu::always_inline]] void room(std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n) [[unlikely]]
            grow(n);
    }
    // Out of line, so the writes inlined everywhere stay a compare and a store.
    [[gnu::noinline]] void grow(std::size_t n) {
        const std::size_t used = _p ? size() : 0;
        _out.resize(std::max(used + n, _out.size() * 2));
        _p = _out.data() + used;
        _end = _out.data() + _out.size();
    }

    std::string& _out;
    char* _p = nullptr;
    char* _end = nullptr;
};

bool isPackable(Field::Type t) {
    return t != Field::TYPE_STRING && t != Field::TYPE_BYTES && t != Field::TYPE_MESSAGE &&
           t != Field::TYPE_GROUP;
}

// As deep as protobuf's parsers read; it also stops a map that contains itself.
constexpr int MAX_DEPTH = 100;

bool encodeMessage(WireWriter& out, const MessageSchema& schema, const Value& fields, int depth,
                   Fault& fault);

// Writes one value of the field, without its key.
bool encodeOne(WireWriter& out, const FieldSchema& f, const Value& v, int depth, Fault& fault) {
    int64_t i = 0;
    uint64_t u = 0;
    switch (f.type) {
        case Field::TYPE_INT32:
            if (!readSigned(v, INT32_MIN, INT32_MAX, i, fault)) return false;
            out.varint(static_cast<uint64_t>(i));
            return true;
        case Field::TYPE_INT64:
            if (!readSigned(v, INT64_MIN, INT64_MAX, i, fault)) return false;
            out.varint(static_cast<uint64_t>(i));
            return true;
        case Field::TYPE_SINT32:
            if (!readSigned(v, INT32_MIN, INT32_MAX, i, fault)) return false;
            out.varint(WireFormatLite::ZigZagEncode32(static_cast<int32_t>(i)));
            return true;
        case Field::TYPE_SINT64:
            if (!readSigned(v, INT64_MIN, INT64_MAX, i, fault)) return false;
            out.varint(WireFormatLite::ZigZagEncode64(i));
            return true;
        case Field::TYPE_SFIXED32:
            if (!readSigned(v, INT32_MIN, INT32_MAX, i, fault)) return false;
            out.fixed32(static_cast<uint32_t>(i));
            return true;
        case Field::TYPE_SFIXED64:
            if (!readSigned(v, INT64_MIN, INT64_MAX, i, fault)) return false;
            out.fixed64(static_cast<uint64_t>(i));
            return true;
        case Field::TYPE_UINT32:
            if (!readUnsigned(v, UINT32_MAX, u, fault)) return false;
            out.varint(u);
            return true;
        case Field::TYPE_UINT64:
            if (!readUnsigned(v, UINT64_MAX, u, fault)) return false;
            out.varint(u);
            return true;
        case Field::TYPE_FIXED32:
            if (!readUnsigned(v, UINT32_MAX, u, fault)) return false;
            out.fixed32(static_cast<uint32_t>(u));
            return true;
        case Field::TYPE_FIXED64:
            // The id's bytes are already in wire order.
            if (!v.isText() || v.size() != 8) {
                fault.what = "expected 8 bytes" +
                             (v.isText() ? ", got " + std::to_string(v.size()) : got(v));
                return false;
            }
            out.bytes(v.textRef());
            return true;
        case Field::TYPE_DOUBLE:
            if (!v.isNumber()) {
                fault.what = "expected a number" + got(v);
                return false;
            }
            out.fixed64(std::bit_cast<uint64_t>(v.asReal()));
            return true;
        case Field::TYPE_FLOAT: {
            if (!v.isNumber()) {
                fault.what = "expected a number" + got(v);
                return false;
            }
            double d = v.asReal();
            if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
                fault.what = "out of range";
                return false;
            }
            out.fixed32(std::bit_cast<uint32_t>(static_cast<float>(d)));
            return true;
        }
        case Field::TYPE_BOOL:
            if (!v.isBool()) {
                fault.what = "expected a bool" + got(v);
                return false;
            }
            out.byte(static_cast<char>(v.asBool() ? 1 : 0));
            return true;
        case Field::TYPE_ENUM:
            if (!readSigned(v, INT32_MIN, INT32_MAX, i, fault)) return false;
            if (!enumTakes(f, static_cast<int32_t>(i))) {
                fault.what = "not a value of " + f.descriptor->enum_type()->full_name();
                return false;
            }
            out.varint(static_cast<uint64_t>(i));
            return true;
        case Field::TYPE_STRING:
        case Field::TYPE_BYTES:
            if (!v.isText()) {
                fault.what = "expected text" + got(v);
                return false;
            }
            out.varint(v.size());
            out.bytes(v.textRef());
            return true;
        case Field::TYPE_MESSAGE: {
            std::size_t from = out.keepLengthByte();
            if (!encodeMessage(out, *f.message, v, depth + 1, fault)) return false;
            out.fillLength(from);
            return true;
        }
        case Field::TYPE_GROUP: break;
    }
    fault.what = "unsupported field type";
    return false;
}

constexpr bool isSignedInteger(Field::Type t) {
    return t == Field::TYPE_INT32 || t == Field::TYPE_INT64 || t == Field::TYPE_SINT32 ||
           t == Field::TYPE_SINT64 || t == Field::TYPE_SFIXED32 || t == Field::TYPE_SFIXED64 ||
           t == Field::TYPE_ENUM;
}
constexpr bool isUnsignedInteger(Field::Type t) {
    return t == Field::TYPE_UINT32 || t == Field::TYPE_UINT64 || t == Field::TYPE_FIXED32;
}
constexpr bool is32Bit(Field::Type t) {
    return t == Field::TYPE_INT32 || t == Field::TYPE_SINT32 || t == Field::TYPE_SFIXED32 ||
           t == Field::TYPE_ENUM || t == Field::TYPE_UINT32 || t == Field::TYPE_FIXED32;
}

// One field type's value writer: the kinds callers nearly always give (an
// integer in range, a bool, a text, a real for a double) go out straight;
// anything else (a real for an integer, a nested message, a wrong kind) goes
// through encodeOne, which converts what it may and words the fault. Made
// inline in the loops over fields and items, so a plain value costs no call.
template <Field::Type T>
[[gnu::always_inline]] inline bool writeValue(WireWriter& out, const FieldSchema& f, const Value& v,
                                              int depth, Fault& fault) {
    using Kind = Value::Kind;
    if constexpr (isSignedInteger(T)) {
        constexpr int64_t lo = is32Bit(T) ? INT32_MIN : INT64_MIN;
        constexpr int64_t hi = is32Bit(T) ? INT32_MAX : INT64_MAX;
        const int64_t i = v.asInt();
        if (v.kind() == Kind::Int && i >= lo && i <= hi &&
            (T != Field::TYPE_ENUM || enumTakes(f, static_cast<int32_t>(i)))) {
            if constexpr (T == Field::TYPE_SINT32) {
                out.varint(WireFormatLite::ZigZagEncode32(static_cast<int32_t>(i)));
            } else if constexpr (T == Field::TYPE_SINT64) {
                out.varint(WireFormatLite::ZigZagEncode64(i));
            } else if constexpr (T == Field::TYPE_SFIXED32) {
                out.fixed32(static_cast<uint32_t>(i));
            } else if constexpr (T == Field::TYPE_SFIXED64) {
                out.fixed64(static_cast<uint64_t>(i));
            } else {
                out.varint(static_cast<uint64_t>(i));
            }
            return true;
        }
    } else if constexpr (isUnsignedInteger(T)) {
        constexpr uint64_t hi = is32Bit(T) ? UINT32_MAX : UINT64_MAX;
        const bool whole = v.kind() == Kind::UInt || (v.kind() == Kind::Int && v.asInt() >= 0);
        const uint64_t u = v.asUInt();
        if (whole && u <= hi) {
            if constexpr (T == Field::TYPE_FIXED32) {
                out.fixed32(static_cast<uint32_t>(u));
            } else {
                out.varint(u);
            }
            return true;
        }
    } else if constexpr (T == Field::TYPE_BOOL) {
        if (v.kind() == Kind::Bool) {
            out.byte(static_cast<char>(v.asBool() ? 1 : 0));
            return true;
        }
    } else if constexpr (T == Field::TYPE_DOUBLE) {
        if (v.kind() == Kind::Real) {
            out.fixed64(std::bit_cast<uint64_t>(v.asReal()));
            return true;
        }
    } else if constexpr (T == Field::TYPE_STRING || T == Field::TYPE_BYTES ||
                         T == Field::TYPE_FIXED64) {
        const std::string_view text = v.textRef();
        if (v.kind() == Kind::Text && (T != Field::TYPE_FIXED64 || text.size() == 8)) {
            if constexpr (T != Field::TYPE_FIXED64) out.varint(text.size());
            out.bytes(text);
            return true;
        }
    }
    return encodeOne(out, f, v, depth, fault);
}

// Calls `write` with the field type as a constant, so that each type's
// writer is inlined in the loop that `write` holds; a message, a float or a
// group takes the general writer.
template <class Write>
[[gnu::always_inline]] inline bool withType(Field::Type type, Write&& write) {
    using C = Field::Type;
    switch (type) {
        case C::TYPE_INT32: return write(std::integral_constant<C, C::TYPE_INT32>{});
        case C::TYPE_INT64: return write(std::integral_constant<C, C::TYPE_INT64>{});
        case C::TYPE_SINT32: return write(std::integral_constant<C, C::TYPE_SINT32>{});
        case C::TYPE_SINT64: return write(std::integral_constant<C, C::TYPE_SINT64>{});
        case C::TYPE_SFIXED32: return write(std::integral_constant<C, C::TYPE_SFIXED32>{});
        case C::TYPE_SFIXED64: return write(std::integral_constant<C, C::TYPE_SFIXED64>{});
        case C::TYPE_UINT32: return write(std::integral_constant<C, C::TYPE_UINT32>{});
        case C::TYPE_UINT64: return write(std::integral_constant<C, C::TYPE_UINT64>{});
        case C::TYPE_FIXED32: return write(std::integral_constant<C, C::TYPE_FIXED32>{});
        case C::TYPE_FIXED64: return write(std::integral_constant<C, C::TYPE_FIXED64>{});
        case C::TYPE_BOOL: return write(std::integral_constant<C, C::TYPE_BOOL>{});
        case C::TYPE_DOUBLE: return write(std::integral_constant<C, C::TYPE_DOUBLE>{});
        case C::TYPE_STRING: return write(std::integral_constant<C, C::TYPE_STRING>{});
        case C::TYPE_BYTES: return write(std::integral_constant<C, C::TYPE_BYTES>{});
        case C::TYPE_ENUM: return write(std::integral_constant<C, C::TYPE_ENUM>{});
        default: return write(std::integral_constant<C, C::TYPE_MESSAGE>{});
    }
}

// The field's name goes in front of the path of a fault on the way back up.
// Kept out of line (and out of the way) so the writing paths stay small.
[[gnu::cold]] bool faultIn(const FieldSchema& f, Fault& fault) {
    fault.path = f.name + (fault.path.empty() || fault.path[0] == '[' ? "" : ".") + fault.path;
    return false;
}

[[gnu::cold]] bool faultAt(const FieldSchema& f, std::size_t item, Fault& fault) {
    std::string tail = fault.path.empty() ? "" : "." + fault.path;
    fault.path = f.name + "[" + std::to_string(item) + "]" + tail;
    return false;
}

[[gnu::cold]] bool notAList(const FieldSchema& f, const Value& v, Fault& fault) {
    fault = {f.name, "expected a list" + got(v)};
    return false;
}

bool encodeList(WireWriter& out, const FieldSchema& f, const Value& v, int depth, Fault& fault) {
    if (!v.isList()) return notAList(f, v, fault);
    const auto& items = v.items();
    if (items.empty()) return true;
    std::size_t from = 0;
    if (f.packed) {
        out.key(f.packedKey);
        from = out.keepLengthByte();
    }
    const bool ok = withType(f.type, [&](auto type) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!f.packed) out.key(f.key);
            if (!writeValue<decltype(type)::value>(out, f, items[i], depth, fault)) {
                return faultAt(f, i, fault);
            }
        }
        return true;
    });
    if (!ok) return false;
    if (f.packed) out.fillLength(from);
    return true;
}

// Inline in the loop over a message's fields, whose registers it then shares.
[[gnu::always_inline]] inline bool encodeField(WireWriter& out, const FieldSchema& f,
                                               const Value& v, int depth, Fault& fault) {
    if (f.repeated) return encodeList(out, f, v, depth, fault);
    out.key(f.key);
    const auto write = [&](auto type) __attribute__((always_inline)) {
        return writeValue<decltype(type)::value>(out, f, v, depth, fault);
    };
    return withType(f.type, write) || faultIn(f, fault);
}

// Whether a map's key is a field's name. Names are short: up to sixteen
// bytes they are compared in two loads from each end (overlapping when
// shorter), which is several times quicker than a call to memcmp. Made
// inline where it is used, once for every field: as a call of its own it
// took a tenth of the encoding.
[[gnu::always_inline]] inline bool isName(const std::string& key, const std::string& name) {
    const std::size_t n = key.size();
    if (n != name.size()) return false;
    const char* a = key.data();
    const char* b = name.data();
    auto same = [&](auto word, std::size_t at) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (n >= 8) return n <= 16 ? same(uint64_t{}, 0) && same(uint64_t{}, n - 8) : key == name;
    if (n >= 4) return same(uint32_t{}, 0) && same(uint32_t{}, n - 4);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// Fields go out in number order whatever the map's order, as protoc's classes write them.
bool encodeMessage(WireWriter& out, const MessageSchema& schema, const Value& fields, int depth,
                   Fault& fault) {
    if (fields.isNull()) return true;
    if (!fields.isMap()) {
        fault.what = "expected a map" + got(fields);
        return false;
    }
    if (depth > MAX_DEPTH) {
        fault.what = "nested deeper than " + std::to_string(MAX_DEPTH) + " messages";
        return false;
    }
    // Maps usually list their keys in field order (decoded ones always do):
    // the field after the last one found is tried before the name is hashed,
    // and fields are written as they come until one is out of order; only
    // then are they gathered and sorted.
    const std::size_t start = out.size();
    const auto& entries = fields.entries();
    auto fieldOf = [&](const std::string& key, std::size_t next) -> const FieldSchema* {
        if (next < schema.fields.size() && isName(key, schema.fields[next].name)) {
            return &schema.fields[next];
        }
        auto it = schema.byName.find(key);
        return it == schema.byName.end() ? nullptr : it->second;
    };
    std::size_t next = 0;
    uint32_t lastNumber = 0;
    bool ordered = true;
    for (const auto& [key, v] : entries) {
        const FieldSchema* f = fieldOf(key, next);
        if (!f) continue;
        next = f->index + 1;
        if (v.isNull()) continue;
        if (f->number < lastNumber) {
            ordered = false;
            break;
        }
        lastNumber = f->number;
        if (!encodeField(out, *f, v, depth, fault)) return false;
    }
    if (ordered) return true;
    out.truncate(start);
    std::vector<std::pair<const FieldSchema*, const Value*>> present;
    present.reserve(entries.size());
    next = 0;
    for (const auto& [key, v] : entries) {
        const FieldSchema* f = fieldOf(key, next);
        if (!f) continue;
        next = f->index + 1;
        if (!v.isNull()) present.emplace_back(f, &v);
    }
    std::sort(present.begin(), present.end(),
              [](const auto& a, const auto& b) { return a.first->number < b.first->number; });
    for (const auto& [f, v] : present) {
        if (!encodeField(out, *f, *v, depth, fault)) return false;
    }
    return true;
}

// The bytes of one decode, read straight from memory. The rules are
// libprotobuf's parser's: at most INT_MAX bytes in all, a varint of at most
// ten bytes (bits past 64 dropped), keys and lengths of at most five, a key
// cut to its low 32 bits, a length within the bytes left, and as many nested
// messages and groups as its default recursion limit lets through.
struct Input {
    static constexpr int RECURSION_LIMIT = 100;

    const uint8_t* p = nullptr;
    const uint8_t* end = nullptr;  // of the message being read
    int depthLeft = RECURSION_LIMIT;

    bool atEnd() const { return p == end; }
    std::size_t left() const { return static_cast<std::size_t>(end - p); }
};

// The caps of one decode and the fields it cut, by name.
struct DecodeCaps {
    const ProtoRegistry::RepeatedCaps* caps = nullptr;
    std::vector<std::string>* cut = nullptr;

    // The most items the field keeps; none without a cap.
    std::size_t of(const FieldSchema& f) const {
        if (!caps) return SIZE_MAX;
        auto it = caps->find(f.name);
        return it == caps->end() ? SIZE_MAX : it->second;
    }
    void noteCut(const FieldSchema& f) const {
        if (std::find(cut->begin(), cut->end(), f.name) == cut->end()) cut->push_back(f.name);
    }
};

bool decodeMessage(Input& in, const MessageSchema& schema, Value& out, const DecodeCaps& caps);

// A varint of at most `maxBytes` bytes from p; false when it runs past `end` or longer.
bool rawVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v, int maxBytes = 10) {
    v = 0;
    const uint8_t* q = p;
    for (int i = 0; i < maxBytes && q < end; ++i) {
        const uint8_t b = *q++;
        v |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if (b < 0x80) {
            p = q;
            return true;
        }
    }
    return false;
}

// Most varints are one byte: that one is read here, the others out of line.
[[gnu::always_inline]] inline bool readVarint(Input& in, uint64_t& v, int maxBytes = 10) {
    if (in.p < in.end && *in.p < 0x80) {
        v = *in.p++;
        return true;
    }
    return rawVarint(in.p, in.end, v, maxBytes);
}

bool readKey(Input& in, uint32_t& tag) {
    uint64_t v = 0;
    if (!readVarint(in, v, 5)) return false;
    tag = static_cast<uint32_t>(v);
    return WireFormatLite::GetTagFieldNumber(tag) != 0;
}

bool readLength(Input& in, uint32_t& length) {
    uint64_t v = 0;
    if (!readVarint(in, v, 5) || v > in.left()) return false;
    length = static_cast<uint32_t>(v);
    return true;
}

bool skip(Input& in, std::size_t n) {
    if (in.left() < n) return false;
    in.p += n;
    return true;
}

template <class T>
bool readFixed(Input& in, T& out) {
    if (in.left() < sizeof out) return false;
    out = 0;
    for (std::size_t i = 0; i < sizeof out; ++i) out |= static_cast<T>(in.p[i]) << (8 * i);
    in.p += sizeof out;
    return true;
}

// Skips a field no schema field takes, a group with everything in it.
bool skipField(Input& in, uint32_t tag) {
    uint64_t ignored = 0;
    uint32_t length = 0;
    switch (WireFormatLite::GetTagWireType(tag)) {
        case WireFormatLite::WIRETYPE_VARINT: return readVarint(in, ignored);
        case WireFormatLite::WIRETYPE_FIXED64: return skip(in, 8);
        case WireFormatLite::WIRETYPE_FIXED32: return skip(in, 4);
        case WireFormatLite::WIRETYPE_LENGTH_DELIMITED:
            return readLength(in, length) && skip(in, length);
        case WireFormatLite::WIRETYPE_START_GROUP: {
            if (--in.depthLeft < 0) return false;
            uint32_t inner = 0;
            bool ok = false;
            while (!in.atEnd() && readKey(in, inner)) {
                if (WireFormatLite::GetTagWireType(inner) == WireFormatLite::WIRETYPE_END_GROUP) {
                    ok = WireFormatLite::GetTagFieldNumber(inner) ==
                         WireFormatLite::GetTagFieldNumber(tag);
                    break;
                }
                if (!skipField(in, inner)) break;
            }
            ++in.depthLeft;
            return ok;
        }
        default: return false;  // an end of group without its start, or no wire type
    }
}

// Reads one value of the field; an enum number outside a closed enum leaves `v` null.
// Inline where a message's fields are read one by one; decodeOne elsewhere.
[[gnu::always_inline]] inline bool readValue(Input& in, const FieldSchema& f, Value& v,
                                             const DecodeCaps& caps) {
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    // A value is made in `v`'s own place: made in a temporary and moved, its
    // bytes would be stored in pieces and loaded back whole, which stalls on
    // every field.
    auto make = [&v](auto scalar) __attribute__((always_inline)) {
        std::destroy_at(&v);
        std::construct_at(&v, scalar);
        return true;
    };
    switch (f.type) {
        case Field::TYPE_INT32:
            if (!readVarint(in, u64)) return false;
            return make(static_cast<int32_t>(u64));
        case Field::TYPE_INT64:
            if (!readVarint(in, u64)) return false;
            return make(static_cast<long long>(u64));
        case Field::TYPE_UINT32:
            if (!readVarint(in, u64)) return false;
            return make(static_cast<uint32_t>(u64));
        case Field::TYPE_UINT64:
            if (!readVarint(in, u64)) return false;
            return make(static_cast<unsigned long long>(u64));
        case Field::TYPE_SINT32:
            if (!readVarint(in, u64)) return false;
            return make(WireFormatLite::ZigZagDecode32(static_cast<uint32_t>(u64)));
        case Field::TYPE_SINT64:
            if (!readVarint(in, u64)) return false;
            return make(static_cast<long long>(WireFormatLite::ZigZagDecode64(u64)));
        case Field::TYPE_FIXED32:
            if (!readFixed(in, u32)) return false;
            return make(u32);
        case Field::TYPE_SFIXED32:
            if (!readFixed(in, u32)) return false;
            return make(static_cast<int32_t>(u32));
        case Field::TYPE_FIXED64:
            if (in.left() < 8) return false;
            in.p += 8;
            return make(std::string_view(reinterpret_cast<const char*>(in.p - 8), 8));
        case Field::TYPE_SFIXED64:
            if (!readFixed(in, u64)) return false;
            return make(static_cast<long long>(u64));
        case Field::TYPE_DOUBLE:
            if (!readFixed(in, u64)) return false;
            return make(std::bit_cast<double>(u64));
        case Field::TYPE_FLOAT:
            if (!readFixed(in, u32)) return false;
            return make(std::bit_cast<float>(u32));
        case Field::TYPE_BOOL:
            if (!readVarint(in, u64)) return false;
            return make(u64 != 0);
        case Field::TYPE_ENUM:
            if (!readVarint(in, u64)) return false;
            if (!enumTakes(f, static_cast<int32_t>(u64))) {
                v = Value();
                return true;
            }
            return make(static_cast<int32_t>(u64));
        case Field::TYPE_STRING:
        case Field::TYPE_BYTES:
            if (!readLength(in, u32)) return false;
            in.p += u32;
            return make(std::string_view(reinterpret_cast<const char*>(in.p - u32), u32));
        case Field::TYPE_MESSAGE: {
            // A message given twice merges into the first, as protobuf's parsers do.
            if (!readLength(in, u32) || --in.depthLeft < 0) return false;
            const uint8_t* const outerEnd = in.end;
            in.end = in.p + u32;
            const bool ok = decodeMessage(in, *f.message, v, caps);
            in.end = outerEnd;
            ++in.depthLeft;
            return ok;
        }
        case Field::TYPE_GROUP: break;
    }
    return false;
}

bool decodeOne(Input& in, const FieldSchema& f, Value& v, const DecodeCaps& caps) {
    return readValue(in, f, v, caps);
}

// How many elements a packed run of `length` bytes holds: fixed-size ones by
// their size, varints by the bytes that end one (their high bit clear).
std::size_t packedCount(const Input& in, const FieldSchema& f, uint32_t length) {
    switch (f.wire) {
        case WireFormatLite::WIRETYPE_FIXED32: return length / 4;
        case WireFormatLite::WIRETYPE_FIXED64: return length / 8;
        default: break;
    }
    return static_cast<std::size_t>(
        std::count_if(in.p, in.p + length, [](uint8_t b) { return b < 0x80; }));
}

// How many elements of a field written one by one follow from here, the
// current one included (protoc's classes write them back to back), so that
// its list is allocated once; a run cut short only counts less.
std::size_t runLength(const Input& in, uint32_t tag, WireType wire) {
    const uint8_t* p = in.p;
    const uint8_t* const end = in.end;
    std::size_t count = 0;
    for (;;) {
        ++count;
        uint64_t v = 0;
        switch (wire) {
            case WireFormatLite::WIRETYPE_VARINT:
                if (!rawVarint(p, end, v)) return count;
                break;
            case WireFormatLite::WIRETYPE_FIXED64:
            case WireFormatLite::WIRETYPE_FIXED32: {
                const std::ptrdiff_t width = wire == WireFormatLite::WIRETYPE_FIXED64 ? 8 : 4;
                if (end - p < width) return count;
                p += width;
                break;
            }
            case WireFormatLite::WIRETYPE_LENGTH_DELIMITED:
                if (!rawVarint(p, end, v) || v > static_cast<uint64_t>(end - p)) return count;
                p += v;
                break;
            default: return count;
        }
        if (!rawVarint(p, end, v) || v != tag) return count;
    }
}

// The map is built once at the end from its entries in wire order, each
// field's entry made once, so with its name's hash from the schema the map
// needs no hashing or comparing of its own; `out` holds the earlier value
// when the message came before (merged into).
bool decodeMessage(Input& in, const MessageSchema& schema, Value& out, const DecodeCaps& caps) {
    std::vector<Value::Entry> entries;
    constexpr std::size_t ON_STACK = 64;
    // Where each field's entry is, by field index; -1 while absent.
    int32_t stackPositions[ON_STACK];
    std::vector<int32_t> heapPositions;
    int32_t* position = stackPositions;
    if (schema.fields.size() > ON_STACK) {
        heapPositions.resize(schema.fields.size());
        position = heapPositions.data();
    }
    std::fill(position, position + schema.fields.size(), -1);
    // Each entry's key hash, by entry.
    const std::size_t most = schema.fields.size() + (out.isMap() ? out.size() : 0);
    std::size_t stackHashes[ON_STACK];
    std::vector<std::size_t> heapHashes;
    std::size_t* hashes = stackHashes;
    if (most > ON_STACK) {
        heapHashes.resize(most);
        hashes = heapHashes.data();
    }
    if (out.isMap()) {
        entries = out.entries();
        entries.reserve(most);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto it = schema.byName.find(entries[i].first);
            if (it == schema.byName.end()) {
                hashes[i] = Value::keyHash(entries[i].first);
                continue;
            }
            position[it->second->index] = static_cast<int32_t>(i);
            hashes[i] = it->second->nameHash;
        }
    } else {
        entries.reserve(schema.fields.size());
    }
    auto entryOf = [&](const FieldSchema& f) -> Value* {
        int32_t at = position[f.index];
        return at < 0 ? nullptr : &entries[static_cast<std::size_t>(at)].second;
    };
    // A null entry, made in place, for the field's value to be read into.
    auto add = [&](const FieldSchema& f) __attribute__((always_inline))->Value& {
        position[f.index] = static_cast<int32_t>(entries.size());
        hashes[entries.size()] = f.nameHash;
        Value::Entry& entry = entries.emplace_back(
            std::piecewise_construct, std::forward_as_tuple(f.name), std::forward_as_tuple());
        return entry.second;
    };
    while (!in.atEnd()) {
        uint32_t tag = 0;
        if (!readKey(in, tag)) return false;
        uint32_t number = WireFormatLite::GetTagFieldNumber(tag);
        WireType wire = WireFormatLite::GetTagWireType(tag);
        const FieldSchema* f = schema.field(number);
        bool packedRun = f && f->repeated && isPackable(f->type) &&
                         wire == WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
        if (!f || f->type == Field::TYPE_GROUP || (wire != f->wire && !packedRun)) {
            // Unknown, or not the wire type of its field: skipped, as unknown fields are.
            if (!skipField(in, tag)) return false;
            continue;
        }
        Value* existing = entryOf(*f);
        if (!f->repeated && existing) {
            // Given again: the last value counts, and a message merges into the first.
            Value v;
            if (f->type == Field::TYPE_MESSAGE) v = *existing;
            if (!decodeOne(in, *f, v, caps)) return false;
            if (!v.isNull()) *existing = std::move(v);
            continue;
        }
        if (!f->repeated) {
            // Read straight into its entry, which goes again when nothing came of it.
            if (!readValue(in, *f, add(*f), caps)) return false;
            if (entries.back().second.isNull()) {
                entries.pop_back();
                position[f->index] = -1;
            }
            continue;
        }
        Value* list = existing && existing->isList() ? existing : nullptr;
        const std::size_t cap = caps.of(*f);
        if (!packedRun) {
            if ((list ? list->size() : 0) >= cap) {
                // Past its cap an item is only stepped over, never built.
                caps.noteCut(*f);
                if (!skipField(in, tag)) return false;
                continue;
            }
            if (!list) {
                std::vector<Value> items;
                items.reserve(std::min(cap, runLength(in, tag, wire)));
                list = &(add(*f) = Value::listOf(std::move(items)));
            }
            Value v;
            if (!decodeOne(in, *f, v, caps)) return false;
            if (!v.isNull()) list->push(std::move(v));
            continue;
        }
        // A packed run's elements are counted before they are read, so its
        // list is allocated once.
        uint32_t length = 0;
        if (!readLength(in, length)) return false;
        const uint8_t* const outerEnd = in.end;
        in.end = in.p + length;
        std::vector<Value> items;
        const std::size_t kept = list ? list->size() : 0;
        items.reserve(std::min(cap - std::min(cap, kept), packedCount(in, *f, length)));
        while (!in.atEnd()) {
            Value v;
            if (!decodeOne(in, *f, v, caps)) return false;
            if (v.isNull()) continue;
            if (kept + items.size() < cap) items.push_back(std::move(v));
            else caps.noteCut(*f);
        }
        in.end = outerEnd;
        if (!list) {
            add(*f) = Value::listOf(std::move(items));
        } else {
            for (Value& v : items) list->push(std::move(v));
        }
    }
    out = Value::mapOfDistinct(std::move(entries), hashes);
    return true;
}

}  // namespace

struct ProtoRegistry::Impl {
    std::unique_ptr<pb::DescriptorPool> pool;
    // Each registered file as it was given, to tell a repeat from a change.
    std::unordered_map<std::string, std::string> files;
    // Schemas of the message types used so far; they point into the pool.
    std::unordered_map<const pb::Descriptor*, std::unique_ptr<MessageSchema>> schemas;
    std::unordered_map<std::string, const MessageSchema*> byFullName;
    // By message name, so they outlive a reload.
    std::unordered_map<std::string, RepeatedCaps> caps;

    void fresh() {
        lastSchema = nullptr;
        lastName.clear();
        byFullName.clear();
        schemas.clear();
        files.clear();
        pool = std::make_unique<pb::DescriptorPool>();
    }

    // The last type asked for, as the same one is often asked for again.
    std::string lastName;
    const MessageSchema* lastSchema = nullptr;

    const MessageSchema* find(std::string_view fullName) {
        if (lastSchema && fullName == lastName) return lastSchema;
        const MessageSchema* schema = lookUp(fullName);
        if (schema) {
            lastName = fullName;
            lastSchema = schema;
        }
        return schema;
    }

    const MessageSchema* lookUp(std::string_view fullName) {
        std::string key(fullName);
        auto known = byFullName.find(key);
        if (known != byFullName.end()) return known->second;
        const pb::Descriptor* type = pool->FindMessageTypeByName(key);
        if (!type) return nullptr;
        const MessageSchema* schema = &schemaOf(type);
        byFullName.emplace(std::move(key), schema);
        return schema;
    }

    // Made before its fields are filled, so a type that contains itself finds itself.
    const MessageSchema& schemaOf(const pb::Descriptor* type) {
        auto known = schemas.find(type);
        if (known != schemas.end()) return *known->second;
        auto& schema = *schemas.emplace(type, std::make_unique<MessageSchema>()).first->second;
        schema.fullName = type->full_name();
        schema.fields.resize(static_cast<std::size_t>(type->field_count()));
        for (int i = 0; i < type->field_count(); ++i) {
            const Field* fd = type->field(i);
            FieldSchema& f = schema.fields[static_cast<std::size_t>(i)];
            f.descriptor = fd;
            f.name = fd->name();
            f.nameHash = Value::keyHash(f.name);
            f.number = static_cast<uint32_t>(fd->number());
            f.type = fd->type();
            f.repeated = fd->is_repeated();
            f.packed = fd->is_packed();
            f.closedEnum = fd->enum_type() &&
                           fd->enum_type()->file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO2;
            if (f.closedEnum) {
                for (int e = 0; e < fd->enum_type()->value_count(); ++e)
                    f.enumNumbers.push_back(fd->enum_type()->value(e)->number());
                std::sort(f.enumNumbers.begin(), f.enumNumbers.end());
            }
            f.wire = WireFormatLite::WireTypeForFieldType(
                static_cast<WireFormatLite::FieldType>(fd->type()));
            f.key = wireKey(WireFormatLite::MakeTag(fd->number(), f.wire));
            f.packedKey = wireKey(
                WireFormatLite::MakeTag(fd->number(), WireFormatLite::WIRETYPE_LENGTH_DELIMITED));
        }
        std::sort(schema.fields.begin(), schema.fields.end(),
                  [](const FieldSchema& a, const FieldSchema& b) { return a.number < b.number; });
        for (std::size_t i = 0; i < schema.fields.size(); ++i) {
            schema.fields[i].index = static_cast<uint32_t>(i);
        }
        constexpr uint32_t DENSE_NUMBERS = 256;
        for (FieldSchema& f : schema.fields) {
            schema.byName.emplace(f.name, &f);
            if (f.number < DENSE_NUMBERS) {
                if (schema.byNumber.size() <= f.number) schema.byNumber.resize(f.number + 1);
                schema.byNumber[f.number] = &f;
            }
        }
        for (FieldSchema& f : schema.fields) {
            if (f.type == Field::TYPE_MESSAGE) f.message = &schemaOf(f.descriptor->message_type());
        }
        return schema;
    }
};

ProtoRegistry::ProtoRegistry() : _impl(std::make_unique<Impl>()) {
    static std::once_flag routed;
    std::call_once(routed, [] { pb::SetLogHandler(&routeProtobufLog); });
    _impl->fresh();
}

ProtoRegistry::~ProtoRegistry() = default;

bool ProtoRegistry::registerDescriptorSet(std::string_view serialized, std::string* why) {
    auto refuse = [why](std::string reason) {
        logError("ProtoRegistry: " + reason);
        if (why) *why = std::move(reason);
        return false;
    };
    pb::FileDescriptorSet set;
    if (serialized.size() > INT_MAX ||
        !set.ParseFromArray(serialized.data(), static_cast<int>(serialized.size()))) {
        return refuse("not a descriptor set");
    }
    for (pb::FileDescriptorProto& file : *set.mutable_file()) {
        file.clear_source_code_info();
        std::string given = file.SerializeAsString();
        auto known = _impl->files.find(file.name());
        if (known != _impl->files.end()) {
            if (known->second == given) continue;
            return refuse("file " + file.name() + " changed since it was registered; reload first");
        }
        CollectErrors errors;
        if (!_impl->pool->BuildFileCollectingErrors(file, &errors)) {
            return refuse("file " + file.name() + " refused: " + errors.text);
        }
        _impl->files.emplace(file.name(), std::move(given));
    }
    return true;
}

bool ProtoRegistry::hasFile(std::string_view protoFileName) const {
    return _impl->files.count(std::string(protoFileName)) != 0;
}

bool ProtoRegistry::hasMessage(std::string_view fullName) const {
    // Through the schemas encode and decode keep: a check before each of them finds the
    // message once, not once in the pool and again among the schemas.
    return _impl->find(fullName) != nullptr;
}

void ProtoRegistry::reload() { _impl->fresh(); }

void ProtoRegistry::capRepeated(std::string_view fullName, RepeatedCaps caps) {
    _impl->caps[std::string(fullName)] = std::move(caps);
}

ProtoEncoded ProtoRegistry::encode(std::string_view fullName, const Value& fields) const {
    ProtoEncoded result;
    const MessageSchema* schema = _impl->find(fullName);
    if (!schema) {
        result.error = "unknown message " + std::string(fullName);
        return result;
    }
    // Required fields are not checked: whether one may be missing is the peer's to judge.
    Fault fault;
    WireWriter out(result.bytes, schema->sizeHint.load(std::memory_order_relaxed));
    bool ok = encodeMessage(out, *schema, fields, 0, fault);
    out.finish();
    if (!ok) {
        result.bytes.clear();
        result.error = std::string(fullName) + (fault.path.empty() ? "" : "." + fault.path) + ": " +
                       fault.what;
        return result;
    }
    if (result.bytes.size() > schema->sizeHint.load(std::memory_order_relaxed)) {
        schema->sizeHint.store(result.bytes.size(), std::memory_order_relaxed);
    }
    result.ok = true;
    return result;
}

ProtoDecoded ProtoRegistry::decode(std::string_view fullName, std::string_view bytes) const {
    ProtoDecoded result;
    const MessageSchema* schema = _impl->find(fullName);
    if (!schema) {
        result.error = "unknown message " + std::string(fullName);
        return result;
    }
    Value fields;
    bool ok = false;
    if (bytes.size() <= INT_MAX) {
        Input in;
        in.p = reinterpret_cast<const uint8_t*>(bytes.data());
        in.end = in.p + bytes.size();
        DecodeCaps caps;
        if (!_impl->caps.empty()) {
            auto it = _impl->caps.find(std::string(fullName));
            if (it != _impl->caps.end()) caps = {&it->second, &result.cut};
        }
        ok = decodeMessage(in, *schema, fields, caps);
    }
    if (!ok) {
        result.error = std::string(fullName) + ": undecodable bytes";
        return result;
    }
    result.value = std::move(fields);
    result.ok = true;
    return result;
}

}  // namespace engine
