// The activity store's lists: login, the opening and removal countdowns and
// their pacing, claims and their end rules, the state push, closings, the
// online-time rows, the daily reset and the legion gift.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using modulestest::activity;
using modulestest::activityButton;
using modulestest::activityRow;

// Drives the store directly, without any screen. Tests log in with chosen records, let time pass,
// feed replies to the handlers and read the sent messages, the journal of events they listen to,
// and the store's own lists.
class ActivityProxyTest : public modulestest::ActivityFixture {
protected:
    // Takes n separate steps of a second instead of one jump, so that countdowns and the limit of
    // one message a second run as they do in play.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) second();
    }
};

TEST_F(ActivityProxyTest, LoginSortsTheHallAndBuildsTheLimitedListAfterEveryStore) {
    listen({"proxy_update_limit", "proxy_legion_gift"});
    // Calls the two login phases by hand, because the test has to look at the store between them:
    // the hall list is ready after this one, the limited list only after afterInitSyncData().
    store.initSyncData(Value::map({{"actorInfo", Value::map()},
                                   {"activitys", Value::list({activity(15, Value::map({{"sort", 9}})), activity(4)})},
                                   {"limitActivitys", Value::list({activity(300, Value::map({{"uitype", 104}}))})}}));
    // 15 was sent first but carries sort 9, so the order shows sorting and not arrival.
    EXPECT_EQ(hallIds(), (std::vector<int64_t>{4, 15}));
    EXPECT_EQ(store.getLimitActivityCount(), 0) << "the limited list waits for every store's data";
    EXPECT_EQ(store.getLegionGiftIDTmp(), Value(15));
    store.afterInitSyncData();
    EXPECT_EQ(store.getLimitActivityCount(), 1);
    ASSERT_EQ(journal.size(), 2u);
    // rfind with position 0 is a starts-with check, so the event's payload is left open here.
    EXPECT_EQ(journal[0].rfind("proxy_legion_gift:", 0), 0u);
    EXPECT_EQ(journal[1], "proxy_update_limit:true");
}

