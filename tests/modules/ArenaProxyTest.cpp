// The arena store: what a login asks for, the record with its countdowns,
// the daily reset, the player cards and the battle reports (the lists as
// pushes and merges change them, the detail cache, marking read, deleting).
#include "game/proxy/ArenaProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"
#include "game/proxy/BattleProxy.h"

namespace {

using engine::Value;

// Lets a test set the teams that a login finds. onGetTeamInfo hands out a reference to the map, so
// changes made between two cases are seen at the next read.
class TeamSoldier : public modulestest::FakeSoldier {
public:
    using FakeSoldier::FakeSoldier;
    const std::map<int64_t, Value>& onGetTeamInfo() const override { return teams; }
    // Keyed by team type: 3 is the arena team, 1 the defence team.
    std::map<int64_t, Value> teams;
};

Value report(int64_t id, int64_t time, int64_t isRead = 2) {
    return Value::map({{"id", id}, {"type", 1}, {"time", time}, {"isRead", isRead},
                       {"attack", "甲"}, {"protect", "乙"}, {"result", 1}});
}

// Reports with ids from `first` on, newest first.
Value reports(int64_t first, std::size_t count) {
    Value list = Value::list();
    // Ids rise while times fall: reports(1, 100) runs from id 1 at time 100000 to id 100 at 99901.
    // The highest id is therefore the oldest report and the first to be cut.
    for (std::size_t i = 0; i < count; ++i)
        list.push(report(first + static_cast<int64_t>(i), 100000 - static_cast<int64_t>(i)));
    return list;
}

std::vector<int64_t> idsOf(const Value& list) {
    std::vector<int64_t> ids;
    for (const Value& r : list.items()) ids.push_back(r["id"].asInt());
    return ids;
}

// Only the two countdowns vary. The other fields hold fixed start values, such as challengetimes 2
// and money 9, which the later answers replace with different ones, so a change can be told from
// the start.
Value record(int64_t remainTime, int64_t nextRefreshTime) {
    return Value::map({{"rs", 0}, {"remainTime", remainTime}, {"nextRefreshTime", nextRefreshTime},
                       {"challengetimes", 2}, {"money", 9}, {"buytimes", 3}, {"lastReward", 1},
                       {"lasttimes", 12}, {"wintimes", 4}, {"fightInfos", Value::list()}});
}

class ArenaProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Declared before soldiers, whose constructor takes it; members are initialised in the order
    // they are declared.
    std::vector<std::string> calls;
    TeamSoldier& soldiers = add(engine::make<TeamSoldier>(calls));
    game::ArenaProxy& store = add(engine::make<game::ArenaProxy>());
};

