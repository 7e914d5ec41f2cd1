// The limited kinds of the activity store: the slot machines' paced queries,
// the turntable's draw count, red-packet balances, the recharge-share
// packages, the forging event's free forge, rankings and the hall's rank
// refresh, over the shipped CoronaConfig and RedBagConfig rows.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using modulestest::activity;
namespace P = game::PlayerPowerDefine;

// The fields passed here overwrite the builder's defaults, so the kind replaces its uitype of 3.
// The effect id is separate from the activity id, and the slot machines keep their state under it.
Value limited(int64_t id, int64_t kind, int64_t effectId = 1) {
    return activity(id, Value::map({{"uitype", kind}, {"effectId", effectId}}));
}

class ActivityKindsTest : public modulestest::ActivityFixture {
protected:
    // The slots count from 1 and the list from 0, hence index 12 for slot 13.
    int64_t limitDot() const { return dots.getRedPointInfos()[12].num; }  // slot 13
};

// The cases fit one draw per 150 gold, rounded down, plus one for VIP, less the draws made: 500
// spent earns three, and one made leaves two. With nothing spent and four made, the count stops at
// 0 rather than going negative.
TEST_F(ActivityKindsTest, TheTurntableCountsDrawsFromTheGoldSpent) {
    struct Case {
        const char* what;
        int64_t spent, times, vip, draws;
    } cases[] = {
        {"150 spent, no draw, no VIP", 150, 0, 0, 1},
        {"150 spent, no draw, VIP", 150, 0, 3, 2},
        {"500 spent, one draw, no VIP", 500, 1, 0, 2},
        {"more draws made than earned", 0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Logging in again replaces the store's data, so the cases can share one store. With a
        // single limited activity, the dot's number must equal that activity's own count.
        login(Value::list(), Value::list({limited(700, 107)}), Value::map(),
              {{P::POWER_all_spend_coin, c.spent}, {P::POWER_vipLevel, c.vip}},
              Value::map({{"turntableInfos", Value::list({Value::map({{"id", 700}, {"times", c.times}, {"jifen", 0}})})}}));
        EXPECT_EQ(store.getAllRedPint()["700"].asInt(), c.draws);
        EXPECT_EQ(limitDot(), c.draws);
    }
}

TEST_F(ActivityKindsTest, ADrawReplyCountsItsRewardsAndAFailedOneStillStopsTheWheel) {
    login(Value::list(), Value::list({limited(700, 107)}), Value::map(), {{P::POWER_all_spend_coin, 600}},
          Value::map({{"turntableInfos", Value::list({Value::map({{"id", 700}, {"times", 0}, {"jifen", 0}})})}}));
    // The draw reply carries no activity id, so the store books it to the current activity; this
    // has to be set before the reply arrives.
    store.setCurActivityData(store.getLimitActivityInfo().at(0));
    EXPECT_EQ(store.getAllRedPint()["700"].asInt(), 4);
    listen({"proxy_update_zpview"});
    // Two rewards count as two draws: times goes from 0 to 2, and the four draws earned by 600
    // gold fall to two.
    store.onTriggerNet230022Resp(Value::map({{"rs", 0}, {"rewards", Value::list({27, 28})}, {"jifen", 40}}));
    EXPECT_EQ(store.getTurnTableInfo(700)["times"].asInt(), 2);
    EXPECT_EQ(store.getAllJifen(), Value(40));
    EXPECT_EQ(store.getAllRedPint()["700"].asInt(), 2);
    // Raises the gold between the replies so that a recount can be seen: 800 earns five, less the
    // two made leaves three. The refused reply adds no draws but still sends the view an empty
    // reward list.
    role.setRoleAttrValue(P::POWER_all_spend_coin, 800);
    store.onTriggerNet230022Resp(Value::map({{"rs", 5}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_update_zpview:[27,28]", "proxy_update_zpview:[]"}));
    EXPECT_EQ(store.getAllRedPint()["700"].asInt(), 3) << "recounted after the refusal too";
}

TEST_F(ActivityKindsTest, RedPacketBalancesNeverGoBelowZero) {
    // Opening a packet takes 2700 from the balance: 5000 leaves 2300, and both 2700 and 1000 end
    // at 0.
    struct Case {
        int64_t balance, left;
    } cases[] = {{0, 0}, {1000, 0}, {2700, 0}, {5000, 2300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        login(Value::list(), Value::list({limited(800, 103)}), Value::map(), {},
              Value::map({{"redBagInfo", Value::list({Value::map({{"id", 800}, {"num", c.balance}})})}}));
        // This reply names no activity either. With none current, a successful one must leave the
        // balance as it was.
        store.setCurActivityData(Value());
        store.onTriggerNet230016Resp(Value::map({{"rs", 0}}));
        EXPECT_EQ(store.getPkgInfoByEffectId(800)["num"].asInt(), c.balance) << "no activity is current";
        store.setCurActivityData(store.getLimitActivityInfo().at(0));
        store.onTriggerNet230016Resp(Value::map({{"rs", 0}}));
        EXPECT_EQ(store.getPkgInfoByEffectId(800)["num"].asInt(), c.left);
    }
}

TEST_F(ActivityKindsTest, AnOpenedSharedPacketShowsThePlayersOwnTakeWhenNoMoneyCame) {
    login(Value::list(), Value::list(), Value::map(), {},
          Value::map({{"redBagInfo", Value::list({Value::map({{"id", 800}, {"num", 10}})})}}));
    listen({"proxy_show_redpkgview"});
    store.setChatName("关羽");
    // The second taker bears the logged-in role's name, and that is how the player's own take of 4
    // is found when getMoney is 0. When money did come, getMoney is shown instead.
    const Value takers = Value::list({Value::map({{"name", "张飞"}, {"num", 9}}), Value::map({{"name", "赵云"}, {"num", 4}})});
    store.onTriggerNet230018Resp(Value::map({{"rs", 0}, {"rbrInfo", takers}, {"getMoney", 0}, {"bagid", 800}}));
    store.onTriggerNet230018Resp(Value::map({{"rs", 0}, {"rbrInfo", takers}, {"getMoney", 6}, {"bagid", 800}}));
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_NE(journal[0].find("\"showNum\":4"), std::string::npos) << journal[0];
    EXPECT_NE(journal[1].find("\"showNum\":6"), std::string::npos) << journal[1];
    // The balance grows by getMoney alone: 10 + 0 + 6 = 16. The 4 shown for the first reply is for
    // display and is not added.
    EXPECT_EQ(store.getPkgInfoByEffectId(800)["num"].asInt(), 16);
}

TEST_F(ActivityKindsTest, TheLastExpiringPackageClosesTheShareActivity) {
    login(Value::list(), Value::list({limited(18, 102)}));
    // The packages run out after 2 and 4 seconds. Two ticks drop the first and leave a count of 1;
    // two more drop the last, and only then is the server asked to check activity 18.
    store.onTriggerNet230005Resp(Value::map({{"rs", 0}, {"legionShareInfo", Value::list({
        Value::map({{"id", 1}, {"player", "张飞"}, {"timeLeft", 2}}),
        Value::map({{"id", 2}, {"player", "关羽"}, {"timeLeft", 4}})})}}));
    EXPECT_EQ(store.returnInfo().size(), 2u);
    EXPECT_EQ(limitDot(), 2);
    listen({"proxy_update_count"});
    for (int i = 0; i < 2; ++i) second();
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_update_count:1"}));
    EXPECT_EQ(countOf(230008), 0u);
    // Adds a free pull between the two expiries, so the count at the end is 1 and not 0. It shows
    // that the packages and the slot machine feed the same number.
    store.onTriggerNet230003Resp(Value::map({{"rs", 0}, {"labaInfo", Value::map({{"id", 3}, {"free", 1}})}}));
    for (int i = 0; i < 2; ++i) second();
    EXPECT_EQ(journal.back(), "proxy_update_count:1") << "no package left: the slot machine's free pull alone";
    ASSERT_EQ(countOf(230008), 1u);
    EXPECT_EQ(sentOf(230008)[0], Value::map({{"checkActivityIds", Value::list({18})}}));
}

TEST_F(ActivityKindsTest, SlotMachineQueriesLeaveTwoSecondsApartAndALaterListAsksAgain) {
    login(Value::list(), Value::list({limited(1, 101, 11), limited(2, 101, 12)}));
    // The first query left during the login.
    step(2);
    // The login helper clears the sent list at its end, so the query for activity 1 is already
    // gone from it and the one for activity 2 is what remains to be seen.
    ASSERT_EQ(sentOf(230003).size(), 1u);
    EXPECT_EQ(sentOf(230003)[0], Value::map({{"type", 0}, {"activityId", 2}}));
    game.channel.sent.clear();
    login(Value::list(), Value::list({limited(1, 101, 11), limited(2, 101, 12)}));
    // One second is less than the gap between queries, so the query for activity 2 is still
    // waiting when the new list reply arrives.
    step(1);
    store.onTriggerNet230011Resp(Value::map({{"rs", 1}, {"activityInfo", Value::list()}}));
    // Three seconds leave room for a query at once and another two seconds later. A waiting query
    // that had survived would show up as an extra entry in the ids.
    step(3);
    std::vector<int64_t> asked;
    for (const Value& q : sentOf(230003)) asked.push_back(q["activityId"].asInt());
    EXPECT_EQ(asked, (std::vector<int64_t>{1, 2})) << "the waiting query was dropped and both were asked anew";
}

TEST_F(ActivityKindsTest, TheDailyResetGivesTheForgeOneFreeMarkAndFreesTheSlotMachines) {
    login(Value::list(), Value::list({limited(5, 105), limited(1, 101, 11)}));
    // The slot machine's state is filed under its effect id, 11, and not under its activity id, 1.
    // It starts with no free pull so that the reset has something to give.
    store.onTriggerNet230003Resp(Value::map({{"rs", 0}, {"labaInfo", Value::map({{"id", 11}, {"free", 0}})}}));
    listen({"proxy_activity_partsgod_setfree", "proxy_laba_info"});
    // Resetting twice separates the two effects: the slot machine's notice goes out both times,
    // the forge's only the first time. The free pull is set to 1, not added to, so it does not
    // reach 2.
    store.resetCountSyncData();
    store.resetCountSyncData();
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_laba_info:false", "proxy_activity_partsgod_setfree",
                                                 "proxy_laba_info:false"}));
    EXPECT_EQ(store.getLabaInfo(11)["free"].asInt(), 1);
    EXPECT_EQ(store.getPartsGodInfos()["ordnanceTime"], Value(true));
}

TEST_F(ActivityKindsTest, RankingsAreStoredPerActivityAndRefreshTheHallsPlaces) {
    // Before anything was received, an unknown id gives an empty ranking rather than null, so a
    // caller can go through its list without a check.
    EXPECT_EQ(store.getRankInfoById(40), Value::map({{"activityRankInfos", Value::list()}}));
    login(Value::list({activity(40, Value::map({{"uitype", 5}, {"already", 9}})), activity(41, Value::map({{"uitype", 5}}))}));
    // The ranking reply has no activity id, so the request must come first: the store files the
    // answer under the id last asked for.
    store.onTriggerNet230019Req(Value::map({{"activityid", 40}}));
    store.onTriggerNet230019Resp(Value::map({{"rs", 0}, {"activityRankInfos", Value::list()},
                                             {"myRankInfo", Value::map({{"rank", 0}, {"rankValue", 12}})}}));
    EXPECT_EQ(store.getRankInfoById(40), Value::map({{"activityRankInfos", Value::list()},
                                                     {"myRankInfo", Value::map({{"rank", 0}, {"rankValue", 12}})}}));
    store.onTriggerNet230013Req(Value::map());
    EXPECT_EQ(countOf(230013), 1u);
    // A rank of -1 leaves the record's already value at 9, while a rank of 3 is written into it.
    store.onTriggerNet230013Resp(Value::map({{"rs", 0}, {"activityRankInfo", Value::list({
        Value::map({{"activityid", 40}, {"rank", -1}}), Value::map({{"activityid", 41}, {"rank", 3}})})}}));
    EXPECT_EQ(store.getDataById(40)["already"].asInt(), 9);
    EXPECT_EQ(store.getDataById(41)["already"].asInt(), 3);

    // This activity keeps the builder's kind 3, so there are no ranks to fetch. The request is not
    // sent, and the hall's notice goes out at once instead of waiting for a reply.
    login(Value::list({activity(42)}));
    listen({"proxy_activity_info"});
    store.onTriggerNet230013Req(Value::map());
    EXPECT_EQ(countOf(230013), 0u) << "without a ranking activity the hall draws at once";
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