TEST_F(ActivityProxyTest, OpeningCountdownsSendTheirRequestOnceAndOnlyWithBothValues) {
    // An opening needs an id and a time that are both non-zero. The two kinds count down
    // separately, the hall's ending in 230010 and the limited list's in 230011.
    struct Case {
        const char* what;
        Value actor;
        int64_t hallOpens, limitOpens;
    } cases[] = {
        {"both openings", Value::map({{"nextOpenId", 7}, {"nextOpenTime", 3}, {"nextLimtOpenId", 8}, {"nextLimtOpenTime", 3}}), 1, 1},
        {"no id", Value::map({{"nextOpenId", 0}, {"nextOpenTime", 3}, {"nextLimtOpenId", 0}, {"nextLimtOpenTime", 3}}), 0, 0},
        {"no time", Value::map({{"nextOpenId", 7}, {"nextOpenTime", 0}, {"nextLimtOpenId", 8}, {"nextLimtOpenTime", 0}}), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(Value::list(), Value::list(), c.actor);
        // The countdowns take 3 seconds. Running on to 10 would show a request that repeats.
        seconds(10);
        EXPECT_EQ(countOf(230010), static_cast<std::size_t>(c.hallOpens));
        EXPECT_EQ(countOf(230011), static_cast<std::size_t>(c.limitOpens));
        if (c.limitOpens) {
            EXPECT_EQ(sentOf(230011)[0], Value::map({{"checkActivityIds", 8}}));
            // A missing key also reads as 0, so this line alone would not tell a finished
            // countdown from a removed one. The null from findRemainTime() proves that the entry
            // is gone.
            EXPECT_EQ(store.getRemainTime("limitKey8"), 0);
            EXPECT_EQ(store.findRemainTime("limitKey8"), nullptr);
        }
    }
}

TEST_F(ActivityProxyTest, ActivitiesEndingTogetherAreClosedOneASecond) {
    // 1 and 2 run out in the same second, which forces the pacing to hold one of them back. 3 has
    // no time left at login and must not be closed by a countdown of 0.
    login(Value::list({activity(1, Value::map({{"lestime", 3}})), activity(2, Value::map({{"lestime", 3}})),
                       activity(3, Value::map({{"lestime", 0}}))}));
    EXPECT_EQ(store.findRemainTime("activity3"), nullptr) << "no time left starts no removal";
    seconds(3);
    ASSERT_EQ(countOf(230008), 1u);
    EXPECT_EQ(sentOf(230008)[0], Value::map({{"checkActivityIds", Value::list({1})}}));
    // Half a second after the first closing the second is still waiting. It goes out when the full
    // second is over.
    step(0.5);
    EXPECT_EQ(countOf(230008), 1u);
    step(0.5);
    ASSERT_EQ(countOf(230008), 2u);
    EXPECT_EQ(sentOf(230008)[1], Value::map({{"checkActivityIds", Value::list({2})}}));
    // Long enough for several more closings, had an entry stayed behind after its message.
    seconds(6);
    EXPECT_EQ(countOf(230008), 2u) << "each countdown removed its own entry";
}

TEST_F(ActivityProxyTest, ALimitedActivityOpenedLaterLeavesTheRunningCountdownsAsTheyAre) {
    login(Value::list(), Value::list({activity(300, Value::map({{"uitype", 104}, {"lestime", 10}}))}));
    // Uses up 4 of the 10 seconds of 300 before 301 arrives. If the new activity rebuilt the
    // list's countdowns from the records, 300 would start at 10 again instead of standing at 6.
    seconds(4);
    store.onTriggerNet230011Resp(
        Value::map({{"rs", 1}, {"activityInfo", Value::list({activity(301, Value::map({{"uitype", 104}, {"lestime", 20}}))})}}));
    EXPECT_EQ(store.getLimitActivityCount(), 2);
    EXPECT_EQ(store.getRemainTime("limitKey300"), 6) << "the activity still ends at its own time";
    EXPECT_EQ(store.getRemainTime("limitKey301"), 20);
    // 4 + 6 brings 300 to its tenth second, while 301 still has 14 of its 20 left. So exactly one
    // closing is due, and it names 300.
    seconds(6);
    ASSERT_EQ(countOf(230008), 1u);
    EXPECT_EQ(sentOf(230008)[0], Value::map({{"checkActivityIds", Value::list({300})}}));
}

TEST_F(ActivityProxyTest, OpeningRepliesApplyOnlyWithResultOne) {
    login(Value::list({activity(5)}));
    // The opening replies 230010 and 230011 count 1 as success, unlike the claim reply 230001 and
    // the online-time reply 230012, which count 0. Mixing up the two would drop good replies.
    store.onTriggerNet230010Resp(Value::map({{"rs", 0}, {"activityInfo", Value::list({activity(2)})}}));
    EXPECT_EQ(hallIds(), (std::vector<int64_t>{5}));
    store.onTriggerNet230010Resp(Value::map({{"rs", 1}, {"activityInfo", Value::list({activity(2)})}}));
    // The new activity goes to its sorted place before 5 and is not appended.
    EXPECT_EQ(hallIds(), (std::vector<int64_t>{2, 5}));
    store.onTriggerNet230011Resp(Value::map({{"rs", 0}, {"activityInfo", Value::list({activity(300)})}}));
    EXPECT_EQ(store.getLimitActivityCount(), 0);
}

TEST_F(ActivityProxyTest, AClaimClosesTheActivityByItsEndRule) {
    // Row 1 is claimed in each case and so goes from 1 to 4; what else is left decides. Rule 1
    // keeps the activity while a row is not reached (3) or a buy button (4) remains. Rule 2 closes
    // it even with a claimable row left, but a row not reached or a claim button (2) keeps it.
    // Without a rule the claim closes nothing.
    struct Case {
        const char* what;
        int64_t endjudge;
        Value rows, buttons;
        bool closes;
    } cases[] = {
        {"rule 1, nothing left", 1, Value::list({activityRow(1, 1), activityRow(2, 4)}), Value::list({activityButton(3)}), true},
        {"rule 1, a row not reached", 1, Value::list({activityRow(1, 1), activityRow(2, 3)}), Value::list(), false},
        {"rule 1, a buy button", 1, Value::list({activityRow(1, 1)}), Value::list({activityButton(4)}), false},
        {"rule 2, a claimable row left", 2, Value::list({activityRow(1, 1), activityRow(2, 1)}), Value::list(), true},
        {"rule 2, a row not reached", 2, Value::list({activityRow(1, 1), activityRow(2, 3)}), Value::list(), false},
        {"rule 2, a claim button", 2, Value::list({activityRow(1, 1)}), Value::list({activityButton(2)}), false},
        {"no rule", 0, Value::list({activityRow(1, 1)}), Value::list(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies of a Value share their contents and the claim writes into the row, so the records
        // get clones and the table keeps its original rows.
        login(Value::list({activity(9, Value::map({{"endjudge", c.endjudge}, {"effectInfos", c.rows.clone()},
                                                   {"buttons", c.buttons.clone()}}))}));
        // The arguments after the message tell the store what the reply will be about: the place
        // counted from 1, whether it is a button, and whether it is a purchase.
        store.onTriggerNet230001Req(Value::map({{"activityId", 9}, {"effectId", 101}, {"sort", 1}}), 1, false, false);
        // The reply names effect 555 where 101 was asked for. The row is therefore found by the
        // remembered place, and the reply's id is written into it.
        store.onTriggerNet230001Resp(Value::map({{"rs", 0}, {"activityId", 9}, {"effectId", 555}}));
        const Value row = store.getDataById(9)["effectInfos"].at(0);
        EXPECT_EQ(row["iscanget"].asInt(), 4);
        EXPECT_EQ(row["effectId"].asInt(), 555);
        EXPECT_EQ(countOf(230008), c.closes ? 1u : 0u);
    }
}

TEST_F(ActivityProxyTest, ClaimRepliesChangeTheRowOrButtonTheyNamed) {
    login(Value::list({activity(9, Value::map({{"effectInfos", Value::list({activityRow(1, 2, Value::map({{"limit", 1}}))})},
                                               {"buttons", Value::list({activityButton(1), activityButton(2)})}}))}));
    listen({"proxy_update_one"});
    // The message itself is empty: the place and the two flags are enough for the reply to find
    // its target.
    store.onTriggerNet230001Req(Value::map(), 1, false, true);
    store.onTriggerNet230001Resp(Value::map({{"rs", 0}, {"activityId", 9}, {"effectId", 7}}));
    // Shares its contents with the store's record, so the button changed further down is seen
    // through it without reading it again.
    Value record = store.getDataById(9);
    EXPECT_EQ(record["effectInfos"].at(0)["limit"].asInt(), 2) << "a purchase counts up";
    // A bought row stays in state 2 and can be bought again, where a claimed one would go to 4.
    EXPECT_EQ(record["effectInfos"].at(0)["iscanget"].asInt(), 2);
    // Place 2 with the button flag: the reply turns the second button into type 3 with the name
    // for claimed, and the first keeps its type.
    store.onTriggerNet230001Req(Value::map(), 2, true, false);
    store.onTriggerNet230001Resp(Value::map({{"rs", 0}, {"activityId", 9}, {"effectId", 7}}));
    EXPECT_EQ(record["buttons"].at(1), Value::map({{"type", 3}, {"name", "已领取"}}));
    EXPECT_EQ(journal.size(), 2u);
    // Refused by its result, while the next reply is good but names an activity that is not held.
    // Neither may add a third event to the journal.
    store.onTriggerNet230001Resp(Value::map({{"rs", 3}, {"activityId", 9}, {"effectId", 8}}));
    store.onTriggerNet230001Resp(Value::map({{"rs", 0}, {"activityId", 77}, {"effectId", 8}}));
    EXPECT_EQ(journal.size(), 2u) << "a refusal or an unknown activity changes nothing";
}

TEST_F(ActivityProxyTest, TheStatePushSetsButtonsAndRowsByPlaceAndLeavesActivityEightAlone) {
    login(Value::list({activity(8, Value::map({{"effectInfos", Value::list({activityRow(1, 3)})}})),
                       activity(9, Value::map({{"effectInfos", Value::list({activityRow(1, 3), activityRow(2, 3)})},
                                               {"buttons", Value::list({activityButton(1), activityButton(1)})}}))}));
    listen({"proxy_update_one"});
    // The pushed row for activity 9 carries number 2 but stands first in its list. It must land on
    // the second row, so rows go by their own number, while buttons go by their position.
    store.onTriggerNet230007Resp(Value::map({{"activityInfo", Value::list({
        activity(8, Value::map({{"effectInfos", Value::list({activityRow(1, 1)})}, {"already", 5}})),
        activity(9, Value::map({{"effectInfos", Value::list({activityRow(2, 1, Value::map({{"rewardState", 1}}))})},
                                {"buttons", Value::list({activityButton(4), activityButton(2)})},
                                {"already", 3}, {"total", 10}}))})}}));
    const Value eight = store.getDataById(8);
    // Activity 8 is passed over as a whole: its row stays at 3 and the pushed `already` is not
    // even added.
    EXPECT_EQ(eight["effectInfos"].at(0)["iscanget"].asInt(), 3);
    EXPECT_FALSE(eight.has("already"));
    const Value nine = store.getDataById(9);
    // The name shown follows from the pushed type: 4 becomes a buy button, 2 a claim button.
    EXPECT_EQ(nine["buttons"].at(0)["name"].asText(), "立刻购买");
    EXPECT_EQ(nine["buttons"].at(1)["name"].asText(), "立刻领取");
    EXPECT_EQ(nine["effectInfos"].at(0)["iscanget"].asInt(), 3);
    EXPECT_EQ(nine["effectInfos"].at(1)["iscanget"].asInt(), 1);
    EXPECT_EQ(nine["effectInfos"].at(1)["rewardState"].asInt(), 1);
    EXPECT_EQ(nine["already"].asInt(), 3);
    // One event for two pushed activities, since the one for 8 is left out.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("\"activityId\":9"), std::string::npos) << journal[0];
    // The index counts from 0, so 10 is slot 11. The buy button adds nothing to the dot: row 2 and
    // the button of type 2 make the 2.
    EXPECT_EQ(dots.getRedPointInfos()[10].num, 2) << "slot 11: the claimable row and the claim button";
}

TEST_F(ActivityProxyTest, AClosingReplyRemovesTheNamedActivitiesAndAnnouncesEveryId) {
    login(Value::list({activity(4), activity(15, Value::map({{"buttons", Value::list({activityButton(2)})}}))}),
          Value::list({activity(300, Value::map({{"uitype", 104}}))}));
    listen({"proxy_remove_act", "proxy_update_limit", "proxy_legion_gift"});
    // The three ids cover the possible places: 0 is held nowhere, 15 is in the hall and 300 in the
    // limited list.
    store.onTriggerNet230008Resp(Value::map({{"activityIds", Value::list({0, 15, 300})}}));
    EXPECT_EQ(hallIds(), (std::vector<int64_t>{4}));
    EXPECT_EQ(store.getLimitActivityCount(), 0);
    // The removal event passes on the reply's ids unfiltered, 0 included. The limited list reports
    // false now that it is empty, and the gift event follows because the removed 15 was the legion
    // gift.
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_remove_act:[0,15,300]", "proxy_update_limit:false",
                                                 "proxy_legion_gift"}));
}

