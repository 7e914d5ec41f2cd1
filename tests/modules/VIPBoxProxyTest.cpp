// The VIP chest's store: the purchases left of a box type from the VIP level's
// daily limit and the count bought today in the current activity, never below
// 0; a purchase reply updates only the entry of its activity and type; the
// daily reset zeroes the counts and refreshes the screen.
#include "game/proxy/VIPBoxProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/VipProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::VIPBoxProxy;

// Runs the VIP chest's store on the real role and VIP stores with a fake activity centre. The
// constructor makes activity 31 current, login then sets the VIP level and loads the counts
// bought, and the tests read getTimes after replies or a reset. The journal collects the screen's
// refresh event, so its size tells how often the store asked for a redraw.
Value bought(int64_t activity, int64_t type, int64_t times) {
    return Value::map({{"activityId", activity}, {"boxType", type}, {"boxTimes", times}});
}

class VIPBoxProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The body runs after the member initialisers, so the activity and the box already exist. The
    // box takes over a changed activity.current when updateCurActivityData is called, hence that
    // call last.
    VIPBoxProxyTest() {
        listen({AppEvent::PROXY_UPDATE_VIPBOXVIEW});
        activity.current = Value::map(
            {{"activityId", 31}, {"effectId", 2}, {"startTime", 1704416580}, {"endTime", 1705066200}});
        box.updateCurActivityData();
    }
    // Role attribute 114 is the VIP level the box reports. The login data replaces the entries of
    // an earlier login, which lets one test log in repeatedly, and clearing the journal leaves
    // just the events a test causes itself.
    void login(int64_t vipLevel, Value entries) {
        role.setRoleAttrValue(114, vipLevel);
        box.syncNetRecv(20000, Value::map({{"vipBoxTimesInfo", entries}}));
        journal.clear();
    }

    // Declared ahead of activity, whose constructor receives it; members are built in declaration
    // order.
    std::vector<std::string> calls;
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::VipProxy& vip = add(engine::make<game::VipProxy>());
    modulestest::FakeActivity& activity = add(engine::make<modulestest::FakeActivity>(calls));
    VIPBoxProxy& box = add(engine::make<VIPBoxProxy>());
};

TEST_F(VIPBoxProxyTest, PurchasesLeftAreTheLevelsLimitLessTheCountBoughtNeverBelowZero) {
    struct Case {
        const char* name;
        int64_t vip;
        int64_t type;
        Value entries;
        int64_t left;
    };
    // The limits can be read back from the sums: 7 + 18 makes 25 silver chests at VIP 5, and 1 + 3
    // makes 4 gold ones at VIP 3. A type with no entry for the current activity has 0 left, not
    // its whole limit.
    const Case cases[] = {
        {"VIP 5 with 7 silver bought", 5, VIPBoxProxy::SILVER, Value::list({bought(31, 102, 7)}), 18},
        {"VIP 0 buys nothing", 0, VIPBoxProxy::BRASS, Value::list({bought(31, 101, 0)}), 0},
        {"VIP 12 with the 22 gold chests bought", 12, VIPBoxProxy::GOLD,
         Value::list({bought(31, 103, 22)}), 0},
        {"VIP 3 reads vip3times", 3, VIPBoxProxy::GOLD, Value::list({bought(31, 103, 1)}), 3},
        {"more bought than the limit", 2, VIPBoxProxy::BRASS, Value::list({bought(31, 101, 14)}), 0},
        {"only another activity's entry", 5, VIPBoxProxy::SILVER, Value::list({bought(30, 102, 0)}), 0},
        {"only another type's entry", 5, VIPBoxProxy::SILVER, Value::list({bought(31, 101, 0)}), 0},
        {"no list in the login data", 5, VIPBoxProxy::SILVER, Value(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login(c.vip, c.entries);
        EXPECT_EQ(box.getVipLevel(), c.vip);
        EXPECT_EQ(box.getTimes(c.type), c.left);
    }
}

TEST_F(VIPBoxProxyTest, APurchaseReplyUpdatesOnlyItsActivitysEntryOfItsType) {
    // At VIP 12 the limits are 22 gold and 60 silver, so 3 bought of each leaves 19 and 57. The
    // cases run in order on this one login, and each starts from the counts the last one left.
    login(12, Value::list({bought(31, 103, 3), bought(31, 102, 3), bought(30, 103, 3)}));
    struct Case {
        const char* name;
        Value reply;
        int64_t goldLeft;
        std::size_t updates;
    };
    // A reply for another activity changes no count here but still refreshes the screen, while a
    // refused one does neither. Had the last reply added a brass entry, brass would no longer read
    // 0.
    const Case cases[] = {
        {"another activity's reply", Value::map({{"rs", 0}, {"vipBoxInfo", bought(30, 103, 9)}}), 19, 1},
        {"refused", Value::map({{"rs", -1}, {"vipBoxInfo", bought(31, 103, 9)}}), 19, 0},
        {"the current activity's gold chest", Value::map({{"rs", 0}, {"vipBoxInfo", bought(31, 103, 4)}}),
         18, 1},
        {"a type with no entry adds none", Value::map({{"rs", 0}, {"vipBoxInfo", bought(31, 101, 1)}}),
         18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        box.syncNetRecv(230014, c.reply);
        EXPECT_EQ(box.getTimes(VIPBoxProxy::GOLD), c.goldLeft);
        EXPECT_EQ(box.getTimes(VIPBoxProxy::SILVER), 57);
        EXPECT_EQ(box.getTimes(VIPBoxProxy::BRASS), 0);
        EXPECT_EQ(journal.size(), c.updates);
    }
}

TEST_F(VIPBoxProxyTest, TheDailyResetGivesTheWholeLimitBackAndRefreshesTheScreen) {
    login(12, Value::list({bought(31, 103, 22), bought(30, 101, 5)}));
    ASSERT_EQ(box.getTimes(VIPBoxProxy::GOLD), 0);
    // The reset must zero the counts inside the entries and keep the entries themselves, as a type
    // without one would read 0 instead of 22.
    box.resetCountSyncData();
    EXPECT_EQ(box.getTimes(VIPBoxProxy::GOLD), 22);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(VIPBoxProxyTest, APurchaseSendsTheActivityAndTheBoxType) {
    // No login is needed: the activity id comes from the constructor's record.
    box.onTriggerNet230014Req(Value::map({{"activityId", box.getActivityId()}, {"type", 102}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["cmdId"], Value(230014));
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(), R"({"activityId":31,"type":102})");
}

TEST_F(VIPBoxProxyTest, TheCurrentActivityIsTheActivityCentresRecord) {
    EXPECT_EQ(box.getActivityId(), Value(31));
    EXPECT_EQ(box.getEffectId(), Value(2));
    // 2024-01-05 09:03 and 2024-01-12 21:30 in Asia/Shanghai.
    EXPECT_EQ(box.getLimitTimeStr(), "1/5 09:03 - 1/12 21:30");
    // The box follows the activity centre down to nothing: with no current record the id turns
    // null.
    activity.current = Value();
    box.updateCurActivityData();
    EXPECT_TRUE(box.getActivityId().isNull());
}

}  // namespace
