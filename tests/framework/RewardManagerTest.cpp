/*
 * Checks RewardManager against the shipped reward tables, with a fake role supplying the player's
 * attributes. One part expands lists of reward groups; the other sorts the alternatives of a
 * choice into obtainable and locked ones by VIP level. Expected ids and amounts come from those
 * tables, so editing the data can fail these tests without a code change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeRole.h"
#include "ShippedTables.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/RewardManager.h"

using engine::Value;

namespace {

class RewardManagerTest : public testing::Test {
protected:
    // The role is handed over once, before any lookup; tests then change its attributes directly.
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
    // The unknown group 999999 adds nothing and does not stop the list: both rows of 133 and the
    // one of 102 still appear in order.
    EXPECT_EQ(rewards.jsonRewardGroupToArray("[133, 999999, 102]"),
              Value::list({reward(401, 2048, 1), reward(407, 201, 1000), reward(401, 4045, 10)}));
    EXPECT_EQ(rewards.jsonRewardGroupToArray("[]"), Value::list());
}

// Keeps the order of the alternatives, so comparing ids checks their sequence too.
std::vector<int64_t> idsOf(const Value& alternatives) {
    std::vector<int64_t> ids;
    for (const Value& a : alternatives.items()) ids.push_back(a["ID"].asInt());
    return ids;
}

TEST_F(RewardManagerTest, ChoiceRewardsOnGivenRows) {
    // Each choice offers three open candidates and three gated on a VIP level.
    struct Case {
        int choice;
        int64_t vipLevel;
        int64_t icon;
        std::vector<int64_t> canGets;
        std::vector<int64_t> cannotGets;
    };
    // The rows sit on both sides of each threshold: choice 1 opens its gated three at level 3,
    // choice 2 at 5 and choice 3 at 6. Once reached, they follow the open ones in canGets.
    const Case cases[] = {
        {1, 0, 10001, {1, 2, 3}, {4, 5, 6}},         {1, 2, 10001, {1, 2, 3}, {4, 5, 6}},
        {1, 3, 10001, {1, 2, 3, 4, 5, 6}, {}},       {2, 4, 10002, {7, 8, 9}, {10, 11, 12}},
        {2, 5, 10002, {7, 8, 9, 10, 11, 12}, {}},    {3, 5, 10003, {13, 14, 15}, {16, 17, 18}},
        {3, 6, 10003, {13, 14, 15, 16, 17, 18}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.choice) + " at VIP " +
                     std::to_string(c.vipLevel));
        // Set before the lookup, because the split is worked out from the role's current level on
        // each call.
        role.attributes[game::PlayerPowerDefine::POWER_vipLevel] = c.vipLevel;
        Value record = rewards.getAddedRewardById(c.choice);
        EXPECT_EQ(record["icon"], Value(c.icon));
        EXPECT_EQ(record["choicenum"], Value(1));
        EXPECT_EQ(idsOf(record["canGets"]), c.canGets);
        EXPECT_EQ(idsOf(record["cannotGets"]), c.cannotGets);
    }
    // Level 5 is past the threshold of choice 1 but one short of choice 3, so a reached gate and a
    // locked one can be compared.
    role.attributes[game::PlayerPowerDefine::POWER_vipLevel] = 5;
    Value generals = rewards.getAddedRewardById(1);
    EXPECT_EQ(generals["canGets"][0],
              Value::map({{"power", 402}, {"typeid", 42}, {"num", 1}, {"ID", 1}}));
    // Index 3 is ID 4, a gated alternative now reached, and it no longer carries the required
    // level. The locked ID 16 below does, as needLv 6.
    EXPECT_FALSE(generals["canGets"][3].has("needLv"));
    Value counsellors = rewards.getAddedRewardById(3);
    EXPECT_EQ(counsellors["cannotGets"][0], Value::map({{"power", 405},
                                                        {"typeid", 306},
                                                        {"num", 1},
                                                        {"ID", 16},
                                                        {"Power_value", 114},
                                                        {"needLv", 6}}));
}

TEST_F(RewardManagerTest, AChoiceWithoutARowOffersNothing) {
    Value record = rewards.getAddedRewardById(999);
    EXPECT_EQ(record["canGets"], Value::list());
    EXPECT_EQ(record["cannotGets"], Value::list());
    // Both lists exist even for an unknown choice, so they can be walked without a test, but the
    // icon is absent.
    EXPECT_FALSE(record.has("icon"));
}

}  // namespace