TEST_F(ActivityProxyTest, OnlineTimeRowsAskTheServerWhenTheirThresholdsPass) {
    const Value online = Value::map({{"conditiontype", 102}});
    // Each row needs its own clone of the shared base, as a set on a plain copy would change the
    // thresholds of the others too.
    Value first = online.clone();
    first.set("condition2", 105);
    Value second = online.clone();
    second.set("condition2", 105);
    Value reached = online.clone();
    reached.set("condition2", 50);
    // With 100 seconds online, row 1 (threshold 50) is past its mark, while rows 2 and 3 (105)
    // both have 105 - 100 = 5 seconds to go. The countdown key joins the activity's id and the
    // row's number, so 6 and 2 give onlineTime62.
    login(Value::list({activity(6, Value::map({{"effectInfos", Value::list({activityRow(1, 3, reached),
                                                                              activityRow(2, 3, first),
                                                                              activityRow(3, 3, second)})}}))}),
          Value::list(), Value::map({{"totalOnlineTime", 100}}));
    EXPECT_EQ(store.findRemainTime("onlineTime61"), nullptr) << "a threshold already passed counts nothing";
    EXPECT_EQ(store.getRemainTime("onlineTime62"), 5);
    seconds(5);
    EXPECT_EQ(countOf(230012), 1u);
    seconds(3);
    EXPECT_EQ(countOf(230012), 2u) << "the second row of the same second asks again 3 s later";
    seconds(6);
    EXPECT_EQ(countOf(230012), 2u);
    // 106 is over all three thresholds, so one reply makes each row claimable, including row 1,
    // which had no countdown.
    store.onTriggerNet230012Resp(Value::map({{"rs", 0}, {"totalOnlineTime", 106}}));
    for (const Value& row : store.getDataById(6)["effectInfos"].items()) EXPECT_EQ(row["iscanget"].asInt(), 1);
}

