/*
 * Checks the properties of one widget as they are read and keeps a single error text for the
 * caller. Each typed read notes its key in _read, gives a default for a null value and calls
 * wrongType() when the value does not fit. The reads of number lists share numbers() for their
 * checks. finish() belongs after the last read, as it compares the keys noted so far with those in
 * the object.
 */
#include "engine/ui/ValuePropertyReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

ValuePropertyReader::ValuePropertyReader(const Value& props, std::string where)
    : _props(props), _where(std::move(where)) {
    // A null value passes as an object without properties. The message uses _where because the
    // parameter has been moved from.
    if (!props.isNull() && !props.isMap()) fail(_where + " must be an object");
}

bool ValuePropertyReader::has(std::string_view key) const { return _props.has(key); }

void ValuePropertyReader::fail(std::string reason) {
    // Only the first reason is kept; later reads still run and can return good values.
    if (_error.empty()) _error = std::move(reason);
}

void ValuePropertyReader::wrongType(std::string_view key, const char* expected) {
    fail(_where + ": property \"" + std::string(key) + "\" must be " + expected);
}

double ValuePropertyReader::number(std::string_view key, double def) {
    // Noted even when the value turns out null, so finish() does not call a property given as null
    // unknown.
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return def;
    if (!v.isNumber() || !std::isfinite(v.asReal())) {
        wrongType(key, "a number");
        return def;
    }
    return v.asReal();
}

int ValuePropertyReader::integer(std::string_view key, int def) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return def;
    // Compared as a double before the cast, so 3000000000 is refused instead of being cut to 32
    // bits.
    if (!v.isInteger() || v.asReal() < -2147483648.0 || v.asReal() > 2147483647.0) {
        wrongType(key, "a whole number");
        return def;
    }
    return static_cast<int>(v.asInt());
}

int ValuePropertyReader::integerIn(std::string_view key, int min, int max, int def) {
    // Only a given value is held to the range; a default outside it is returned as it is. With a
    // range of 0 to 10, a default of -1 can thus mean that nothing was set.
    bool given = has(key);
    int v = integer(key, def);
    if (given && _error.empty() && (v < min || v > max)) {
        std::string range =
            "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        wrongType(key, range.c_str());
        return def;
    }
    return v;
}

double ValuePropertyReader::numberIn(std::string_view key, double min, double max, double def) {
    bool given = has(key);
    double v = number(key, def);
    if (given && _error.empty() && !(v >= min && v <= max)) {
        std::string range = "a number from " + std::to_string(static_cast<long long>(min)) +
                            " to " + std::to_string(static_cast<long long>(max));
        wrongType(key, range.c_str());
        return def;
    }
    return v;
}

bool ValuePropertyReader::flag(std::string_view key, bool def) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return def;
    if (!v.isBool()) {
        wrongType(key, "true or false");
        return def;
    }
    return v.asBool();
}

std::string ValuePropertyReader::text(std::string_view key, std::string_view def) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return std::string(def);
    if (!v.isText()) {
        wrongType(key, "a text");
        return std::string(def);
    }
    return v.asText();
}

Value ValuePropertyReader::numbers(std::string_view key, std::size_t minCount, std::size_t maxCount,
                                   const char* what) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return v;
    // The loop below stops at the first bad entry and does not start unless the value is a list of
    // an allowed length.
    bool ok = v.isList() && v.size() >= minCount && v.size() <= maxCount;
    for (std::size_t i = 0; ok && i < v.size(); ++i)
        ok = v.at(i).isNumber() && std::isfinite(v.at(i).asReal());
    if (!ok) {
        wrongType(key, what);
        // Null stands for both absent and wrong, so callers need one test to fall back to their
        // default; only the error text tells the two apart.
        return Value();
    }
    return v;
}

bool ValuePropertyReader::numberList(std::string_view key, std::size_t count, const char* what,
                                     double* out) {
    Value v = numbers(key, count, count, what);
    if (v.isNull()) return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = v.at(i).asReal();
    return true;
}

