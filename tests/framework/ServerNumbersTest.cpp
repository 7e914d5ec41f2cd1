/*
 * Checks the limits put on 64-bit numbers: add, sub and mul stop at the ends of int64_t instead of
 * wrapping, and shown holds a value inside a given range, logging a line when it has to.
 */
#include "framework/utils/ServerNumbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/LogCapture.h"

namespace {

namespace N = framework::ServerNumbers;
constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
// 2^62, half of what overflows: twice it is 2^63, one past MAX. On the negative side twice it is
// exactly MIN and still fits, so that case takes one more away.
constexpr int64_t HUGE_VALUE = int64_t{1} << 62;

TEST(ServerNumbersTest, SumsDifferencesAndProductsSaturateAtTheEndsOfTheRange) {
    struct Case {
        int64_t (*op)(int64_t, int64_t);
        int64_t a, b, result;
    };
    const Case cases[] = {
        {N::add, 2, 3, 5},
        {N::add, HUGE_VALUE, HUGE_VALUE, MAX},
        {N::add, -HUGE_VALUE, -HUGE_VALUE - 1, MIN},
        {N::add, MAX, MIN, -1},
        {N::sub, 2, 3, -1},
        {N::sub, MIN, 1, MIN},
        {N::sub, HUGE_VALUE, -HUGE_VALUE, MAX},
        {N::mul, -4, 5, -20},
        {N::mul, HUGE_VALUE, 2, MAX},
        {N::mul, HUGE_VALUE, -4, MIN},
        {N::mul, -HUGE_VALUE, -4, MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op(c.a, c.b), c.result) << c.a << " " << c.b;
}

TEST(ServerNumbersTest, AShownValueOutsideItsRangeIsHeldAtTheEdgeWithOneLine) {
    struct Case {
        int64_t value, shown;
        std::size_t lines;
    };
    for (const Case& c : {Case{5, 5, 0}, Case{1, 1, 0}, Case{80, 80, 0}, Case{-5, 1, 1},
                          Case{HUGE_VALUE, 80, 1}}) {
        // A fresh capture for each case, so the count covers this value's lines alone.
        testsupport::LogCapture log;
        EXPECT_EQ(N::shown(c.value, 1, 80, "level"), c.shown) << c.value;
        EXPECT_EQ(log.count("level " + std::to_string(c.value) + " is outside 1..80"), c.lines);
    }
}

}  // namespace
