// The development server's activities: the hall's and the limited lists in
// the role data, claims of reached rows for their rewards, closings of
// activities with nothing left, today's online time counted from a role's
// requests, the spending ranking over the world's roles, the progress push,
// the local day that counts a login day, the gift code once per role, and
// the timed events: the turntable's draws, the emperor award's tiers and the
// limited recruit's draws and training.
#include "support/devserver/DevActivityRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevActivities.h"
#include "support/devserver/DevGiftCodeRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTimedEvents.h"
#include "support/devserver/DevVip.h"

namespace devservertest {
namespace {

using testsupport::DevActivities;
using testsupport::DevActivityRules;
using testsupport::DevGiftCodeRules;
using testsupport::DevTimedEvents;

// Attribute ids, as role.attr and role.setAttr take them.
constexpr int GOLD = 206, SPENT = 215;

// Members are initialised in the order they are declared, so c logs a1 in before role looks that
// account up and dereferences the result. Keep c above role.
struct DevActivityRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("a1");
    testsupport::DevRole& role = *server.world().role("a1");

    Value roleData() { return call(c, 2, 20000); }
    // Gives a null Value when no record has the id, which is how the closing test shows that an
    // activity has left the list.
    static Value find(const Value& list, int64_t id) {
        for (const Value& r : list.items())
            if (r["activityId"].asInt() == id) return r;
        return Value();
    }
    // One number per row, in row order. The tests below show 1 for a row that can be claimed, 3
    // for one not reached and 4 for one already claimed.
    static std::vector<int64_t> states(const Value& record) {
        std::vector<int64_t> out;
        for (const Value& row : record["effectInfos"].items()) out.push_back(row["iscanget"].asInt());
        return out;
    }
    // The row is chosen by activity and sort; effectId goes out as 0 in every claim made here. The
    // reply's rs is 0 when the reward is paid.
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
    // The vectors are compared in order, so a reordered hall fails as much as a missing activity
    // does.
    EXPECT_EQ(hall, (std::vector<int64_t>{DevActivities::LOGIN_DAYS, DevActivities::ONLINE, DevActivities::CHARGE,
                                          DevActivities::SPEND_RANK}));
    EXPECT_EQ(limited, (std::vector<int64_t>{104, 106, 107, 108, 109}));
    const Value login = find(data["activitys"], DevActivities::LOGIN_DAYS);
    EXPECT_EQ(states(login), (std::vector<int64_t>{1, 3, 3})) << "the first day is reached";
    EXPECT_EQ(login["lestime"].asInt(), DevActivities::DAYS);
    // DAYS is a length in seconds. The time left equals the whole period here because the clock
    // has not moved since the start.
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
    // The order of the cases matters: the second is refused only because the first has just been
    // paid.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Value reply = claim(k.activity, k.sort);
        EXPECT_EQ(reply["rs"].asInt(), k.rs);
        if (k.rs == 0) {
            EXPECT_EQ(reply["activityId"].asInt(), k.activity);
            EXPECT_EQ(pushed(20002).isNull(), false) << "the gold is told";
        }
    }
    // Five claims were sent and one was paid, so the gold rises by a single reward of 20, the num
    // shown in the login row.
    EXPECT_EQ(role.attr(GOLD), gold + 20);
}

TEST_F(DevActivityRulesTest, OnlineTimeCountsTheGapsBetweenTheRolesRequests) {
    roleData();
    // Six gaps of 60 seconds add up to 360. The role data request before the loop gives the first
    // gap its starting point.
    for (int i = 0; i < 6; ++i) {
        advance(60);
        poke();
    }
    // No time has passed since the last poke, so this request adds nothing to the total it reads.
    const Value online = call(c, 23, 230012);
    EXPECT_EQ(online["totalOnlineTime"].asInt(), 360);
    // One second over the limit drops the gap as a whole; it is not cut down to ONLINE_GAP, so the
    // total stays at 360.
    advance(DevActivities::ONLINE_GAP + 1);
    EXPECT_EQ(call(c, 23, 230012)["totalOnlineTime"].asInt(), 360) << "a gap longer than a session's counts nothing";
    EXPECT_EQ(claim(DevActivities::ONLINE, 1)["rs"].asInt(), 0);
}