TEST_F(ArenaProxyTest, ALoginAsksForTheArenaOnlyWithSoldiersInTheArenaTeam) {
    // Every team built here says type 3 inside, even the one stored under key 1. The cases with a
    // closed arena thus also show that the map key decides, not the type in the record.
    auto team = [](std::vector<int64_t> nums) {
        Value members = Value::list();
        int64_t post = 1;
        for (int64_t num : nums) members.push(Value::map({{"post", post++}, {"typeid", 101}, {"num", num}}));
        return Value::map({{"type", 3}, {"members", members}});
    };
    struct Case {
        const char* what;
        std::optional<Value> arenaTeam;
        bool open;
    } cases[] = {
        {"no arena team", std::nullopt, false},
        {"an arena team without members", team({}), false},
        {"an arena team whose members have no soldiers", team({0, 0}), false},
        {"an arena team with soldiers", team({0, 30}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.resetAttr();
        soldiers.teams.clear();
        soldiers.teams[1] = team({50});  // the defence team counts for nothing
        // nullopt leaves key 3 out of the map altogether, which is a different input from a team
        // with an empty member list.
        if (c.arenaTeam) soldiers.teams[3] = *c.arenaTeam;
        game.channel.sent.clear();
        store.afterInitSyncData();
        EXPECT_EQ(store.onGetIsSquire(), c.open);
        // The login asks in two stages: 200000 goes out at once, and 200100 for the report lists
        // follows within the half second stepped below. A closed arena must send neither, also not
        // the delayed one.
        EXPECT_EQ(sentCommands(), c.open ? std::vector<int64_t>{200000} : std::vector<int64_t>{});
        step(0.5);
        EXPECT_EQ(sentCommands(), c.open ? (std::vector<int64_t>{200000, 200100}) : std::vector<int64_t>{});
    }
}

TEST_F(ArenaProxyTest, TheRecordSetsItsCountdownsAndTheAnswersChangeIt) {
    listen({"proxy_arena_allinfos", "proxy_arena_refreshtime", "proxy_arena_getreward"});
    store.onTriggerNet200000Resp(Value::map({{"rs", 3}}));
    EXPECT_TRUE(store.getAllInfos().isNull());
    EXPECT_FALSE(store.onGetIsSquire());
    EXPECT_TRUE(journal.empty()) << "a refusal raises nothing";

    store.onTriggerNet200000Resp(record(0, 7200));
    EXPECT_TRUE(store.onGetIsSquire());
    EXPECT_EQ(store.findRemainTime(game::ArenaProxy::REMAIN_TIME_KEY), nullptr)
        << "a cool-down of 0 leaves no entry";
    EXPECT_EQ(store.getRemainTime(game::ArenaProxy::REFRESH_TIME_KEY), 7200);
    // The event for the record comes first and the one for the refresh time second; the index
    // below fixes that order.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1], "proxy_arena_refreshtime:{}");

    // The second record swaps the countdowns: the 61 s get an entry, and a refresh of 0 has to
    // remove the 7200 left by the first record.
    store.onTriggerNet200000Resp(record(61, 0));
    EXPECT_EQ(store.getRemainTime(game::ArenaProxy::REMAIN_TIME_KEY), 61);
    EXPECT_EQ(store.findRemainTime(game::ArenaProxy::REFRESH_TIME_KEY), nullptr);

    journal.clear();
    store.onTriggerNet200003Resp(Value::map({{"rs", 0}, {"challengetimes", 3}, {"money", 11}}));
    // The answer's figures land in the record already held: challengetimes goes from 2 to 3 and
    // money from 9 to 11.
    EXPECT_EQ(store.getAllInfos()["challengetimes"], Value(3));
    EXPECT_EQ(store.getAllInfos()["money"], Value(11));
    store.onTriggerNet200006Resp(Value::map({{"rs", 0}}));
    // The answer carries nothing but rs, so the store itself has to zero the cool-down, in the
    // record and in the running countdown alike. If only one changed, the two would disagree.
    EXPECT_EQ(store.getAllInfos()["remainTime"], Value(0));
    EXPECT_EQ(store.getRemainTime(game::ArenaProxy::REMAIN_TIME_KEY), 0);
    store.onTriggerNet200005Resp(Value::map({{"rs", 0}}));
    // lastReward moves from 1, still to be claimed, to 2, claimed; this too is set by the store,
    // as the answer brings only rs.
    EXPECT_EQ(store.getAllInfos()["lastReward"], Value(2));
    store.onTriggerNet200005Resp(Value::map({{"rs", 1}}));
    store.onTriggerNet200003Resp(Value::map({{"rs", 1}, {"challengetimes", 9}}));
    EXPECT_EQ(store.getAllInfos()["challengetimes"], Value(3));
    EXPECT_EQ(journal.size(), 3u) << "bought, cool-down gone, claimed; refusals raise nothing";

    // The daily reset gives back five challenges, however many were bought.
    journal.clear();
    store.resetCountSyncData();
    // Five is set, not added: 3 becomes 5 and not 8. The count of purchases falls from 3 to 0,
    // while money is no daily value and stays at 11.
    EXPECT_EQ(store.getAllInfos()["challengetimes"], Value(5));
    EXPECT_EQ(store.getAllInfos()["buytimes"], Value(0));
    EXPECT_EQ(store.getAllInfos()["money"], Value(11));
    EXPECT_EQ(journal.size(), 1u);

    store.resetAttr();
    journal.clear();
    store.resetCountSyncData();
    EXPECT_TRUE(journal.empty()) << "no record, nothing to reset";
    EXPECT_FALSE(store.onGetIsSquire());
}

TEST_F(ArenaProxyTest, AWonChallengeStartsTheArenaBattle) {
    add(engine::make<game::BattleProxy>());
    store.onTriggerNet200001Resp(Value::map({{"rs", 5}}));
    // A refused challenge sends nothing. An accepted one leads straight on to request 50000, with
    // type 3 and an empty infos list.
    EXPECT_TRUE(game.channel.sent.empty());
    store.onTriggerNet200001Resp(Value::map({{"rs", 0}}));
    ASSERT_EQ(sentCommands(), std::vector<int64_t>{50000});
    const Value sent = game.channel.sent[0]["obj"];
    EXPECT_EQ(sent["type"], Value(3));
    EXPECT_EQ(sent["saveTraffic"], Value(0));
    EXPECT_EQ(sent["infos"], Value::list());
}

TEST_F(ArenaProxyTest, PushesAndMergesKeepTheNewestHundredReports) {
    // 100 + 1 make 101, so id 100 falls off and 99 is last. 99 + 3 make 102, so ids 98 and 99 go
    // and 97 is last. A merge of 120 takes the place of the 50 held and is itself not cut to 100;
    // its last id is 10000 + 119 = 10119.
    struct Case {
        const char* what;
        std::size_t held;
        std::size_t pushed;  // 200104 pushes one; 200105 merges `pushed`
        bool merge;
        std::size_t size;
        int64_t last;  // id of the last report kept
    } cases[] = {
        {"a push onto 100 keeps 100, the oldest gone", 100, 1, false, 100, 99},
        {"a push onto 30 gives 31", 30, 1, false, 31, 30},
        {"3 merged onto 99 give 100", 99, 3, true, 100, 97},
        {"120 merged replace the list", 50, 120, true, 120, 10119},
        {"none merged change nothing", 50, 0, true, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full list answer replaces both lists, so no case sees reports of the one before. Both
        // are filled alike because a push changes the personal list and a merge the all list.
        store.onTriggerNet200100Resp(Value::map({{"perInfos", reports(1, c.held)}, {"allInfos", reports(1, c.held)}}));
        if (c.merge) {
            // The merged times start at 100000 just like the held ones, so report 10000 ties with
            // report 1 and must still come out first.
            store.onTriggerNet200105Resp(Value::map({{"allInfos", reports(10000, c.pushed)}}));
        } else {
            // A push carries its one report as a plain record under perInfos, where the full
            // answer has a list.
            store.onTriggerNet200104Resp(Value::map({{"perInfos", report(10000, 200000)}}));
        }
        const Value& list = c.merge ? store.onGetAllMailsMap() : store.onGetPerMailsMap();
        ASSERT_EQ(list.size(), c.size);
        if (c.pushed > 0) {
            EXPECT_EQ(list[0]["id"], Value(10000)) << "the newest first";
        }
        EXPECT_EQ(list[c.size - 1]["id"], Value(c.last));
    }
}

TEST_F(ArenaProxyTest, TheListsComeNewestFirstAndAReadIsMarkedOnce) {
    store.onTriggerNet200100Resp(Value::map({
        {"perInfos", Value::list({report(1, 10), report(2, 30), report(3, 20, 1)})},
        {"allInfos", Value::list({report(4, 5), report(5, 50)})},
    }));
    // The times 30, 20, 10 give the order 2, 3, 1; the order in which the server listed them does
    // not survive.
    EXPECT_EQ(idsOf(store.onGetPerMailsMap()), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_EQ(idsOf(store.onGetAllMailsMap()), (std::vector<int64_t>{5, 4}));

    // The cases build on each other, so their order counts. 1/2 changes once and then no more, and
    // 2/3 arrived already read. 1/4 fails because report 4 is in the all list, which type 1 does
    // not search; 3/4 finds it there.
    struct Case {
        int64_t type, id;
        bool changed;
    } cases[] = {{1, 2, true}, {1, 2, false}, {2, 3, false}, {1, 4, false}, {3, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        EXPECT_EQ(store.onSetMailIsRead(c.type, Value(c.id)), c.changed);
    }
    // After sorting, index 0 of the personal list is report 2 and index 1 of the all list is
    // report 4, the two that were marked.
    EXPECT_EQ(store.onGetPerMailsMap()[0]["isRead"], Value(1));
    EXPECT_EQ(store.onGetAllMailsMap()[1]["isRead"], Value(1));
}

TEST_F(ArenaProxyTest, ASecondReadOfAReportComesFromTheCache) {
    listen({"proxy_arena_readmail"});
    const Value detail = Value::map({{"id", 7}, {"type", 1}, {"battleId", 70}});
    store.onTriggerNet200101Req(Value::map({{"type", 1}, {"id", 7}}));
    // This refusal carries a complete detail, so the store has to go by rs and not by whether
    // infos is there.
    store.onTriggerNet200101Resp(Value::map({{"rs", 4}, {"infos", detail}}));
    store.onTriggerNet200101Req(Value::map({{"type", 1}, {"id", 7}}));
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{200101, 200101})) << "a refusal is not cached";
    store.onTriggerNet200101Resp(Value::map({{"rs", 0}, {"infos", detail}}));
    store.onTriggerNet200101Req(Value::map({{"type", 1}, {"id", 7}}));
    EXPECT_EQ(sentCommands().size(), 2u);
    // One entry comes from the accepted answer and one from the cached request, with the same
    // content, so a listener handles both alike. The refusal raised none.
    EXPECT_EQ(journal, (std::vector<std::string>(2, "proxy_arena_readmail:" + detail.toJson())));
    EXPECT_EQ(game.channel.sent[0]["obj"], Value::map({{"type", 1}, {"id", 7}}));

    // A fresh report list empties the cache.
    store.onTriggerNet200100Resp(Value::map());
    store.onTriggerNet200101Req(Value::map({{"type", 1}, {"id", 7}}));
    // The answer held no lists at all and still emptied the cache, so the request goes out a third
    // time.
    EXPECT_EQ(sentCommands().size(), 3u);
}

TEST_F(ArenaProxyTest, ADeleteRemovesOnlyTheReportsItSent) {
    listen({"proxy_arena_permails_update"});
    // kept is in list order, newest first: the pushed report 9 has time 40 and stands ahead of
    // reports 1, 2 and 3 with 30, 20 and 10.
    struct Case {
        const char* what;
        std::vector<int64_t> ids;
        bool isAll;
        int64_t rs;
        std::vector<int64_t> kept;
    } cases[] = {
        // The report pushed while the answer travels was never asked to go.
        {"deleting all keeps a report pushed meanwhile", {1, 2, 3}, true, 0, {9}},
        {"deleting one keeps the others in order", {2}, false, 0, {9, 1, 3}},
        {"a refused delete keeps them all", {1, 2, 3}, true, 6, {9, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        game.channel.sent.clear();
        store.onTriggerNet200100Resp(Value::map({{"perInfos", Value::list({report(1, 30), report(2, 20), report(3, 10)})}}));
        // Puts the detail of report 2 into the cache; the end of the loop asks for it again to see
        // whether the delete dropped it.
        store.onTriggerNet200101Resp(Value::map({{"rs", 0}, {"infos", Value::map({{"id", 2}})}}));
        Value ids = Value::list();
        for (int64_t id : c.ids) ids.push(id);
        Value request = Value::map({{"id", ids}});
        if (c.isAll) request.set("isAll", true);
        store.onTriggerNet200102Req(request);
        ASSERT_EQ(sentCommands(), std::vector<int64_t>{200102});
        EXPECT_EQ(game.channel.sent[0]["obj"], Value::map({{"id", ids}})) << "the ids alone go out";
        store.onTriggerNet200104Resp(Value::map({{"perInfos", report(9, 40)}}));
        // The answer names no reports, only rs, so the store has to remember the ids of its
        // request. Clearing the whole list because of isAll would take report 9 along.
        store.onTriggerNet200102Resp(Value::map({{"rs", c.rs}}));
        EXPECT_EQ(idsOf(store.onGetPerMailsMap()), c.kept);
        EXPECT_EQ(journal.size(), c.rs == 0 ? 1u : 0u);
        // A deleted report's detail is asked for again; a refused delete kept it.
        store.onTriggerNet200101Req(Value::map({{"type", 1}, {"id", 2}}));
        // The count includes the 200102 itself: 2 means the detail was asked for again, 1 that it
        // still came from the cache.
        EXPECT_EQ(sentCommands().size(), c.rs == 0 ? 2u : 1u);
    }
    // The refused delete's ids are no longer pending.
    store.onTriggerNet200102Req(Value::map({{"id", Value::list({3})}}));
    // The list is still 9, 1, 2, 3 from the refused case. Were its ids still waiting, this answer
    // would remove 1 and 2 along with 3 and leave only 9.
    store.onTriggerNet200102Resp(Value::map({{"rs", 0}}));
    EXPECT_EQ(idsOf(store.onGetPerMailsMap()), (std::vector<int64_t>{9, 1, 2}));
}

TEST_F(ArenaProxyTest, ACachedCardIsRaisedAtOnceAndOthersGoThroughTheChat) {
    auto& chat = add(engine::make<modulestest::FakeChat>(calls));
    listen({"proxy_get_chatperson_info"});
    const Value card = Value::map({{"rs", 0}, {"info", Value::map({{"playerId", 8}, {"name", "马超"}})}});
    store.onTriggerNet140001Req(Value::map({{"playerId", 8}}));
    // The card is filed by hand between two equal requests: the first one finds nothing and goes
    // to the chat, the second is answered by the event and adds no call.
    store.onSetPlayId(Value(8), card);
    store.onTriggerNet140001Req(Value::map({{"playerId", 8}}));
    EXPECT_EQ(calls, std::vector<std::string>{"Chat.watchPlayerInfoReq {\"playerId\":8}"});
    // The whole answer is kept and raised, rs included, so a listener can read a cached card just
    // like one fresh from the server.
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_get_chatperson_info:" + card.toJson()});

    // A login forgets the cards.
    store.afterInitSyncData();
    store.onTriggerNet140001Req(Value::map({{"playerId", 8}}));
    EXPECT_EQ(calls.size(), 2u);
    (void)chat;
}

TEST_F(ArenaProxyTest, TheOtherModulesRequestsCarryTheirRecords) {
    const Value team = Value::map({{"info", Value::map({{"type", 3}, {"members", Value::list()}})}});
    store.onTriggerNet70001Req(team);
    store.onTriggerNet160005Req(Value::map({{"battleId", 55}}));
    ASSERT_EQ(sentCommands(), (std::vector<int64_t>{70001, 160005}));
    // The request passes through as it was given, with its info wrapper still around the team.
    EXPECT_EQ(game.channel.sent[0]["obj"], team);
    EXPECT_EQ(game.channel.sent[1]["obj"], Value::map({{"battleId", 55}}));
    // The module id fits the command and not the store that sends it: 160005 / 10000 gives 16.
    EXPECT_EQ(game.channel.sent[1]["moduleId"], Value(16));
}

}  // namespace
