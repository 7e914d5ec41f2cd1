// Value -> JSON text. Written by hand rather than through the JSON library so
// that bytes that are not UTF-8 become U+FFFD instead of an exception, and so
// that only JsonReader.cpp pays for the library's header.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

namespace {

constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // byte() has no bounds check, so the length has to be tested before any later byte is read.
    if (i + n > s.size()) return 0;
    // The second byte alone has a narrowed range. ED A0 80, an encoded surrogate, gives 0 here
    // because A0 is above 9F.
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return n;
}

// The output is well-formed UTF-8 whatever the input holds. The loop header does not advance i;
// each branch has to do so itself.
void writeString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8SequenceLength(s, i);
            if (n == 0) {
                out += REPLACEMENT;
                // Only one byte is passed, so a valid character right after a bad byte is kept. A
                // cut-off E2 82 becomes two replacement characters.
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

template <class T>
void writeNumber(std::string& out, T n) {
    // A 64-bit integer needs at most 20 characters and the shortest form of a double at most 24,
    // so the conversion cannot run out of room. The text has no terminating zero, hence the append
    // by length.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

void writeReal(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    // The search below must start at this number, since a '.' or 'e' in text written earlier would
    // hide that it has none. 3.0 is first written as 3 and then gets ".0", while 1e+100 is left
    // alone.
    const std::size_t start = out.size();
    writeNumber(out, d);  // shortest text that reads back as the same double
    if (out.find_first_of(".eE", start) == std::string::npos) out += ".0";  // stays a real
}

// Writes a value by recursion into one string. _path holds the non-empty containers being written,
// outermost first, and serves both as the guard against cycles and as the indentation depth.
class Writer {
public:
    explicit Writer(bool pretty) : _pretty(pretty) {}

    void write(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::Bool: _out += v.asBool() ? "true" : "false"; return;
            case Value::Kind::Int: writeNumber(_out, v.asInt()); return;
            case Value::Kind::UInt: writeNumber(_out, v.asUInt()); return;
            case Value::Kind::Real: writeReal(_out, v.asReal()); return;
            case Value::Kind::Text: writeString(_out, v.textRef()); return;
            case Value::Kind::List:
            case Value::Kind::Map: writeContainer(v); return;
            default: _out += "null"; return;  // null, functions and objects
        }
    }

    std::string take() { return std::move(_out); }

private:
    void writeContainer(const Value& v) {
        // Only containers still open are compared, so one that appears twice side by side is
        // written in full both times.
        for (const Value& open : _path) {
            if (open.sameStorage(v)) {
                _out += "null";  // a value that reaches itself has no JSON form
                return;
            }
        }
        const bool isList = v.isList();
        _out += isList ? '[' : '{';
        // Returning before the push gives [] or {} on one line, even in pretty mode.
        if (v.empty()) {
            _out += isList ? ']' : '}';
            return;
        }
        _path.push_back(v);
        bool first = true;
        // Runs before each member, so no comma follows the last one.
        const auto separate = [&] {
            if (!first) _out += ',';
            first = false;
            newline();
        };
        // Both loops run for lists and maps alike, so this relies on items() being empty for a map
        // and entries() for a list.
        for (const Value& item : v.items()) {
            separate();
            write(item);
        }
        for (const Value::Entry& e : v.entries()) {
            separate();
            writeString(_out, e.first);
            _out += _pretty ? ": " : ":";
            write(e.second);
        }
        // Popped before the newline so that the closing bracket lines up with its container's own
        // line: in a pretty [1], the 1 is indented by two spaces and the ] by none.
        _path.pop_back();
        newline();
        _out += isList ? ']' : '}';
    }

    void newline() {
        if (!_pretty) return;
        _out += '\n';
        _out.append(_path.size() * 2, ' ');
    }

    bool _pretty;
    std::string _out;
    std::vector<Value> _path;
};

}  // namespace

std::string Value::toJson(bool pretty) const {
    Writer w(pretty);
    w.write(*this);
    return w.take();
}

// Gives a short text for people to read; once cut, it is no longer JSON. Functions and objects get
// a label only when they are the value itself, as toJson() writes those inside a container as
// null.
std::string Value::describe() const {
    constexpr std::size_t MAX = 200;
    switch (_in.kind) {
        case Kind::Function: return "<function>";
        case Kind::Object: {
            const Ref* object = asObject();
            // A null pointer from asObject() is taken to mean that the object no longer exists.
            return object ? "<object " + object->liveKind() + ">" : "<object gone>";
        }
        default: {
            std::string text = toJson();
            // The limit counts bytes of JSON text, quotes and escapes included, so a shortened
            // result is 203 bytes with its dots.
            if (text.size() > MAX) {
                text.resize(MAX);
                text += "...";
            }
            return text;
        }
    }
}

}  // namespace engine