TEST_F(ActivityProxyTest, TheDailyResetStartsResettableActivitiesAgain) {
    // The four rows of activity 1 cover the cases of a reset: claimed, not reached, to buy with 2
    // of 5 used, and claimable. Activity 2 has no rows, and activity 3 has no `resettime` and must
    // be left as it is.
    login(Value::list({activity(1, Value::map({{"resettime", 1}, {"already", 7}, {"total", 9},
                                               {"effectInfos", Value::list({activityRow(1, 4), activityRow(2, 3),
                                                                            activityRow(3, 2, Value::map({{"limit", 2}, {"totalLimit", 5}})),
                                                                            activityRow(4, 1, Value::map({{"totalLimit", 3}}))})}})),
                       activity(2, Value::map({{"resettime", 1}, {"already", 7}})),
                       activity(3, Value::map({{"already", 7}, {"effectInfos", Value::list({activityRow(1, 4)})}}))}));
    // Arrives after the login. Its row has a cap of 3, yet the reset gives it the same total of
    // 200 as an activity without rows.
    store.onTriggerNet230010Resp(Value::map({{"rs", 1}, {"activityInfo", Value::list({activity(4, Value::map({{"resettime", 1},
        {"effectInfos", Value::list({activityRow(1, 1, Value::map({{"totalLimit", 3}}))})}}))})}}));
    store.resetCountSyncData();
    const Value one = store.getDataById(1);
    EXPECT_EQ(one["already"].asInt(), 0);
    // Caps of 5 and 3 stand in the rows, so the old total of 9 becomes 3.
    EXPECT_EQ(one["total"].asInt(), 3) << "the smallest cap of its rows";
    std::vector<int64_t> states;
    for (const Value& row : one["effectInfos"].items()) states.push_back(row["iscanget"].asInt());
    // Claimed and claimable rows go back to 3, not reached. The row to buy keeps its state 2 and
    // has its counter set to 0 instead.
    EXPECT_EQ(states, (std::vector<int64_t>{3, 3, 2, 3}));
    EXPECT_EQ(one["effectInfos"].at(2)["limit"].asInt(), 0);
    // A row that came without a counter is not given one by the reset.
    EXPECT_FALSE(one["effectInfos"].at(0).has("limit"));
    EXPECT_EQ(store.getDataById(2)["total"].asInt(), 200) << "came without rows";
    EXPECT_EQ(store.getDataById(4)["total"].asInt(), 200) << "opened later, so never indexed";
    EXPECT_EQ(store.getDataById(3)["effectInfos"].at(0)["iscanget"].asInt(), 4);
}

TEST_F(ActivityProxyTest, TheLegionGiftButtonPreselectsTheGiftOnce) {
    login(Value::list({activity(4), activity(15)}));
    // The login noted 15 as the gift's id, and this call makes it the activity to preselect, as a
    // press of the button would.
    store.setTmpToLegionGiftID(true);
    EXPECT_EQ(store.getLegionGiftID(), Value(15));
    EXPECT_TRUE(store.getLegionGiftBtn());
    // Takes back the preselection before the second login, so that the null below cannot be
    // mistaken for a leftover of the first part.
    store.setTmpToLegionGiftID(false);
    login(Value::list({activity(4)}));
    store.setTmpToLegionGiftID(true);
    EXPECT_TRUE(store.getLegionGiftID().isNull()) << "without the gift activity nothing is preselected";
}

}  // namespace
