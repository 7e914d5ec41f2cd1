/*
 * Turns engine values into text and reads numbers back out of them. plainText chooses by kind and
 * hands number kinds to the Value overload, which passes only reals on to the double one, so large
 * 64-bit integers never lose digits in a double.
 */
#include "framework/utils/PlainText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace framework {

std::string plainNumberText(double n) {
    char buf[64];
    // Whole reals within the 64-bit range print as integers; beyond it %.14g
    // is the only finite form.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9.2e18) {
        // The 9.2e18 bound lies just below 2^63, so this cast cannot overflow; -0.0 comes out as
        // 0.
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
    } else {
        std::snprintf(buf, sizeof buf, "%.14g", n);
    }
    return buf;
}

std::string plainNumberText(const engine::Value& n) {
    switch (n.kind()) {
        case engine::Value::Kind::Int: return std::to_string(n.asInt());
        case engine::Value::Kind::UInt: return std::to_string(n.asUInt());
        default: return plainNumberText(n.asReal());
    }
}

std::string plainText(const engine::Value& v) {
    switch (v.kind()) {
        case engine::Value::Kind::Null: return "nil";
        case engine::Value::Kind::Bool: return v.asBool() ? "true" : "false";
        case engine::Value::Kind::Int:
        case engine::Value::Kind::UInt:
        case engine::Value::Kind::Real: return plainNumberText(v);
        case engine::Value::Kind::Text: return v.asText();
        default: return v.describe();
    }
}

std::optional<double> readNumber(const engine::Value& v) {
    if (v.isNumber()) return v.asReal();
    if (!v.isText() || v.textRef().empty()) return std::nullopt;
    const std::string text = v.asText();
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    // strtod must have consumed the whole text, so "12x" fails; it skips leading white space
    // itself, hence the separate test of the first character.
    if (end != text.c_str() + text.size() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    return d;
}

}  // namespace framework
