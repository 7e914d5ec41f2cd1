/*
 * Reads a table literal, braces around positional or keyed entries, into an engine Value by
 * recursive descent over a single cursor. document() takes an optional leading `return` and the
 * root table; table() loops over entries, entryKey() looks for a key, and value() picks quoted(),
 * number() or a nested table(). A null value or a false result means refusal and is passed
 * straight up, while the first reason stays in _error. TableLiteral::read caps the size, runs one
 * Parser per text and logs a refusal.
 */
#include "framework/utils/TableLiteral.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace framework {
namespace {

// Plain ASCII ranges keep the result independent of the locale; bytes from 0x80 up are never part
// of a name.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    engine::Value document() {
        skipBlanks();
        // The byte after the word must not continue a name: "return{}" is accepted, while
        // "returned" is not read as the keyword.
        if (_text.substr(_pos, 6) == "return" &&
            (_pos + 6 == _text.size() || !isNameChar(_text[_pos + 6]))) {
            _pos += 6;
            skipBlanks();
        }
        if (peek() != '{') return fail("a table literal must start with \"{\"");
        engine::Value root = table(1);
        if (root.isNull()) return root;
        skipBlanks();
        // Only blanks may follow the root table, so "{} {}" is refused instead of being half read.
        if (_pos != _text.size()) return fail("text after the closing \"}\"");
        return root;
    }

    const std::string& error() const { return _error; }

