/*
 * Checks formatPrintf through tables of accepted and refused formats. Success gives the finished
 * text; failure gives an empty optional and puts the reason in the string passed as the third
 * argument. Both outcomes are compared in full, including the wording of the errors.
 */
#include "framework/utils/Printf.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;
using framework::formatPrintf;

struct FormatCase {
    const char* fmt;
    std::vector<Value> args;
    const char* expected;
};

TEST(Printf, FillsConversionsAsCPrintfDoes) {
    // Some rows rest on number representation. 1.05 is stored slightly above its decimal value and
    // 0.155 slightly below, hence 1.1 and 0.15. 9007199254740993 is 2^53 + 1, which a double can't
    // hold, so integers must not pass through one. -1 under %u shows 64-bit width, and a surplus
    // argument is ignored.
    const FormatCase cases[] = {
        {"数量:%d", {Value(5)}, "数量:5"},
        {"=====%d操作延迟:%f==========",
         {Value(20000), Value(12.5)},
         "=====20000操作延迟:12.500000=========="},
        {"%d", {Value(7.0)}, "7"},
        {"%05d|%-4d|%+d", {Value(42), Value(3), Value(9)}, "00042|3   |+9"},
        {"%x %X %o %u",
         {Value(255), Value(255), Value(8), Value(-1)},
         "ff FF 10 18446744073709551615"},
        {"%.1f %.2f %3.0f", {Value(1.05), Value(0.155), Value(999.5)}, "1.1 0.15 1000"},
        {"%e %g", {Value(12345.678), Value(0.0001)}, "1.234568e+04 0.0001"},
        {"%s|%s|%s|%s",
         {Value("文本"), Value(12.5), Value(1000), Value(true)},
         "文本|12.5|1000|true"},
        {"%5s|%-5s|%.2s", {Value("ab"), Value("ab"), Value("abc")}, "   ab|ab   |ab"},
        {"%s", {Value()}, "nil"},
        {"%c%c", {Value(72), Value(105)}, "Hi"},
        {"100%% done", {}, "100% done"},
        {"%ld and %lld", {Value(1), Value(2)}, "1 and 2"},
        {"no conversions", {Value(1)}, "no conversions"},
        {"%d", {Value(9007199254740993LL)}, "9007199254740993"},
    };
    for (const auto& c : cases) {
        std::string why;
        auto got = formatPrintf(c.fmt, c.args, &why);
        // Must be fatal, since the next line dereferences the result.
        ASSERT_TRUE(got.has_value()) << c.fmt << ": " << why;
        EXPECT_EQ(*got, c.expected) << c.fmt;
    }
}

TEST(Printf, KeepsTextBytesWhole) {
    // The explicit length of 3 keeps the zero byte; built from the literal alone, the string would
    // end after "a".
    std::string withZero("a\0b", 3);
    auto got = formatPrintf("[%s]", {Value(withZero)});
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "[" + withZero + "]");
}

struct BadCase {
    const char* fmt;
    std::vector<Value> args;
    const char* why;
};

TEST(Printf, RefusesFormatsThatDoNotFitTheirArguments) {
    // Arguments are numbered from 1, and a bad conversion is quoted up to the character that broke
    // it, so "%*d" is reported as '%*'. Widths and precisions of three digits are refused, numeric
    // text is not converted, and 1e300 lies outside the 64-bit integer range.
    const BadCase cases[] = {
        {"%d", {Value("abc")}, "bad argument #1 to 'format' (number expected, got text)"},
        {"%d %d", {Value(1)}, "bad argument #2 to 'format' (no value)"},
        {"%d", {Value(1.5)}, "bad argument #1 to 'format' (number has no integer representation)"},
        {"%f", {Value("1.5")}, "bad argument #1 to 'format' (number expected, got text)"},
        {"%y", {Value(1)}, "invalid conversion '%y' to 'format'"},
        {"end %", {}, "invalid conversion '%' to 'format'"},
        {"%5", {Value(1)}, "invalid conversion '%5' to 'format'"},
        {"%123d",
         {Value(1)},
         "invalid conversion '%123d' to 'format' (width or precision too long)"},
        {"%.100f",
         {Value(1)},
         "invalid conversion '%.100f' to 'format' (width or precision too long)"},
        {"%*d", {Value(5), Value(1)}, "invalid conversion '%*' to 'format'"},
        {"%n", {Value(1)}, "invalid conversion '%n' to 'format'"},
        {"%#d", {Value(1)}, "invalid conversion '%#d' to 'format'"},
        {"%05s", {Value("a")}, "invalid conversion '%05s' to 'format'"},
        {"%.2c", {Value(65)}, "invalid conversion '%.2c' to 'format'"},
        {"%d",
         {Value(1e300)},
         "bad argument #1 to 'format' (number has no integer representation)"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(formatPrintf(c.fmt, c.args, &why).has_value()) << c.fmt;
        EXPECT_EQ(why, c.why) << c.fmt;
    }
}

}  // namespace