Vec2 ValuePropertyReader::point(std::string_view key, const Vec2& def) {
    Value v = numbers(key, 2, 2, "a list [x, y]");
    return v.isNull() ? def : Vec2(v.at(0).asReal(), v.at(1).asReal());
}

Size ValuePropertyReader::size(std::string_view key, const Size& def) {
    Value v = numbers(key, 2, 2, "a list [width, height]");
    if (v.isNull()) return def;
    // Negative sides are refused here, while point() and rect() take negative numbers.
    if (v.at(0).asReal() < 0 || v.at(1).asReal() < 0) {
        wrongType(key, "a list [width, height] of sizes of at least 0");
        return def;
    }
    return {v.at(0).asReal(), v.at(1).asReal()};
}

Rect ValuePropertyReader::rect(std::string_view key, const Rect& def) {
    Value v = numbers(key, 4, 4, "a list [x, y, width, height]");
    if (v.isNull()) return def;
    return {v.at(0).asReal(), v.at(1).asReal(), v.at(2).asReal(), v.at(3).asReal()};
}

static uint8_t channel(const Value& v) {
    // Clamped before the cast, as a double outside the range of uint8_t has no defined conversion:
    // 300 becomes 255, -5 becomes 0, and 127.9 is cut to 127.
    return static_cast<uint8_t>(std::clamp(v.asReal(), 0.0, 255.0));
}

Color3B ValuePropertyReader::color(std::string_view key, const Color3B& def) {
    Value v = numbers(key, 3, 3, "a list [red, green, blue]");
    return v.isNull() ? def : Color3B{channel(v.at(0)), channel(v.at(1)), channel(v.at(2))};
}

Color4B ValuePropertyReader::color4(std::string_view key, const Color4B& def) {
    Value v = numbers(key, 3, 4, "a list [red, green, blue] or [red, green, blue, alpha]");
    if (v.isNull()) return def;
    return {channel(v.at(0)), channel(v.at(1)), channel(v.at(2)),
            v.size() == 4 ? channel(v.at(3)) : uint8_t{255}};
}

ImageSource ValuePropertyReader::image(std::string_view key) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNull()) return {};
    bool file = v.get("file").isText(), frame = v.get("frame").isText();
    // With exactly one key allowed, file == frame holds only when neither is a text, as with
    // another key name or a number for a value.
    if (!v.isMap() || v.size() != 1 || file == frame) {
        wrongType(key, "an image {\"file\": ...} or {\"frame\": ...}");
        return {};
    }
    return file ? ImageSource{v.get("file").asText(), ImageSourceType::File}
                : ImageSource{v.get("frame").asText(), ImageSourceType::Frame};
}

int ValuePropertyReader::choice(std::string_view key, std::initializer_list<const char*> names,
                                int def) {
    std::string t = text(key);
    // An absent key reads as an empty text, so it has to leave with the default here or it would
    // be looked up among the names and refused.
    if (!_props.has(key) || !_error.empty()) return def;
    int i = 0;
    // With the names "left", "center" and "right", the text "center" gives 1.
    for (const char* n : names) {
        if (t == n) return i;
        ++i;
    }
    std::string expected = "one of";
    for (const char* n : names) expected += std::string(" \"") + n + "\"";
    wrongType(key, expected.c_str());
    return def;
}

std::pair<double, double> ValuePropertyReader::scale(std::string_view key) {
    _read.emplace_back(key);
    Value v = _props.get(key);
    if (v.isNumber()) return {v.asReal(), v.asReal()};
    // numbers() notes the key again, so this entry is taken back.
    _read.pop_back();
    Value list = numbers(key, 2, 2, "a number or a list [scaleX, scaleY]");
    if (list.isNull()) return {1, 1};
    return {list.at(0).asReal(), list.at(1).asReal()};
}

const std::string& ValuePropertyReader::finish() {
    // An earlier reason stands as it is, and null properties hold no keys to check.
    if (!_error.empty() || !_props.isMap()) return _error;
    for (const auto& [key, value] : _props.entries()) {
        if (std::find(_read.begin(), _read.end(), key) == _read.end()) {
            fail(_where + ": unknown property \"" + key + "\"");
            break;
        }
    }
    return _error;
}

}  // namespace engine
