#pragma once
// Typed reads of one widget's properties in a layout file. The first
// property of a wrong type, or one the type does not know, is remembered as
// the reason the file is refused; reads after that give their defaults.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "engine/ui/WidgetImage.h"

namespace engine {

class ValuePropertyReader {
public:
    ValuePropertyReader(const Value& props, std::string where);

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
    // A key the caller reads by itself, so finish() does not call it unknown.
    void accept(std::string_view key) { _read.emplace_back(key); }

    // Fails on any property no read asked for; the reason, empty when all was well.
    const std::string& finish();
    const std::string& error() const { return _error; }
    void fail(std::string reason);
    // Fails with "<where>: property "<key>" must be <expected>".
    void wrongType(std::string_view key, const char* expected);

private:
    Value numbers(std::string_view key, std::size_t minCount, std::size_t maxCount,
                  const char* what);

    Value _props;
    std::string _where;
    std::vector<std::string> _read;
    std::string _error;
};

}  // namespace engine
