// The emperor award's store: claims and picks of the login data for the
// activity the centre opened, a claim recorded also for an activity the
// login data did not name, picks stored only when there are any, and the
// daily reset that empties claims, picks and today's recharge.
#include "game/proxy/EmperorAwardProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/proxy/RoleProxy.h"

namespace {

using engine::Value;

// The role attribute that the award's charge value comes from.
constexpr int TODAY_CHARGE = 217;

class EmperorAwardProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Stands in for the activity centre. The store picks up the new activity in
    // updateCurActivityData, so setting `current` alone would not be enough.
    void open(int64_t activityId) {
        activity.current = Value::map(
            {{"activityId", activityId}, {"effectId", 1}, {"startTime", 1704416580}, {"endTime", 1705066200}});
        award.updateCurActivityData();
    }
    // Three situations come out of this: activity 5 has claims and a pick, 6 is named without
    // either list, and 7 is not named at all.
    void login() {
        award.syncNetRecv(
            20000,
            Value::map({{"kindreward",
                         Value::list({Value::map({{"activityId", 5},
                                                  {"hasgetId", Value::list({1, 3})},
                                                  {"choiceInfo", Value::list({Value::map(
                                                                     {{"id", 3}, {"choiceIds", Value::list({2})}})})}}),
                                      Value::map({{"activityId", 6}})})}}));
    }

    // Declared ahead of `activity`, whose initialiser uses it; members are initialised in the
    // order they are declared.
    std::vector<std::string> calls;
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    modulestest::FakeActivity& activity = add(engine::make<modulestest::FakeActivity>(calls));
    game::EmperorAwardProxy& award = add(engine::make<game::EmperorAwardProxy>());
};

TEST_F(EmperorAwardProxyTest, TheLoginsClaimsAndPicksStandForTheirActivity) {
    login();
    open(5);
    // The times are seconds since the epoch, shown at UTC+8: 1704416580 is 01:03 UTC on 5 January,
    // hence 09:03.
    EXPECT_EQ(award.getAwardTime(), "1/5 09:03 - 1/12 21:30");
    EXPECT_EQ(award.getHasgetIds(), Value::list({1, 3}));
    EXPECT_EQ(award.getChoiceIdsByid(Value(3)), Value::list({2}));
    // A tier without a recorded pick gives null, whereas missing claims give an empty list.
    EXPECT_TRUE(award.getChoiceIdsByid(Value(4)).isNull());
    EXPECT_EQ(award.getChooseGetIDs(3), Value::list({2})) << "a claimed pick shows on its tier";
    open(6);
    EXPECT_EQ(award.getHasgetIds(), Value::list()) << "a record with no claims";
    open(7);
    EXPECT_EQ(award.getHasgetIds(), Value::list()) << "no record";
}

TEST_F(EmperorAwardProxyTest, AClaimIsRecordedEvenForAnActivityTheLoginDidNotName) {
    login();
    for (int64_t activityId : {6, 7}) {
        SCOPED_TRACE(activityId);
        open(activityId);
        award.setHasgetIds(Value(4), Value::list({10}));
        // A claim without picks. It is still recorded, and its picks then read as an empty list,
        // which sets it apart from an unclaimed tier's null.
        award.setHasgetIds(Value(1), Value());
        // Claims keep the order in which they were made, 4 before 1, and are not sorted.
        EXPECT_EQ(award.getHasgetIds(), Value::list({4, 1}));
        EXPECT_EQ(award.getChoiceIdsByid(Value(4)), Value::list({10}));
        EXPECT_EQ(award.getChoiceIdsByid(Value(1)), Value::list());
    }
}

TEST_F(EmperorAwardProxyTest, OnlyPicksAreStoredAndTheDailyResetEmptiesEverything) {
    login();
    open(5);
    // An empty choice leaves nothing behind, so the tier reads null and not an empty list.
    award.setChooseGetIDs(Value::list(), 4);
    EXPECT_TRUE(award.getChooseGetIDs(4).isNull());
    award.setChooseGetIDs(Value::list({8}), 4);
    EXPECT_EQ(award.getChooseGetIDs(4), Value::list({8}));
    // A recharge above 0 is needed first, or the 0 after the reset would prove nothing.
    role.setRoleAttrValue(TODAY_CHARGE, 5000);
    award.resetCountSyncData();
    EXPECT_EQ(award.getChargeValue(), 0);
    EXPECT_TRUE(award.getChooseGetIDs(4).isNull());
    // Tier 3's choice came from the login's claim, not from setChooseGetIDs, and must go as well.
    EXPECT_TRUE(award.getChooseGetIDs(3).isNull());
    EXPECT_EQ(award.getHasgetIds(), Value::list());
    // The record itself survives with its activityId; only its two lists are emptied.
    EXPECT_EQ(award.getKindrewards()[0],
              Value::map({{"activityId", 5}, {"hasgetId", Value::list()}, {"choiceInfo", Value::list()}}));
}

}  // namespace