TEST_F(DevActivityRulesTest, AChangedHallIsPushedAfterTheRequestThatSawIt) {
    roleData();
    advance(60);
    poke();
    ASSERT_FALSE(pushed(230007).isNull()) << "the online seconds changed";
    // With the clock standing still the online seconds cannot grow, so this poke has no change to
    // push.
    advance(0);
    poke();
    EXPECT_TRUE(pushed(230007).isNull()) << "nothing changed since";
    claim(DevActivities::LOGIN_DAYS, 1);
    // The claim alone changes the hall: the first login row goes from 1 to 4 without any time
    // passing.
    const Value hall = pushed(230007)["activityInfo"];
    EXPECT_EQ(states(find(hall, DevActivities::LOGIN_DAYS)), (std::vector<int64_t>{4, 3, 3}));
}

TEST_F(DevActivityRulesTest, AClosingNamesOnlyActivitiesEndedOrWithNothingLeft) {
    roleData();
    // The same request is sent three times below and gets three answers: no id, then the login
    // activity, then both.
    Value closing = Value::map({{"checkActivityIds", Value::list({DevActivities::LOGIN_DAYS, DevActivities::CHARGE})}});
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"].size(), 0u);
    // The days pass one at a time with a request in each, so the role is seen on days one, two and
    // three and all three login rows can be claimed.
    advance(24 * 3600);
    poke();
    advance(24 * 3600);
    poke();
    for (int64_t sort : {1, 2, 3}) EXPECT_EQ(claim(DevActivities::LOGIN_DAYS, sort)["rs"].asInt(), 0) << sort;
    // CHARGE is not named yet, because its period still runs and none of its rows has been
    // claimed.
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"], Value::list({DevActivities::LOGIN_DAYS}));
    EXPECT_TRUE(find(roleData()["activitys"], DevActivities::LOGIN_DAYS).isNull());
    // Two days have gone by already, so a further full period lands two days past the end and
    // closes CHARGE with its rows unclaimed.
    advance(DevActivities::DAYS);
    EXPECT_EQ(call(c, 23, 230008, closing)["activityIds"],
              Value::list({DevActivities::LOGIN_DAYS, DevActivities::CHARGE}))
        << "the period is over";
    EXPECT_EQ(roleData()["activitys"].size(), 0u);
}

TEST_F(DevActivityRulesTest, TheSpendingRankingOrdersTheRolesThatSpentGold) {
    LoopbackWebSocketClient& other = loggedIn("a2");
    // Both roles get a name first, because the ranking entries are told apart by name.
    call(c, 2, 20008, Value::map({{"name", "甲将军"}, {"sex", 1}}));
    call(other, 2, 20008, Value::map({{"name", "乙将军"}, {"sex", 1}}));
    // The role that asks has spent less: 300 comes before 100, so a2 leads and a1 finds itself at
    // rank 2.
    role.setAttr(SPENT, 100);
    server.world().role("a2")->setAttr(SPENT, 300);
    const Value ranking = call(c, 23, 230019, Value::map({{"activityid", DevActivities::SPEND_RANK}}));
    ASSERT_EQ(ranking["activityRankInfos"].size(), 2u);
    EXPECT_EQ(ranking["activityRankInfos"][0]["name"].asText(), "乙将军");
    EXPECT_EQ(ranking["activityRankInfos"][0]["rankValue"].asInt(), 300);
    EXPECT_EQ(ranking["myRankInfo"], Value::map({{"rank", 2}, {"rankValue", 100}}));
    // This command gives the rank alone, without the value behind it.
    EXPECT_EQ(call(c, 23, 230013)["activityRankInfo"][0], Value::map({{"activityid", DevActivities::SPEND_RANK}, {"rank", 2}}));
    EXPECT_EQ(call(c, 23, 230019, Value::map({{"activityid", 5}}))["rs"].asInt(), DevActivityRules::BAD_REQUEST);
}

