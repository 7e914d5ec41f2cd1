// The simulation's shortened durations: whole seconds, rounded up.
#include "server/utils/ServerUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerUtilsTest, AReducedTimeIsTheWholeCeilingOfTheQuotient) {
    struct Case {
        int64_t seconds, bonus, reduced;
    };
    const Case cases[] = {
        {360, 20, 300},     // exact
        {361, 20, 301},     // 300.83 rounds up
        {2723, 40, 1945},   // exact, where a floating division lands above 1945
        {22400, 40, 16000}, // the same
        {5, 0, 5},
        {90, -100, 90},     // no divisor: unchanged
        {0, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(server::ServerUtils::reducedTime(c.seconds, c.bonus), c.reduced)
            << c.seconds << " s at " << c.bonus << " %";
}

}  // namespace
