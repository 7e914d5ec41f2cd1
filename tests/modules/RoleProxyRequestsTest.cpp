// The role's remaining replies and pushes, the item notices, the open-server
// gift with its daily advance.
#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "framework/utils/StringUtils.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::RoleProxy;

// Feeds the role proxy its remaining replies and pushes and checks where each one shows: in the
// proxy's getters, in the events noted in the journal, in calls to fake neighbours, or in the
// gift's red dot. The open-server gift record arrives with the role data; claims, the daily
// advance and the slot machine's draw then change the record, the list of days and the dot
// together. Role data has to come first, because without it the daily advance does nothing.
// Replies with a nonzero rs must leave the stored state as it was.
std::string ownId() { return framework::StringUtils::int32ToFixed64(7); }

class RoleProxyRequestsTest : public modulestest::PlayerDataFixture {
protected:
    // Sends role data for the player with id 7. A null gift leaves the gift field out entirely,
    // which is a case of its own. The journal is emptied last, so the events of the login are not
    // counted by a test.
    void login(const Value& gift = Value()) {
        Value data = Value::map({{"actorInfo", Value::map({{"name", "曹操"},
                                                           {"playerId", ownId()},
                                                           {"iconId", 101},
                                                           {"pendantId", 102}})}});
        if (!gift.isNull()) data.set("legionrewardinfo", gift);
        role.syncNetRecv(20000, data);
        journal.clear();
    }
    // Lists the state of each day in order, with the first day at index 0: state 2 can be claimed,
    // 1 is still to come and 0 has nothing more to give.
    std::vector<int64_t> states() const {
        std::vector<int64_t> days;
        for (const Value& day : role.getOpenServerList().items())
            days.push_back(day["state"].asInt());
        return days;
    }
    // Reads the number stored by the red point proxy and starts no recount, so the count must
    // already have been brought up to date by the step under test.
    int64_t giftDot() const { return redPoints.getRedPointInfos()[11].num; }

    std::vector<std::string> calls;
    RoleProxy& role = add(engine::make<RoleProxy>());
    // A real red point proxy and not a fake, so the dot is counted from the role's gift record by
    // the proxy's own code.
    game::RedPointProxy& redPoints = add(engine::make<game::RedPointProxy>());
};

TEST_F(RoleProxyRequestsTest, RoleReplies) {
    listen({AppEvent::PROXY_UPDATE_ROLE_INFO, AppEvent::PROXY_UPDATE_ROLE_HEAD,
            AppEvent::PROXY_BUILDING_MOVE});
    login();
    // A refused rename keeps the old name, yet its event still goes out, as the journal below
    // shows.
    role.syncNetRecv(20008, Value::map({{"rs", 3}, {"name", "刘备"}}));
    EXPECT_EQ(role.getRoleName(), "曹操");
    role.syncNetRecv(20008, Value::map({{"rs", 0}, {"name", "刘备"}}));
    EXPECT_EQ(role.getRoleName(), "刘备");
    // The new name must also reach the stored actor record, not just the getter.
    EXPECT_EQ(role.getActorInfo()["name"], Value("刘备"));

    role.syncNetRecv(20010, Value::map({{"rs", 0}, {"state", 1}}));
    // Neither a refusal nor an accepted reply without a state may overwrite the 1 set just before.
    role.syncNetRecv(20010, Value::map({{"rs", 2}, {"state", 0}}));
    role.syncNetRecv(20010, Value::map({{"rs", 0}}));
    EXPECT_EQ(role.getPrestigeState(), 1);

    // A refused head change changes nothing, whatever ids it carries.
    role.syncNetRecv(20012, Value::map({{"rs", 5}}));
    role.syncNetRecv(20012, Value::map({{"rs", 5}, {"iconId", 301}, {"pendantId", 302}}));
    EXPECT_EQ(role.getHeadId(), 101);
    EXPECT_EQ(role.getPendantId(), 102);
    // A reply without rs counts as accepted, and a missing pendant id keeps the pendant at 102.
    role.syncNetRecv(20012, Value::map({{"iconId", 203}}));
    EXPECT_EQ(role.getHeadId(), 203);
    EXPECT_EQ(role.getPendantId(), 102);

    role.syncNetRecv(20014, Value::map({{"worldTileX", 5}, {"worldTileY", 6}}));
    EXPECT_EQ(role.getWorldTilePos(), (std::pair<int64_t, int64_t>{5, 6}));
    // Name and head replies are passed on whole, refused ones included, so a listener has to look
    // at rs itself. The building move instead carries its coordinates under the shorter keys x and
    // y.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           R"(proxy_update_role_info:{"rs":3,"name":"刘备"})",
                           R"(proxy_update_role_info:{"rs":0,"name":"刘备"})",
                           R"(proxy_update_role_head:{"rs":5})",
                           R"(proxy_update_role_head:{"rs":5,"iconId":301,"pendantId":302})",
                           R"(proxy_update_role_head:{"iconId":203})",
                           R"(proxy_building_move:{"x":5,"y":6})"}));

    role.syncNetRecv(20017, Value::map({{"rs", 1}, {"preid", 4}}));
    EXPECT_EQ(role.getPreid(), 0);
    // Reading the value hands it over and resets it to 0, so a second reader gets nothing.
    role.syncNetRecv(20017, Value::map({{"rs", 0}, {"preid", 4}}));
    EXPECT_EQ(role.getPreid(), 4);
    EXPECT_EQ(role.getPreid(), 0) << "read once";

    role.syncNetRecv(20700, Value::map({{"legionLeaderX", 40}, {"legionLeaderY", 41}}));
    EXPECT_EQ(role.getLegionLeaderWorldTilePos(), (std::pair<int64_t, int64_t>{40, 41}));

    testsupport::LogCapture log;
    role.syncNetRecv(20009, Value::map());
    EXPECT_TRUE(log.has("!20009已接受，已不做处理！"));
}

