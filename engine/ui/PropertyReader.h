#pragma once
// Typed reads of one object's members in a layout file (a widget, its
// "props", an animation and its parts). The members are gathered from the
// text first, in one pass that keeps each scalar, text and short list of
// numbers as it reads it (and only checks deeper values), so the reads may
// come in any order. A key given twice reads as its last value.
//
// The first property of a wrong type, or one no read asked for, is
// remembered as the reason the file is refused ("property "fontSize" must be
// a number (line 3, column 14)", placed at the value or the key; the caller
// says whose property it is); reads after that give their defaults. Texts
// read are views into the cursor's text, which must outlive the reader.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/JsonCursor.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class PropertyReader {
public:
    // A reader of no members yet, for the object at byte `at` of `text`.
    PropertyReader(std::string_view text, std::size_t at) : _text(text), _at(at) {}

    // Gathers the members of the object at the cursor (replacing any
    // gathered before); null gives none. False when the text is malformed
    // (the cursor says why) or holds no object there.
    bool collect(JsonCursor& in);
    // Gathers the one member whose value is at the cursor (just after its
    // key), for a caller that walks the object itself.
    bool add(JsonCursor& in, std::string_view key);

    bool has(std::string_view key) const;
    double number(std::string_view key, double def = 0);
    int integer(std::string_view key, int def = 0);
    // A whole number within [min, max]; outside it the file is refused.
    int integerIn(std::string_view key, int min, int max, int def);
    // A number within [min, max]; outside it (or NaN) the file is refused.
    double numberIn(std::string_view key, double min, double max, double def);
    bool flag(std::string_view key, bool def = false);
    std::string text(std::string_view key, std::string_view def = {});
    Vec2 point(std::string_view key, const Vec2& def = {});
    Size size(std::string_view key, const Size& def = {});
    Rect rect(std::string_view key, const Rect& def = {});
    Color3B color(std::string_view key, const Color3B& def = Color3B::white());
    Color4B color4(std::string_view key, const Color4B& def);
    // {"file": "images/a.png"} or {"frame": "a.png"}.
    ImageSource image(std::string_view key);
    // One of the names; its position in the list.
    int choice(std::string_view key, std::initializer_list<const char*> names, int def = 0);
    // [scaleX, scaleY] or one number for both.
    std::pair<double, double> scale(std::string_view key);

    // `count` numbers into `out`; false (out untouched) when absent or wrong.
    bool numberList(std::string_view key, std::size_t count, const char* what, double* out);
    // Where the member's value starts, for a caller that reads it by itself
    // (and so finish() does not call it unknown); npos when absent.
    std::size_t accept(std::string_view key);

    // Fails on any property no read asked for; the reason, empty when all was well.
    const std::string& finish();
    const std::string& error() const { return _error; }
    // Refuses the file for `reason`, placed at byte `at` (the object's start by default).
    void fail(std::string_view reason, std::size_t at = std::string_view::npos);
    // Fails with "property "<key>" must be <expected>".
    void wrongType(std::string_view key, const char* expected);

private:
    static constexpr std::size_t SHORT_LIST = 4;
    struct Member {
        std::string_view key;
        std::size_t keyAt, valueAt;
        JsonCursor::Kind kind;
        bool read = false;
        bool shortList = false;           // a list of at most SHORT_LIST numbers, all in `numbers`
        std::size_t count = 0;            // the numbers of a short list
        double numbers[SHORT_LIST] = {};  // a number's (or a flag's) value first
        std::string_view text;
    };

    // The member's last occurrence, every occurrence marked read; null when
    // absent or null.
    const Member* find(std::string_view key);
    const Member* last(std::string_view key) const;
    // The numbers of a short list, or null (refused when given otherwise).
    const double* numbers(std::string_view key, std::size_t minCount, std::size_t maxCount,
                          const char* what, std::size_t* count = nullptr);

    std::string_view _text;
    std::size_t _at;
    std::vector<Member> _members;
    std::string _error;
};

}  // namespace engine