TEST_F(DevActivityRulesTest, TheGiftCodeIsRedeemedOncePerRole) {
    roleData();
    const int64_t gold = role.attr(GOLD);
    // An unknown code must not use up the role's one redemption, as the valid code right after it
    // shows.
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", "NOPE"}}))["rs"].asInt(), DevGiftCodeRules::UNKNOWN);
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", DevGiftCodeRules::CODE}}))["rs"].asInt(), 0);
    EXPECT_FALSE(pushed(20007).isNull()) << "the items are told";
    EXPECT_EQ(call(c, 24, 240000, Value::map({{"cdkey", DevGiftCodeRules::CODE}}))["rs"].asInt(), DevGiftCodeRules::REDEEMED);
    // Three codes were sent and one paid, hence 100 gold and not 200.
    EXPECT_EQ(role.attr(GOLD), gold + 100);
}

TEST_F(DevActivityRulesTest, TheTurntableDrawsWhatTheDaysSpendingAllowsAgainEveryDay) {
    EXPECT_EQ(roleData()["turntableInfos"][0], Value::map({{"id", DevTimedEvents::TURNTABLE}, {"times", 0}, {"jifen", 0}}));
    auto turn = [&](int64_t times) {
        return call(c, 23, 230022, Value::map({{"times", times}, {"activityId", DevTimedEvents::TURNTABLE}}));
    };
    // A batch is refused as a whole. It neither pays out the one draw that is due nor uses it up,
    // since the single draw below still succeeds.
    EXPECT_EQ(turn(10)["rs"].asInt(), DevTimedEvents::NOT_REACHED) << "one draw for nothing spent";
    const Value first = turn(1);
    ASSERT_EQ(first["rs"].asInt(), 0);
    ASSERT_EQ(first["rewards"].size(), 1u);
    const int64_t id = first["rewards"][0].asInt();
    // Which slot comes up is left open, so only the range is checked: ids 21 to 32, both included.
    EXPECT_GE(id, 21);
    EXPECT_LE(id, 32);
    EXPECT_FALSE(pushed(20007).isNull()) << "the slot's goods are told";
    EXPECT_EQ(turn(1)["rs"].asInt(), DevTimedEvents::NOT_REACHED);
    // Added on top of what was spent before: 1990 gold at 199 a draw earns exactly the ten draws
    // asked for next.
    role.setAttr(SPENT, role.attr(SPENT) + 199 * 10);
    const Value ten = turn(10);
    EXPECT_EQ(ten["rewards"].size(), 10u) << "199 gold spent earns a draw";
    EXPECT_GT(ten["jifen"].asInt(), first["jifen"].asInt());
    // The free draw and the ten earned ones make 11.
    EXPECT_EQ(roleData()["turntableInfos"][0]["times"].asInt(), 11);
    advance(24 * 3600);
    EXPECT_EQ(roleData()["turntableInfos"][0]["times"].asInt(), 0);
    EXPECT_EQ(turn(1)["rs"].asInt(), 0) << "yesterday's spending counts no more, the day's draw does";
    // The new day allows one draw only, though the SPENT attribute still holds the 1990 gold added
    // the day before.
    EXPECT_EQ(turn(1)["rs"].asInt(), DevTimedEvents::NOT_REACHED);
}