TEST_F(RoleProxyRequestsTest, LegionNamePushClearsTheHelpListOnlyWhenEmpty) {
    // The fake stands in for the legion help proxy and writes what it is asked to do into calls.
    add(engine::make<modulestest::FakeLegionHelp>(calls));
    listen({AppEvent::PROXY_LEGION_MAINSCENE_BUILDING_UPDATE});
    role.syncNetRecv(20201, Value::map({{"name", "青州兵"}}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(role.getLegionName(), "青州兵");
    role.syncNetRecv(20201, Value::map({{"name", ""}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"LegionHelp.deleteAllOtherHelpInfos"}));
    // Both pushes announce the name, while just the empty one clears the help list.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoleProxyRequestsTest, OnlyTheOwnItemNoticeJoinsTheWorldChat) {
    add(engine::make<modulestest::FakeChat>(calls));
    login();
    const Value mine = Value::map({{"playerId", ownId()}, {"content", "喇叭"}});
    const Value other = Value::map({{"playerId", framework::StringUtils::int32ToFixed64(8)}});
    // Another player's notice and a notice without a chat record both stay out of the world chat.
    role.syncNetRecv(140008, Value::map({{"info", Value::list()}, {"chatInfo", other}}));
    role.syncNetRecv(140008, Value::map({{"info", Value::list()}}));
    EXPECT_TRUE(calls.empty());
    role.syncNetRecv(140008, Value::map({{"info", Value::list()}, {"chatInfo", mine}}));
    ASSERT_EQ(calls.size(), 1u);
    // The notice mark is written into the very record that was sent, and mine shares those
    // contents. The JSON built here therefore includes the mark, which means it was set before the
    // record reached the chat.
    Value pushed = Value::map({{"chats", Value::list({mine})}, {"type", 1}});
    EXPECT_EQ(calls[0], "Chat.onTriggerNet140000Resp " + pushed.toJson());
    EXPECT_EQ(mine["isNotice"], Value(true));
    EXPECT_EQ(other["isNotice"], Value(true)) << "every chat record of a notice is marked";
}

TEST_F(RoleProxyRequestsTest, OpenServerGiftDays) {
    listen(
        {AppEvent::PROXY_OPENSERVERGIFT_INFO_UPDATE, AppEvent::PROXY_EVERYDAYLOGGIFT_INFO_UPDATE});
    // Of 28 days, three have been reached. Days 1 and 3 are in canGet and can be claimed, day 2 is
    // reached but not listed, and days 4 to 28 are still ahead. The dot counts the claimable days,
    // here 2.
    login(Value::map({{"type", 1}, {"allDay", 3}, {"canGet", Value::list({1, 3})}}));
    std::vector<int64_t> expected(28, 1);
    expected[0] = 2;
    expected[1] = 0;
    expected[2] = 2;
    EXPECT_EQ(states(), expected);
    EXPECT_EQ(giftDot(), 2);

    // Claiming day 3 takes it out of the claimable days and leaves day 1 as the one behind the
    // dot.
    role.syncNetRecv(20015, Value::map({{"rs", 0}, {"dayNum", 3}}));
    expected[2] = 0;
    EXPECT_EQ(states(), expected);
    role.syncNetRecv(20015, Value::map({{"rs", 0}, {"dayNum", 3}}));
    EXPECT_EQ(states(), expected) << "claiming a day twice finds nothing to remove";
    role.syncNetRecv(20015, Value::map({{"rs", 9}, {"dayNum", 1}}));
    EXPECT_EQ(states()[0], 2);
    EXPECT_EQ(giftDot(), 1);

    // The daily advance moves from day 3 to day 4 and makes day 4 claimable, so the dot goes from
    // 1 back to 2. Day 1, still unclaimed, stays available.
    role.resetCountSyncData();
    expected[3] = 2;
    EXPECT_EQ(states(), expected);
    EXPECT_EQ(role.getOpenServerData()["allDay"], Value(4));
    EXPECT_EQ(giftDot(), 2);

    role.onTriggerNet20015Req(Value::map({{"dayNum", 4}}));
    role.onTriggerNet20016Req(Value::map({{"type", 1}}));
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{20015, 20016}));
    role.syncNetRecv(20016, Value::map({{"rs", 0}, {"reward", 3}}));
    EXPECT_EQ(journal.back(), R"(proxy_everydayloggift_info_update:{"rs":0,"reward":3})");
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(RoleProxyRequestsTest, DailyResets) {
    // One daily advance from a given gift record, with the record, the dot and the closing event
    // expected after it.
    struct Case {
        const char* name;
        Value gift;
        int64_t type, allDay;
        bool closed;
        int64_t dot;
        std::size_t claimable;
    };
    // Type 1 is the run of gift days: day 5 becomes day 6 with one day to claim. After day 28 the
    // record turns to type 2 and the gift module is closed. In type 2 an allDay of 0 means today's
    // draw is open and -1 that it is used; a new day sets it to 0 from either.
    const Case cases[] = {
        {"the last gift day", Value::map({{"type", 1}, {"allDay", 28}, {"canGet", Value::list()}}),
         2, 0, true, 1, 0},
        {"drawn yesterday", Value::map({{"type", 2}, {"allDay", -1}, {"canGet", Value::list()}}), 2,
         0, false, 1, 0},
        {"yesterday's draw left open",
         Value::map({{"type", 2}, {"allDay", 0}, {"canGet", Value::list()}}), 2, 0, false, 1, 0},
        {"a gift day", Value::map({{"type", 1}, {"allDay", 5}, {"canGet", Value::list()}}), 1, 6,
         false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.state.calls.clear();
        login(c.gift);
        // Set to 1 beforehand so that the reset to 0 can be seen.
        role.setPrestigeState(1);
        // The list belongs to this round alone. The listener writing into it is removed at the end
        // of the round, before the list goes out of scope, because the message centre lives on.
        std::vector<std::string> closes;
        auto closer = engine::make<frameworktest::TestListener>("close", closes);
        closer->recordData();
        centre.addEventListener(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_CLOSE_EVENT),
                                closer->callback());
        role.resetCountSyncData();
        EXPECT_EQ(role.getPrestigeState(), 0);
        EXPECT_EQ(role.getOpenServerData()["type"], Value(c.type));
        EXPECT_EQ(role.getOpenServerData()["allDay"], Value(c.allDay));
        EXPECT_EQ(closes,
                  c.closed
                      ? std::vector<std::string>{R"(close:{"moduleName":"OpenServerGiftModule"})"}
                      : std::vector<std::string>{});
        EXPECT_EQ(giftDot(), c.dot);
        EXPECT_EQ(role.getOpenServerData()["canGet"].size(), c.claimable) << "no gift day after the last";
        centre.removeEventListener(Value(AppEvent::MODULE_EVENT),
                                   Value(AppEvent::MODULE_CLOSE_EVENT), closer->callback());
    }

    // The slot machine's draw closes today's free one, and with it the dot.
    login(Value::map({{"type", 2}, {"allDay", 0}, {"canGet", Value::list()}}));
    // Three days in a row show that the draw is opened again by each advance and can be closed
    // again: allDay returns to -1 and the dot to 0.
    for (int day = 0; day < 3; ++day) {
        role.resetCountSyncData();
        role.setTigerMachinePoint();
        EXPECT_EQ(role.getOpenServerData()["allDay"], Value(-1));
        EXPECT_EQ(giftDot(), 0) << "day " << day;
    }
}

TEST_F(RoleProxyRequestsTest, WithoutAGiftRecordTheGiftStaysOutOfEverything) {
    login();
    role.setPrestigeState(1);
    role.resetCountSyncData();
    EXPECT_EQ(role.getPrestigeState(), 0);
    // Neither a claim nor a draw may create a gift record where the role data brought none.
    role.syncNetRecv(20015, Value::map({{"rs", 0}, {"dayNum", 1}}));
    role.setTigerMachinePoint();
    EXPECT_TRUE(role.getOpenServerData().isNull());
    EXPECT_TRUE(role.getOpenServerList().empty());
    // Asks for a recount explicitly, so the 0 is a fresh count over the missing record and not
    // just a number that was never set.
    redPoints.checkThirtyRedPoint();
    EXPECT_EQ(giftDot(), 0);

    // Clears the role data, after which the daily advance must leave the prestige state at 1,
    // unlike the advance after login above.
    role.resetAttr();
    role.setPrestigeState(1);
    role.resetCountSyncData();
    EXPECT_EQ(role.getPrestigeState(), 1) << "no daily reset before the role data";
}

}  // namespace