private:
    // A view, so the caller's text must outlive the parser.
    std::string_view _text;
    std::size_t _pos = 0;
    std::string _error;

    // Gives a zero byte at the end, so tests for a given character need no bounds check; atEnd()
    // tells the end from a real zero byte in the text.
    char peek() const { return _pos < _text.size() ? _text[_pos] : '\0'; }
    bool atEnd() const { return _pos >= _text.size(); }

    engine::Value fail(std::string reason) {
        // Only the first reason is kept, so the innermost fault is what gets reported. The
        // position is where the cursor stands, which is why some callers step it back before
        // failing.
        if (_error.empty()) _error = std::move(reason) + " at byte " + std::to_string(_pos);
        return {};
    }

    void skipBlanks() {
        while (!atEnd()) {
            char c = _text[_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++_pos;
        }
    }

    // At "{".
    engine::Value table(int depth) {
        // The root is depth 1, so exactly kMaxDepth levels pass. The limit also bounds the
        // recursion between table() and value().
        if (depth > TableLiteral::kMaxDepth) {
            return fail("tables nested deeper than " + std::to_string(TableLiteral::kMaxDepth) +
                        " levels");
        }
        ++_pos;
        std::vector<engine::Value> items;
        std::vector<engine::Value::Entry> entries;
        for (;;) {
            skipBlanks();
            if (peek() == '}') break;
            std::optional<std::string> key;
            if (!entryKey(key)) return {};
            engine::Value v = value(depth);
            // No literal stands for null, so a null value here can only mean a fault that is
            // already recorded.
            if (v.isNull()) return {};
            if (key) {
                entries.emplace_back(std::move(*key), std::move(v));
            } else {
                items.push_back(std::move(v));
            }
            // Checked after each entry, so the first one of the other sort stops the reading and
            // the two vectors are never both filled on success.
            if (!items.empty() && !entries.empty()) {
                return fail("positional and keyed entries mixed in one table");
            }
            skipBlanks();
            char c = peek();
            if (c == ',' || c == ';') {
                ++_pos;
                // Going back to the top allows a separator before the closing brace, as in
                // "{1,2,}". "{,}" is still refused, since value() finds no value at the comma.
                continue;
            }
            if (c == '}') break;
            return fail(atEnd() ? "unclosed table" : "expected \",\", \";\" or \"}\"");
        }
        ++_pos;
        // "{}" has neither sort of entry and comes out as an empty list, not a map.
        if (entries.empty()) return engine::Value::listOf(std::move(items));
        engine::Value map = engine::Value::map();
        for (auto& [k, v] : entries) map.set(k, std::move(v));
        return map;
    }

    // Reads `name =` or `[key] =` when the entry has one; leaves `key` empty
    // for a positional entry. False on a fault.
    bool entryKey(std::optional<std::string>& key) {
        char c = peek();
        if (c == '[') {
            ++_pos;
            skipBlanks();
            c = peek();
            if (c == '"' || c == '\'') {
                engine::Value t = quoted();
                if (t.isNull()) return false;
                key = t.asText();
            } else if (c == '-' || isDigit(c)) {
                engine::Value n = number();
                if (n.isNull()) return false;
                // An integer past 64 bits is returned as a real by number(), so it is refused here
                // just like 1.5.
                if (n.kind() != engine::Value::Kind::Int) {
                    fail("a bracket key must be a text or an integer");
                    return false;
                }
                // Integer keys become decimal text and make the table a map: {[1]="a"} holds "a"
                // under "1", and [007] gives the key "7".
                key = std::to_string(n.asInt());
            } else {
                fail("a bracket key must be a text or an integer");
                return false;
            }
            skipBlanks();
            if (peek() != ']') {
                fail("expected \"]\"");
                return false;
            }
            ++_pos;
            return equals();
        }
        if (isNameStart(c)) {
            std::size_t start = _pos;
            while (!atEnd() && isNameChar(_text[_pos])) ++_pos;
            std::string_view name = _text.substr(start, _pos - start);
            skipBlanks();
            // A double "=" is not an assignment, so the word before it is not taken as a key.
            if (peek() == '=' && _text.substr(_pos, 2) != "==") {
                key = std::string(name);
                ++_pos;
                return true;
            }
            // Not a name: let the value reader take the word (true, false or a refusal).
            _pos = start;
        }
        return true;
    }

    bool equals() {
        skipBlanks();
        if (peek() != '=' || _text.substr(_pos, 2) == "==") {
            fail("expected \"=\"");
            return false;
        }
        ++_pos;
        return true;
    }

    engine::Value value(int depth) {
        skipBlanks();
        char c = peek();
        if (c == '{') return table(depth + 1);
        if (c == '"' || c == '\'') return quoted();
        if (c == '-' || isDigit(c)) return number();
        if (isNameStart(c)) {
            std::size_t start = _pos;
            while (!atEnd() && isNameChar(_text[_pos])) ++_pos;
            std::string_view word = _text.substr(start, _pos - start);
            if (word == "true") return true;
            if (word == "false") return false;
            // Moves back to the start of the word so that the reported byte points at it.
            _pos = start;
            return fail("\"" + std::string(word) + "\" is not a value");
        }
        if (atEnd()) return fail("a value is missing at the end");
        return fail(std::string("unexpected \"") + c + "\"");
    }

    engine::Value quoted() {
        // Only the same kind of quote closes the text; the other kind may stand inside it
        // unescaped.
        const char quote = _text[_pos++];
        std::string out;
        for (;;) {
            if (atEnd()) return fail("unclosed quoted text");
            char c = _text[_pos++];
            if (c == quote) return engine::Value(std::move(out));
            if (c == '\n' || c == '\r') {
                // Steps back so that the position names the line break itself.
                --_pos;
                return fail("line break inside a quoted text");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) return fail("unclosed quoted text");
            char e = _text[_pos++];
            switch (e) {
                case '"': case '\'': case '\\': out += e; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case '\n':
                    out += '\n';
                    // An escaped line break of two bytes, in either order, yields a single "\n".
                    if (peek() == '\r') ++_pos;
                    break;
                case '\r':
                    out += '\n';
                    if (peek() == '\n') ++_pos;
                    break;
                default:
                    --_pos;
                    return fail(std::string("unknown escape \"\\") + e + "\"");
            }
        }
    }

    engine::Value number() {
        const std::size_t start = _pos;
        if (peek() == '-') ++_pos;
        if (!isDigit(peek())) return fail("a number needs digits");
        while (isDigit(peek())) ++_pos;
        bool fraction = false;
        if (peek() == '.') {
            fraction = true;
            ++_pos;
            if (!isDigit(peek())) return fail("a number needs digits after \".\"");
            while (isDigit(peek())) ++_pos;
        }
        // Refuses "0x10", "1e5" and "1.2.3" as a whole, where stopping here would leave a number
        // read from their first digits.
        if (isNameChar(peek()) || peek() == '.') return fail("not a decimal number");
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        if (!fraction) {
            long long n = 0;
            auto [end, ec] = std::from_chars(first, last, n);
            // 9223372036854775807 still fits; one more makes from_chars report a range error, and
            // the same digits are then read as a real.
            if (ec == std::errc() && end == last) return engine::Value(n);
            // Past 64 bits: keep the magnitude as a real.
        }
        double d = 0;
        auto [end, ec] = std::from_chars(first, last, d);
        if (ec != std::errc() || end != last) return fail("number out of range");
        return engine::Value(d);
    }
};

}  // namespace

engine::Value TableLiteral::read(std::string_view text, std::string* why) {
    std::string reason;
    engine::Value result;
    // The size is checked before any parsing, so an oversized text costs no work beyond the
    // message.
    if (text.size() > kMaxBytes) {
        reason = "text of " + std::to_string(text.size()) + " bytes is over the " +
                 std::to_string(kMaxBytes) + "-byte cap";
    } else {
        Parser parser(text);
        result = parser.document();
        if (result.isNull()) reason = parser.error();
    }
    if (result.isNull()) {
        engine::logError("table literal refused: " + reason);
        // Written only on refusal; after a success the caller's string keeps what it held before.
        if (why) *why = reason;
    }
    return result;
}

}  // namespace framework