TEST_F(DevActivityRulesTest, AnEmperorTierReachedTodayIsPaidOnceWithItsPicks) {
    roleData();
    // Enough for tiers 1 and 3 but not for tier 4, as the cases below rely on.
    role.setAttr(DevTimedEvents::TODAY_CHARGE, 2000);
    struct Case {
        const char* what;
        int64_t tier;
        Value picks;
        int64_t rs;
    } cases[] = {
        {"a fixed tier reached", 1, Value(), 0},
        {"claimed already", 1, Value(), DevTimedEvents::CLAIMED},
        {"not reached", 4, Value(), DevTimedEvents::NOT_REACHED},
        {"a choice tier without its pick", 3, Value::list(), DevTimedEvents::BAD_REQUEST},
        {"a pick gated at VIP 3", 3, Value::list({4}), DevTimedEvents::BAD_REQUEST},
        {"a pick of another group", 3, Value::list({7}), DevTimedEvents::BAD_REQUEST},
        {"a choice tier with its pick", 3, Value::list({2}), 0},
        {"another activity's tier", 6, Value(), DevTimedEvents::BAD_REQUEST},
    };
    // The cases run against one role in this order, so the repeated claim of tier 1 finds it paid,
    // and the refused picks must leave tier 3 open for the good one.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Value request = Value::map({{"id", k.tier}, {"activityId", DevTimedEvents::EMPEROR}});
        // A null leaves the field out of the request, while an empty list is sent as such; the
        // choice tier is tried with the empty list.
        if (!k.picks.isNull()) request.set("choiceIds", k.picks);
        const Value reply = call(c, 23, 230023, request);
        EXPECT_EQ(reply["rs"].asInt(), k.rs);
        if (k.rs == 0) {
            EXPECT_EQ(reply["id"].asInt(), k.tier);
        }
    }
    const Value record = roleData()["kindreward"][0];
    // Only the two paid tiers are recorded; the refused requests leave no trace.
    EXPECT_EQ(record["hasgetId"], Value::list({1, 3}));
    EXPECT_EQ(record["choiceInfo"][1], Value::map({{"id", 3}, {"choiceIds", Value::list({2})}}));
    advance(24 * 3600);
    // The field is gone altogether on a new day, not present as an empty list.
    EXPECT_FALSE(roleData()["kindreward"][0].has("hasgetId")) << "a new day claims afresh";
    EXPECT_EQ(role.attr(DevTimedEvents::TODAY_CHARGE), 0);
}

TEST_F(DevActivityRulesTest, TheRecruitTakesTheFreeDrawThenGoldAndTrainsAFullKind) {
    EXPECT_EQ(roleData()["theleague"][0]["free"].asInt(), 1);
    // Once 20 and 190 gold are paid, 99,790 is left. That covers 525 more draws of ten at 190,
    // which gives the filling loop below ample room.
    role.setAttr(GOLD, 100000);
    auto recruit = [&](int64_t times) {
        return call(c, 23, 230024, Value::map({{"activityId", DevTimedEvents::RECRUIT}, {"times", times}}));
    };
    auto energies = [](const Value& reply) {
        // Summed over the kinds, because a draw may give either kind and only the total is fixed.
        int64_t n = 0;
        for (const Value& t : reply["times"].items()) n += t["times"].asInt();
        return n;
    };
    EXPECT_EQ(energies(recruit(1)), 1);
    EXPECT_EQ(role.attr(GOLD), 100000) << "the free draw";
    EXPECT_EQ(roleData()["theleague"][0]["free"].asInt(), 0);
    recruit(1);
    EXPECT_EQ(role.attr(GOLD), 100000 - 20);
    EXPECT_EQ(energies(recruit(10)), 10);
    // Ten draws at once cost 190, not ten times 20, which leaves 99,790.
    EXPECT_EQ(role.attr(GOLD), 100000 - 20 - 190);
    auto train = [&](int64_t id) {
        return call(c, 23, 230025, Value::map({{"activityId", DevTimedEvents::RECRUIT}, {"id", id}}));
    };
    auto& events = role.state<DevTimedEvents>();
    // Picks a kind that is still short of 20 fragments; if neither is, the refusal cannot be shown
    // and the check is skipped.
    const int64_t short1 = events.fragments(1) < 20 ? 1 : 2;
    if (events.fragments(short1) < 20) {
        EXPECT_EQ(train(short1)["rs"].asInt(), DevTimedEvents::NOT_REACHED);
    }
    while (events.fragments(1) < 20) recruit(10);
    // Read after the loop, because a draw of ten may overshoot. Training takes 20 and keeps the
    // rest: 23 held would leave 3.
    const int64_t held = events.fragments(1), soldiers = role.soldier(104);
    const Value trained = train(1);
    EXPECT_EQ(trained["rs"].asInt(), 0);
    EXPECT_EQ(trained["attr"], Value::map({{"type", 1}, {"value", held - 20}}));
    EXPECT_EQ(role.soldier(104), soldiers + 10);
    // One gold below the price of a single draw, with today's free draw already used, so nothing
    // else can pay for it.
    role.setAttr(GOLD, 19);
    EXPECT_EQ(recruit(1)["rs"].asInt(), DevTimedEvents::NO_GOLD);
    advance(24 * 3600);
    EXPECT_EQ(roleData()["theleague"][0]["free"].asInt(), 1);
}

}  // namespace
}  // namespace devservertest
