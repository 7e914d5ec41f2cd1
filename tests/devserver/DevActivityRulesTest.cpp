// The development server's activities: the hall's and the limited lists in
// the role data, claims of reached rows for their rewards, closings of
// activities with nothing left, today's online time counted from a role's
// requests, the spending ranking over the world's roles, the progress push,
// the local day that counts a login day, and the gift code once per role.
#include "support/devserver/DevActivityRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevActivities.h"
#include "support/devserver/DevGiftCodeRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevVip.h"

namespace devservertest {
namespace {

using testsupport::DevActivities;
using testsupport::DevActivityRules;
using testsupport::DevGiftCodeRules;

constexpr int GOLD = 206, SPENT = 215;

struct DevActivityRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("a1");
    testsupport::DevRole& role = *server.world().role("a1");

    Value roleData() { return call(c, 2, 20000); }
    static Value find(const Value& list, int64_t id) {
        for (const Value& r : list.items())
            if (r["activityId"].asInt() == id) return r;
        return Value();
    }
    static std::vector<int64_t> states(const Value& record) {
        std::vector<int64_t> out;
        for (const Value& row : record["effectInfos"].items()) out.push_back(row["iscanget"].asInt());
        return out;
    }
    Value claim(int64_t activity, int64_t sort) {
        return call(c, 23, 230001, Value::map({{"activityId", activity}, {"effectId", 0}, {"sort", sort}}));
    }
    // A request that changes nothing, after which the server looks at the role.
    void poke() { call(c, 23, 230010, Value::map({{"checkActivityIds", 1}})); }
};

TEST_F(DevActivityRulesTest, TheRoleDataListsTheHallAndTheLimitedActivities) {
    const Value data = roleData();
    std::vector<int64_t> hall, limited;
    for (const Value& r : data["activitys"].items()) hall.push_back(r["activityId"].asInt());
    for (const Value& r : data["limitActivitys"].items()) limited.push_back(r["uitype"].asInt());
    EXPECT_EQ(hall, (std::vector<int64_t>{DevActivities::LOGIN_DAYS, DevActivities::ONLINE, DevActivities::CHARGE,
                                          DevActivities::SPEND_RANK}));
    EXPECT_EQ(limited, (std::vector<int64_t>{104, 106}));
    const Value login = find(data["activitys"], DevActivities::LOGIN_DAYS);
    EXPECT_EQ(states(login), (std::vector<int64_t>{1, 3, 3})) << "the first day is reached";
    EXPECT_EQ(login["lestime"].asInt(), DevActivities::DAYS);
    EXPECT_EQ(login["endTime"].asInt() - login["startTime"].asInt(), DevActivities::DAYS);
    EXPECT_EQ(login["effectInfos"][0]["rewards"][0], Value::map({{"power", 407}, {"typeid", 206}, {"num", 20}}));
    EXPECT_EQ(find(data["limitActivitys"], testsupport::DevVip::CHEST_ACTIVITY)["effectId"].asInt(),
              testsupport::DevVip::CHEST_EFFECT_GROUP);
}

TEST_F(DevActivityRulesTest, AReachedRowIsClaimedOnceForItsReward) {
    roleData();
    const int64_t gold = role.attr(GOLD);
    struct Case {
        const char* what;
        int64_t activity, sort, rs;
    } cases[] = {
        {"the first login day", DevActivities::LOGIN_DAYS, 1, 0},
        {"claimed already", DevActivities::LOGIN_DAYS, 1, DevActivityRules::CLAIMED},
        {"a day not reached", DevActivities::LOGIN_DAYS, 2, DevActivityRules::NOT_REACHED},
        {"no such row", DevActivities::LOGIN_DAYS, 9, DevActivityRules::BAD_REQUEST},
        {"no such activity", 77, 1, DevActivityRules::BAD_REQUEST},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Value reply = claim(k.activity, k.sort);
        EXPECT_EQ(reply["rs"].asInt(), k.rs);
        if (k.rs == 0) {
            EXPECT_EQ(reply["activityId"].asInt(), k.activity);
            EXPECT_EQ(pushed(20002).isNull(), false) << "the gold is told";
        }
    }
    EXPECT_EQ(role.attr(GOLD), gold + 20);
}

TEST_F(DevActivityRulesTest, OnlineTimeCountsTheGapsBetweenTheRolesRequests) {
    roleData();
    for (int i = 0; i < 6; ++i) {
        advance(60);
        poke();
    }
    const Value online = call(c, 23, 230012);
    EXPECT_EQ(online["totalOnlineTime"].asInt(), 360);
    advance(DevActivities::ONLINE_GAP + 1);
    EXPECT_EQ(call(c, 23, 230012)["totalOnlineTime"].asInt(), 360) << "a gap longer than a session's counts nothing";
    EXPECT_EQ(claim(DevActivities::ONLINE, 1)["rs"].asInt(), 0);
}

TEST_F(DevActivityRulesTest, AChangedHallIsPushedAfterTheRequestThatSawIt) {
    roleData();
    advance(60);
    poke();
    ASSERT_FALSE(pushed(230007).isNull()) << "the online seconds changed";
    advance(0);
    poke();
    EXPECT_TRUE(pushed(230007).isNull()) << "nothing changed since";
    claim(DevActivities::LOGIN_DAYS, 1);
    const Value hall = pushed(230007)["activityInfo"];
    EXPECT_EQ(states(find(hall, DevActivities::LOGIN_DAYS)), (std::vector<int64_t>{4, 3, 3}));
}

TEST_F(DevActivityRulesTest, AClosingNamesOnlyActivitiesEndedOrWithNothingLeft) {
    roleData();
    Value closing = Value::map({{"checkActivityIds", Value::list({DevActivities::LOGIN_DAYS, DevActivities::CHARGE})}});
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"].size(), 0u);
    advance(24 * 3600);
    poke();
    advance(24 * 3600);
    poke();
    for (int64_t sort : {1, 2, 3}) EXPECT_EQ(claim(DevActivities::LOGIN_DAYS, sort)["rs"].asInt(), 0) << sort;
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"], Value::list({DevActivities::LOGIN_DAYS}));
    EXPECT_TRUE(find(roleData()["activitys"], DevActivities::LOGIN_DAYS).isNull());
    advance(DevActivities::DAYS);
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"],
              Value::list({DevActivities::LOGIN_DAYS, DevActivities::CHARGE}))
        << "the period is over";
    EXPECT_EQ(roleData()["activitys"].size(), 0u);
}

