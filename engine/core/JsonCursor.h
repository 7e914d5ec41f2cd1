#pragma once
// Reads JSON text in place, value by value, for readers that fill their own
// structures as they go, with no tree of values in between. It accepts what
// parseJson accepts (strict JSON, UTF-8 checked, a leading byte-order mark
// skipped) and gives the same numbers and texts; numbers all come as
// doubles. Texts are views of the input, or of a decoded copy the cursor
// keeps for its lifetime when they hold escapes.
//
// The first failure is kept with its line and column; every read after it
// fails, so a caller may check once at the end of a step. The cursor itself
// only nests in skip(), which stops at its depth cap: a caller that descends
// on its own bounds its own depth, so no text exhausts the stack.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>

namespace engine {

class JsonCursor {
public:
    enum class Kind { Object, List, Text, Number, Bool, Null, Bad };
    static constexpr std::size_t MAX_SKIP_DEPTH = 64;

    // The cursor on the value at byte `at` of `text`, which must outlive it.
    explicit JsonCursor(std::string_view text, std::size_t at = 0);

    // The kind of the value at the cursor, whitespace skipped; Bad where no
    // value starts (at the end, after a failure).
    Kind peek();
    std::size_t offset() const { return _at; }

    // After enterObject(), each nextKey() gives a member's key with the
    // cursor on its value, which the caller reads or skips; false once the
    // closing brace is passed or on failure. Lists go the same way.
    bool enterObject();
    bool nextKey(std::string_view& key);
    std::size_t keyOffset() const { return _keyAt; }  // where the last key's quote is
    bool enterList();
    bool nextItem();

    bool readText(std::string_view& text);
    bool readNumber(double& value);
    bool readBool(bool& value);
    bool readNull();
    // Passes one value of any kind, checking it as it goes.
    bool skip(std::size_t maxDepth = MAX_SKIP_DEPTH);
    // True when only whitespace is left; otherwise a failure.
    bool finishText();

    bool failed() const { return !_error.empty(); }
    // "<reason> (line L, column C)", empty while all is well.
    const std::string& error() const { return _error; }
    // Keeps the first failure, placed at the cursor or at `offset`; always false.
    bool fail(std::string_view reason) { return failAt(_at, reason); }
    bool failAt(std::size_t offset, std::string_view reason);
    // "line L, column C" (both from 1, columns in bytes) of a byte of `text`.
    static std::string position(std::string_view text, std::size_t offset);

private:
    void skipSpace();
    bool expect(char c);
    bool scanText(std::string_view* out);
    bool decodeEscapes(std::size_t from, std::size_t to, std::string& decoded);
    bool scanUtf8();
    bool scanNumber(double* value);
    bool scanLiteral(std::string_view word);

    std::string_view _text;
    std::size_t _at;
    std::size_t _keyAt = 0;
    bool _fresh = false;  // just past an opening bracket: a first member or the closing one
    std::string _error;
    std::list<std::string> _decoded;  // texts with escapes, kept for the views given out
};

}  // namespace engine
