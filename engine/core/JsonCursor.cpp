/*
 * Walks one JSON text by a single forward-moving byte offset, _at: peek() names the next value
 * from its first byte, a read or skip passes it, and the enter and next calls step through
 * containers. The public reads pick a scan method by peek()'s answer; the scan methods do the
 * strict checks and report through fail(). A non-empty _error is the failed state: peek() then
 * gives Bad and no read goes further. A container has to be walked until its next call gives false
 * before its parent goes on, since one _fresh flag serves every level.
 */
#include "engine/core/JsonCursor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that stand for themselves in a text: printable ASCII but the quote and
// the backslash.
constexpr auto PLAIN_TEXT_BYTES = [] {
    // All slots start false, so control bytes and bytes from 0x80 up leave the fast path in
    // scanText() and meet the checks of their own there.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes one code point in one to four bytes. 0x20AC takes the three-byte branch: 0xE0|2, 0x80|2
// and 0x80|0x2C give E2 82 AC. Surrogates are not checked here; decodeEscapes() has to rule them
// out or join them first.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// The byte-order mark is looked for only at offset 0, where a text begins. Offsets still count
// from the first byte of the text, mark included.
JsonCursor::JsonCursor(std::string_view text, std::size_t at) : _text(text), _at(at) {
    if (_at == 0 && _text.starts_with("\xEF\xBB\xBF")) _at = 3;
}

std::string JsonCursor::position(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

bool JsonCursor::failAt(std::size_t offset, std::string_view reason) {
    // Later failures are often consequences of the first, so they must not replace it. The
    // appended position keeps _error non-empty even for an empty reason, which failed() depends
    // on.
    if (_error.empty()) _error = std::string(reason) + " (" + position(_text, offset) + ")";
    return false;
}

void JsonCursor::skipSpace() {
    while (_at < _text.size()) {
        char c = _text[_at];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++_at;
    }
}

bool JsonCursor::expect(char c) {
    skipSpace();
    if (_at < _text.size() && _text[_at] == c) {
        ++_at;
        return true;
    }
    if (_at >= _text.size()) return fail("malformed JSON: the text ends early");
    return fail(std::string("malformed JSON: '") + c + "' expected");
}

// Judges by the first byte alone and consumes only whitespace, so repeated calls agree. A 't'
// promises no more than a try at "true"; scanLiteral() and scanNumber() check the rest.
JsonCursor::Kind JsonCursor::peek() {
    skipSpace();
    if (failed() || _at >= _text.size()) return Kind::Bad;
    switch (_text[_at]) {
        case '{': return Kind::Object;
        case '[': return Kind::List;
        case '"': return Kind::Text;
        case 't':
        case 'f': return Kind::Bool;
        case 'n': return Kind::Null;
        default: return _text[_at] == '-' || isDigit(_text[_at]) ? Kind::Number : Kind::Bad;
    }
}

bool JsonCursor::enterObject() {
    if (failed() || !expect('{')) return false;
    _fresh = true;
    return true;
}

bool JsonCursor::enterList() {
    if (failed() || !expect('[')) return false;
    _fresh = true;
    return true;
}

// False means either the closing brace or a failure, so a caller tells them apart with failed().
// The key views the input or an entry of _decoded, and stays valid while later members are read.
bool JsonCursor::nextKey(std::string_view& key) {
    if (failed()) return false;
    skipSpace();
    if (_at >= _text.size()) return fail("malformed JSON: the text ends early");
    // The flag is cleared on the first call, whatever follows. In [[],1] the inner list sets it
    // and its only nextItem() clears it, so the outer list, back in turn, rightly demands a comma
    // before 1.
    const bool first = std::exchange(_fresh, false);
    if (_at < _text.size() && _text[_at] == '}') {
        ++_at;
        return false;
    }
    if (!first) {
        if (_at >= _text.size() || _text[_at] != ',')
            return fail("malformed JSON: ',' or '}' expected");
        ++_at;
        skipSpace();
    }
    // A closing brace was accepted only before the comma, so {"a":1,} fails here.
    if (_at >= _text.size() || _text[_at] != '"') return fail("malformed JSON: a key expected");
    _keyAt = _at;
    return scanText(&key) && expect(':');
}

bool JsonCursor::nextItem() {
    if (failed()) return false;
    skipSpace();
    if (_at >= _text.size()) return fail("malformed JSON: the text ends early");
    const bool first = std::exchange(_fresh, false);
    if (_at < _text.size() && _text[_at] == ']') {
        ++_at;
        return false;
    }
    if (!first) {
        if (_at >= _text.size() || _text[_at] != ',')
            return fail("malformed JSON: ',' or ']' expected");
        ++_at;
    }
    // After a comma peek() meets ']' in [1,] and gives Bad, which rejects trailing commas. If
    // peek() is Bad for an earlier failure, fail() changes nothing.
    return peek() != Kind::Bad || fail("malformed JSON: a value expected");
}

// A value of another kind is a lasting failure, not a retry: a caller that allows several kinds
// has to call peek() before choosing a read.
bool JsonCursor::readText(std::string_view& text) {
    if (peek() != Kind::Text) return failed() ? false : fail("a text expected");
    return scanText(&text);
}

bool JsonCursor::readNumber(double& value) {
    if (peek() != Kind::Number) return failed() ? false : fail("a number expected");
    return scanNumber(&value);
}

bool JsonCursor::readBool(bool& value) {
    if (peek() != Kind::Bool) return failed() ? false : fail("true or false expected");
    // Set before the whole word is checked, so the value counts only when the call returns true.
    value = _text[_at] == 't';
    return scanLiteral(value ? "true" : "false");
}

bool JsonCursor::readNull() {
    if (peek() != Kind::Null) return failed() ? false : fail("null expected");
    return scanLiteral("null");
}

// Each container uses up one level and scalars use none: skip(1) passes [1] but fails on [[1]],
// where the inner list meets maxDepth 0. The cap bounds the recursion and so the stack.
bool JsonCursor::skip(std::size_t maxDepth) {
    switch (peek()) {
        case Kind::Object:
        case Kind::List: {
            if (maxDepth == 0)
                return fail("a value nested deeper than " + std::to_string(MAX_SKIP_DEPTH) +
                            " levels");
            std::string_view key;
            if (_text[_at] == '{') {
                enterObject();
                while (nextKey(key))
                    if (!skip(maxDepth - 1)) return false;
            } else {
                enterList();
                while (nextItem())
                    if (!skip(maxDepth - 1)) return false;
            }
            // The loops end on a closing bracket and on a failure alike; only failed() separates
            // the two.
            return !failed();
        }
        case Kind::Text: return scanText(nullptr);
        case Kind::Number: return scanNumber(nullptr);
        case Kind::Bool: return scanLiteral(_text[_at] == 't' ? "true" : "false");
        case Kind::Null: return scanLiteral("null");
        case Kind::Bad: break;
    }
    if (failed()) return false;
    return fail(_at >= _text.size() ? "malformed JSON: the text ends early"
                                    : "malformed JSON: a value expected");
}

bool JsonCursor::finishText() {
    skipSpace();
    if (failed()) return false;
    return _at == _text.size() || fail("malformed JSON: text after the end of the value");
}

// Checks only the word itself. In "truex" the cursor stops on the x, which the next comma, bracket
// or finishText() check rejects.
bool JsonCursor::scanLiteral(std::string_view word) {
    if (_text.substr(_at, word.size()) != word) return fail("malformed JSON: a value expected");
    _at += word.size();
    return true;
}

// The number's grammar is checked here; from_chars then rounds as strtod does.
bool JsonCursor::scanNumber(double* value) {
    // Callers come here only after peek() gave Number, so _text[_at] exists and is '-' or a digit.
    const std::size_t start = _at;
    auto digits = [&] {
        const std::size_t from = _at;
        while (_at < _text.size() && isDigit(_text[_at])) ++_at;
        return _at > from;
    };
    if (_text[_at] == '-') ++_at;
    if (_at < _text.size() && _text[_at] == '0') {
        // A leading zero stands alone: for 01 the scan stops after the 0, and the 1 left behind
        // fails the caller's next structural check.
        ++_at;
    } else if (!digits()) {
        return fail("malformed JSON: a digit expected");
    }
    bool negativeExponent = false;
    if (_at < _text.size() && _text[_at] == '.') {
        ++_at;
        if (!digits()) return fail("malformed JSON: a digit expected after '.'");
    }
    if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
        ++_at;
        if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-'))
            negativeExponent = _text[_at++] == '-';
        if (!digits()) return fail("malformed JSON: a digit expected in the exponent");
    }
    if (!value) return true;
    const char* first = _text.data() + start;
    // Short whole numbers, most of a layout's, are exact as they are summed.
    if (const bool negative = *first == '-'; _at - start - negative <= 15) {
        // Fifteen digits stay below 2^53, so the sum converts to a double without rounding. The
        // sign is applied after the conversion, since an integer has no negative zero and -0 would
        // lose its sign.
        std::int64_t whole = 0;
        const char* digit = first + negative;
        for (; digit < _text.data() + _at && isDigit(*digit); ++digit)
            whole = whole * 10 + (*digit - '0');
        // A '.' or an exponent stops the loop early, as in 1.5, and the number goes on to
        // from_chars.
        if (digit == _text.data() + _at) {
            *value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
            return true;
        }
    }
    // from_chars ignores the locale, and leaves its target unchanged when the result is out of
    // range, so the branches below either set the value or fail.
    auto [end, ec] = std::from_chars(first, _text.data() + _at, *value);
    if (ec == std::errc::result_out_of_range && negativeExponent) {
        *value = *first == '-' ? -0.0 : 0.0;  // too small for a double: zero, as strtod gives
    } else if (ec == std::errc::result_out_of_range) {
        return failAt(start, "malformed JSON: a number too large for a double");
    } else if (ec != std::errc() || end != _text.data() + _at) {
        return failAt(start, "malformed JSON: a number expected");
    }
    return true;
}

// A null out means check without keeping. A text with no escapes costs no copy: the result is a
// view between the quotes.
bool JsonCursor::scanText(std::string_view* out) {
    const std::size_t start = ++_at;  // past the opening quote
    bool escaped = false;
    while (_at < _text.size()) {
        const auto c = static_cast<unsigned char>(_text[_at]);
        if (PLAIN_TEXT_BYTES[c]) {
            ++_at;
            continue;
        }
        if (c == '"') {
            const std::size_t end = _at++;
            if (!escaped) {
                if (out) *out = _text.substr(start, end - start);
                return true;
            }
            if (!out) {
                // Decoded into a scratch string so that bad escapes fail in skipped texts too,
                // without growing _decoded.
                std::string checked;
                return decodeEscapes(start, end, checked);
            }
            // A std::list never moves its elements, so views handed out earlier survive new
            // entries. A vector would move its strings when it grows, and short ones keep their
            // bytes inside the string object.
            std::string& decoded = _decoded.emplace_back();
            if (!decodeEscapes(start, end, decoded)) return false;
            *out = decoded;
            return true;
        }
        if (c == '\\') {
            // Stepping over two bytes keeps an escaped quote from ending the text. It also means
            // decodeEscapes() can count on a byte after every backslash that starts an escape.
            escaped = true;
            _at += 2;  // the escape's letter; \u's digits are checked as they are decoded
            continue;
        }
        if (c < 0x20) return fail("malformed JSON: a control character in a text");
        if (!scanUtf8()) return false;
    }
    return failAt(start - 1, "malformed JSON: a text without its closing quote");
}

bool JsonCursor::scanUtf8() {
    const auto byte = [&](std::size_t i) {
        // Past the end this reads as 0, which is below every allowed range, so a sequence cut off
        // by the end of the text fails the same test as a wrong byte.
        return _at + i < _text.size() ? static_cast<unsigned char>(_text[_at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    std::size_t length;
    unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return fail("malformed JSON: invalid UTF-8 in a text");
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned b = byte(i);
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF))
            return fail("malformed JSON: invalid UTF-8 in a text");
    }
    _at += length;
    return true;
}

// Decodes the bytes between the quotes, whose raw UTF-8 scanText() has already checked. The cursor
// is past the closing quote by now, so failures are placed at the escape's backslash instead.
bool JsonCursor::decodeEscapes(std::size_t from, std::size_t to, std::string& decoded) {
    decoded.reserve(to - from);
    auto hex4 = [&](std::size_t at, std::uint32_t& code) {
        code = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int d = at + i < to ? hexDigit(_text[at + i]) : -1;
            if (d < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
    };
    for (std::size_t i = from; i < to; ++i) {
        if (_text[i] != '\\') {
            decoded += _text[i];
            continue;
        }
        const std::size_t escape = i++;
        switch (_text[i]) {
            case '"': decoded += '"'; break;
            case '\\': decoded += '\\'; break;
            case '/': decoded += '/'; break;
            case 'b': decoded += '\b'; break;
            case 'f': decoded += '\f'; break;
            case 'n': decoded += '\n'; break;
            case 'r': decoded += '\r'; break;
            case 't': decoded += '\t'; break;
            case 'u': {
                std::uint32_t code, second;
                if (!hex4(i + 1, code))
                    return failAt(escape, "malformed JSON: \\u needs four hexadecimal digits");
                // Leaves i on the last hex digit, and the loop's ++i moves past it.
                i += 4;
                if (code >= 0xDC00 && code <= 0xDFFF)
                    return failAt(escape, "malformed JSON: a low surrogate without its high one");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (i + 2 >= to || _text[i + 1] != '\\' || _text[i + 2] != 'u' ||
                        !hex4(i + 3, second) || second < 0xDC00 || second > 0xDFFF)
                        return failAt(escape,
                                      "malformed JSON: a high surrogate without its low one");
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
                }
                appendUtf8(decoded, code);
                break;
            }
            default: return failAt(escape, "malformed JSON: an unknown escape in a text");
        }
    }
    return true;
}

}  // namespace engine
