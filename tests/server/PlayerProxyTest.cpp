/*
 * Loads role data with a given amount of attribute 206 into a model and reads it back after a
 * change. Reductions work on the size of the amount and stop at zero, while a negative addition
 * leaves the value as it was.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/PlayerProxy.h"

namespace servertest {
namespace {

using server::PlayerProxy;

class PlayerProxyTest : public ServerFixture {};

TEST_F(PlayerProxyTest, SpendingNeverGoesBelowZeroAndTakesTheAmountsSize) {
    struct Case {
        const char* name;
        int64_t held;
        int64_t amount;
        int64_t left;
    };
    const Case cases[] = {
        {"more than held", 30, 50, 0},
        {"a negative amount is taken as its size", 80, -50, 30},
        {"exactly what is held", 50, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model for each row, so one row's reduction can't reach the next.
        auto& player = makeModel(roleData({}, {attr(206, c.held)})).get<PlayerProxy>();
        player.reducePowerValue(206, c.amount);
        EXPECT_EQ(player.getPowerValue(206), c.left);
    }
}

TEST_F(PlayerProxyTest, AddingANegativeAmountStoresTheAttributeUnchanged) {
    auto& player = makeModel(roleData({}, {attr(206, 10)})).get<PlayerProxy>();
    player.addPowerValue(206, -5);
    EXPECT_EQ(player.getPowerValue(206), 10);
    EXPECT_EQ(player.getAllPowerValue().count(76), 0u);
    // Unlike 206, attribute 76 wasn't in the role data: the addition changes no amount but does
    // create the entry, at 0.
    player.addPowerValue(76, -5);
    EXPECT_EQ(player.getAllPowerValue().at(76), 0)
        << "present now, so an attribute report lists it";
    EXPECT_EQ(player.getPowerValue(999), 0);
}

}  // namespace
}  // namespace servertest