TEST_F(DevActivityRulesTest, TheSpendingRankingOrdersTheRolesThatSpentGold) {
    LoopbackWebSocketClient& other = loggedIn("a2");
    call(c, 2, 20008, Value::map({{"name", "甲将军"}, {"sex", 1}}));
    call(other, 2, 20008, Value::map({{"name", "乙将军"}, {"sex", 1}}));
    role.setAttr(SPENT, 100);
    server.world().role("a2")->setAttr(SPENT, 300);
    const Value ranking = call(c, 23, 230019, Value::map({{"activityid", DevActivities::SPEND_RANK}}));
    ASSERT_EQ(ranking["activityRankInfos"].size(), 2u);
    EXPECT_EQ(ranking["activityRankInfos"][0]["name"].asText(), "乙将军");
    EXPECT_EQ(ranking["activityRankInfos"][0]["rankValue"].asInt(), 300);
    EXPECT_EQ(ranking["myRankInfo"], Value::map({{"rank", 2}, {"rankValue", 100}}));
    EXPECT_EQ(call(c, 23, 230013)["activityRankInfo"][0], Value::map({{"activityid", DevActivities::SPEND_RANK}, {"rank", 2}}));
    EXPECT_EQ(call(c, 23, 230019, Value::map({{"activityid", 5}}))["rs"].asInt(), DevActivityRules::BAD_REQUEST);
}

TEST_F(DevActivityRulesTest, TheGiftCodeIsRedeemedOncePerRole) {
    roleData();
    const int64_t gold = role.attr(GOLD);
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", "NOPE"}}))["rs"].asInt(), DevGiftCodeRules::UNKNOWN);
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", DevGiftCodeRules::CODE}}))["rs"].asInt(), 0);
    EXPECT_FALSE(pushed(20007).isNull()) << "the items are told";
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", DevGiftCodeRules::CODE}}))["rs"].asInt(), DevGiftCodeRules::REDEEMED);
    EXPECT_EQ(role.attr(GOLD), gold + 100);
}

}  // namespace
}  // namespace devservertest
