#include <gtest/gtest.h>

#include "FakeRole.h"
#include "ShippedTables.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/RewardManager.h"

using engine::Value;

namespace {

class RewardManagerTest : public testing::Test {
protected:
    RewardManagerTest() { rewards.init(role); }

    game::ConfigDataManager config{testsupport::shippedTables()};
    testsupport::FakeRole role;
    game::RewardManager rewards{config};
};

Value reward(int power, int typeId, int num) {
    return Value::map({{"power", power}, {"typeid", typeId}, {"num", num}});
}

TEST_F(RewardManagerTest, ExpandsGroupsInListOrderThenRowOrder) {
    EXPECT_EQ(rewards.jsonRewardGroupToArray("[101, 133]"),
              Value::list({reward(407, 206, 5), reward(401, 2048, 1), reward(407, 201, 1000)}));
    EXPECT_EQ(rewards.jsonRewardGroupToArray("[133, 999999, 102]"),
              Value::list({reward(401, 2048, 1), reward(407, 201, 1000), reward(401, 4045, 10)}));
    EXPECT_EQ(rewards.jsonRewardGroupToArray("[]"), Value::list());
}

TEST_F(RewardManagerTest, SortsChoiceAlternativesByTheirAttributeLevel) {
    // Group 1: ID 1 has contype 0 (always open), ID 2 needs VIP 3, ID 3 needs VIP 5.
    role.attributes[game::PlayerPowerDefine::POWER_vipLevel] = 3;
    Value record = rewards.getAddedRewardById(1);
    EXPECT_EQ(record["icon"], Value(1034));
    EXPECT_EQ(record["choicenum"], Value(1));
    Value open = record["canGets"];
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], Value::map({{"power", 401}, {"typeid", 4045}, {"num", 10}, {"ID", 1}}));
    EXPECT_EQ(open[1]["ID"], Value(2));
    EXPECT_FALSE(open[1].has("needLv"));
    Value locked = record["cannotGets"];
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0], Value::map({{"power", 407},
                                     {"typeid", 206},
                                     {"num", 50},
                                     {"ID", 3},
                                     {"Power_value", 114},
                                     {"needLv", 5}}));
}

TEST_F(RewardManagerTest, AChoiceWithoutARowOffersNothing) {
    Value record = rewards.getAddedRewardById(999);
    EXPECT_EQ(record["canGets"], Value::list());
    EXPECT_EQ(record["cannotGets"], Value::list());
    EXPECT_FALSE(record.has("icon"));
}

}  // namespace
