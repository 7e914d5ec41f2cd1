// The legion help store: the player's own buildings that asked, the legion's
// open requests with their clocks, how many the player can still answer at
// the legion level's limit, helping all of them, and the pushes.
#include "game/proxy/LegionHelpProxy.h"

#include <gtest/gtest.h>

#include "LegionFixture.h"

namespace {

using engine::Value;

Value request(int64_t id, const std::string& name, int64_t helpnum, int64_t time) {
    return Value::map({{"id", id}, {"name", name}, {"helpnum", helpnum}, {"buildtype", 3}, {"icon", 1}, {"time", time}});
}

// Keeps the list's order, so the cases can check position as well as content.
std::vector<int64_t> idsOf(const Value& list) {
    std::vector<int64_t> ids;
    for (const Value& r : list.items()) ids.push_back(r["id"].asInt());
    return ids;
}

class LegionHelpProxyTest : public modulestest::LegionFixture {
protected:
    // The channel is emptied last, so a case sees only what it makes the store send after the
    // login.
    void login(int64_t legionLevel, Value requests) {
        loginRole(7, legionLevel);
        store.initSyncData(Value::map({{"allhelpinfos", requests}}));
        game.channel.sent.clear();
    }
    game::LegionHelpProxy& store = add(engine::make<game::LegionHelpProxy>());
};

// isBuildingHelped is true while no record exists for that pair of index and building type, so
// true means the building may still ask. Adding (4, 2) blocks that pair alone: (4, 3) and (5, 2)
// stay free.
TEST_F(LegionHelpProxyTest, ABuildingAsksOncePerUpgrade) {
    EXPECT_TRUE(store.isBuildingHelped(4, 2));
    store.addHelpInfos(4, 2);
    EXPECT_FALSE(store.isBuildingHelped(4, 2));
    EXPECT_TRUE(store.isBuildingHelped(4, 3));
    EXPECT_TRUE(store.isBuildingHelped(5, 2));
    // Deleting the record lets the same pair ask again.
    store.deleteHelpInfos(4, 2);
    EXPECT_TRUE(store.isBuildingHelped(4, 2));
    store.initSyncData(Value::map({{"helpInfos", Value::list({Value::map({{"index", 6}, {"buildingType", 1}})})}}));
    EXPECT_FALSE(store.isBuildingHelped(6, 1));
    store.showHelp();
    EXPECT_EQ(game.state.calls, std::vector<std::string>{"showSysMessage 已向全体军团成员求助"});
}

TEST_F(LegionHelpProxyTest, HelpingAllAnswersTheOthersBelowTheLimitAndKeepsOwnLiveRequests) {
    // Three seconds after the login.
    const Value requests = Value::list({
        request(1, "马超", 0, 60),   // helpable
        request(2, SELF, 0, 60),     // own, live: stays
        request(3, "庞德", 2, 60),   // at the limit of level 1
        request(4, "马岱", 1, 3),    // ends right now: not live
        request(5, SELF, 0, 2),      // own, ended
        request(6, "韩遂", 1, 4),    // helpable
    });
    // An empty sent list means that no request goes out at all, not one with empty ids.
    struct Case {
        const char* what;
        int64_t level;
        int64_t limit, canHelp;
        std::vector<int64_t> sent, kept;
    } cases[] = {
        {"level 1 helps twice", 1, 2, 2, {1, 6}, {2}},
        {"level 5 helps four times", 5, 4, 3, {1, 3, 6}, {2}},
        {"without a legion level nothing is helped", 0, 0, 0, {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        login(c.level, requests);
        // After three seconds request 4 has 3 - 3 = 0 left and counts as ended, while request 6
        // has one second left and can still be helped.
        step(3);
        EXPECT_EQ(store.getMaxHelp(), c.limit);
        // Counted before helping. At level 1 requests 1 and 6 qualify; at level 5 the limit is 4,
        // so request 3 with two helps joins them.
        EXPECT_EQ(store.isCanHelp(), c.canHelp);
        store.helpOthersBuildings();
        // With limit 0 nothing is sent, yet the others' requests are still dropped and only the
        // own live one is kept.
        if (c.sent.empty()) {
            EXPECT_TRUE(game.channel.sent.empty());
        } else {
            ASSERT_EQ(sentCommands(), std::vector<int64_t>{220501});
            std::vector<int64_t> sent;
            for (const Value& id : game.channel.sent[0]["obj"]["ids"].items()) sent.push_back(id.asInt());
            EXPECT_EQ(sent, c.sent);
        }
        // Dropped before the answer, whatever it will be.
        EXPECT_EQ(idsOf(store.getAllHelpInfos()), c.kept);
        // The request that is left is the player's own, which does not count as one to help.
        EXPECT_EQ(store.isCanHelp(), 0);
    }
}

// Request 1 keeps the clock it got at login, while 2 and 9 start theirs at the push four seconds
// later.
TEST_F(LegionHelpProxyTest, PushedRequestsReplaceByIdAndRestartTheirClock) {
    login(1, Value::list({request(1, "马超", 0, 5), request(2, "庞德", 0, 5)}));
    step(4);
    store.onTriggerNet220502Resp(Value::map({{"rs", 0}, {"infos", Value::list({request(2, "庞德", 1, 5), request(9, "马岱", 0, 5)})}}));
    // The replaced request keeps its place and the new one goes to the end.
    EXPECT_EQ(idsOf(store.getAllHelpInfos()), (std::vector<int64_t>{1, 2, 9}));
    EXPECT_EQ(store.getAllHelpInfos()[1]["helpnum"], Value(1));
    step(2);
    // Six seconds after login request 1 is past its five. Requests 2 and 9 are two seconds into
    // theirs, so both count.
    EXPECT_EQ(store.isCanHelp(), 2) << "request 1 has ended, 2 runs on its new clock";

    store.onTriggerNet220502Resp(Value::map({{"rs", 3}, {"infos", Value::list({request(10, "韩遂", 0, 50)})}}));
    // A push with a nonzero rs changes nothing, so 10 is missing. Request 1 is still listed
    // although its time is over: ending takes it out of the count, not out of the list.
    EXPECT_EQ(idsOf(store.getAllHelpInfos()), (std::vector<int64_t>{1, 2, 9}));

    store.removinfo(2);
    EXPECT_EQ(idsOf(store.getAllHelpInfos()), (std::vector<int64_t>{1, 9}));
}

TEST_F(LegionHelpProxyTest, AnEmptyLegionNameDropsTheRequests) {
    login(1, Value::list({request(1, "马超", 0, 60)}));
    store.addHelpInfos(1, 1);
    EXPECT_EQ(store.isCanHelp(), 1);
    // The role's answer, not a help message, triggers the drop: the store follows the player's
    // legion name.
    role.onTriggerNet20201Resp(Value::map({{"name", ""}}));
    EXPECT_EQ(store.isCanHelp(), 0);
    EXPECT_FALSE(store.isBuildingHelped(1, 1)) << "the own records stay";
}

}  // namespace
