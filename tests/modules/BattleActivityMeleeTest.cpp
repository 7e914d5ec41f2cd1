// The battle activity store's legion melee half: the status with its
// countdowns and re-ask timer, sign-up, the member and legion lists, the
// three report lists from the battlefield answer and the pushes, and the
// world state of the toolbar's icon.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/BattleActivityProxy.h"

namespace {

using engine::Value;
using game::BattleActivityProxy;

// The player's own id. The reports use 5, 6 and 9 for everybody else, so a row is marked as the
// player's own only where a test passes MY_ID.
constexpr uint64_t MY_ID = 77;

// Stands in for the role store and supplies the two things reports are matched against: the
// player's id and the legion's name.
class MeleeRole : public framework::BasicProxy, public game::RoleAccess {
public:
    // The name given to the base is replaced at once, so the proxy ends up named "Role", not
    // "MeleeRole".
    MeleeRole() : BasicProxy("MeleeRole") { proxyName = "Role"; }
    int64_t getRoleAttrValue(int) const override { return 0; }
    void showSysMessage(std::string_view) override {}
    bool isInitInfo() const override { return true; }
    bool hasLegion() const override { return true; }
    Value getActorInfo() const override { return Value::map({{"playerId", Value(MY_ID)}}); }
    // The reports spell this name out as a literal; changing it here alone would turn the legion's
    // own rows into another legion's.
    std::string getLegionName() const override { return "铁骑"; }
    std::pair<int64_t, int64_t> getWorldTilePos() const override { return {0, 0}; }
};

Value side(const char* legion, uint64_t playerId) {
    return Value::map({{"legionName", legion}, {"playerName", "某人"}, {"playerId", Value(playerId)}, {"percent", 50}});
}

// A melee report of `type` whose duel's attacker is of `legion`; the winner is `winner`.
Value report(int64_t type, const char* legion = "别部", uint64_t playerId = 5, const char* winner = "别部",
             int64_t battleId = 1) {
    // All three info blocks are filled whatever the type is, so the number of rows made from a
    // report depends on its type and not on which blocks are present. The defender is fixed as
    // player 9 of another legion.
    return Value::map({{"type", type},
                       {"fightInfo", Value::map({{"attackTeam", side(legion, playerId)}, {"defendTeam", side("敌军", 9)},
                                                 {"time", 100}, {"wins", 1}, {"battleId", battleId}})},
                       {"eliminateInfo", Value::map({{"legionName", "敌军"}, {"playerName", "某人"}, {"rank", 4}})},
                       {"winnerLegionInfo", Value::map({{"legionName", winner}})}});
}

// Both times are seconds still to go, not points in time. The reply names no activity, so the
// store has to file the countdowns under the id it last asked for.
Value status(int64_t nextStateTime, int64_t enrollCoolTime, int64_t isEnroll = 0, int64_t count = 3) {
    return Value::map({{"rs", 0},
                       {"legionMelee", Value::map({{"state", 1}, {"nextStateTime", nextStateTime},
                                                   {"enrollCoolTime", enrollCoolTime}, {"isEnroll", isEnroll},
                                                   {"legionEnrollNum", count}})}});
}

// Puts each row as type/actorType/battleId. A row without a duel has battle id 0, so "2/2/0" is an
// elimination row of the own legion.
std::vector<std::string> rowKinds(const Value& rows) {
    std::vector<std::string> kinds;
    for (const Value& r : rows.items())
        kinds.push_back(std::to_string(r["type"].asInt()) + "/" + std::to_string(r["actorType"].asInt()) + "/" +
                        std::to_string(r["fightInfo"]["battleId"].asInt()));
    return kinds;
}

// Members are set up in the order of their declaration, so the role is added before the store that
// reads the player and the legion from it.
class BattleActivityMeleeTest : public modulestest::PlayerDataFixture {
protected:
    MeleeRole& role = add(engine::make<MeleeRole>());
    BattleActivityProxy& store = add(engine::make<BattleActivityProxy>());

    Value battlefield(std::size_t reports) {
        Value all = Value::list();
        // Type 1 reports give one row each, so here the number of reports is also the number of
        // rows; the ids run from 100 upwards.
        for (std::size_t i = 0; i < reports; ++i) all.push(report(1, "别部", 5, "别部", 100 + static_cast<int64_t>(i)));
        return Value::map({{"rs", 0}, {"allReportInfos", all}, {"legionReportInfos", Value::list()},
                           {"personalReportInfos", Value::list()}});
    }
};

TEST_F(BattleActivityMeleeTest, TheStatusAsksAgainWhenTheNextPhaseBegins) {
    store.onTriggerNet330000Req(Value());
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(), "{}") << "no id before one was sent";

    listen({"proxy_openwarlords", "proxy_warlordssign_open"});
    // The store remembers this id: the answer's countdowns are kept under it and the later re-ask
    // sends it again.
    store.onTriggerNet330000Req(2);
    store.onTriggerNet330000Resp(status(3, 40));
    EXPECT_EQ(store.getRemainTime(BattleActivityProxy::nextStateKey(2)), 3);
    EXPECT_EQ(store.getRemainTime(BattleActivityProxy::enrollCoolKey(2)), 40);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "proxy_openwarlords") << "the lobby is not shown, so it opens";
    // Emptied so that the one message counted after three seconds can only be the re-ask of the
    // timer.
    game.channel.sent.clear();
    step(3);
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["obj"]["activityId"], Value(2));

    // Shown lobby: no open event. nextStateTime 0 cancels the pending re-ask.
    journal.clear();
    game.state.shownModule = "WarlordsModule";
    // A sign-up cool-down of 0 removes the countdown of 40 set before, whereas a next phase in 10
    // s sets the re-ask timer again.
    store.onTriggerNet330000Resp(status(10, 0));
    EXPECT_TRUE(store.hasStatusReask());
    EXPECT_EQ(store.findRemainTime(BattleActivityProxy::enrollCoolKey(2)), nullptr);
    store.onTriggerNet330000Resp(status(0, 0));
    EXPECT_FALSE(store.hasStatusReask());
    EXPECT_EQ(store.getRemainTime(BattleActivityProxy::nextStateKey(2)), 10) << "the countdown is left alone";
    // One event for each of the two answers, and none of them opens the lobby, since it is the
    // shown module now.
    EXPECT_EQ(journal.size(), 2u);
    // rfind from position 0 tests for a prefix: the event has to carry a payload, but its content
    // is left open.
    EXPECT_EQ(journal[0].rfind("proxy_warlordssign_open:", 0), 0u);

    // Sets the timer once more; the answer with 0 had cancelled it, and onRemoveFun would have
    // nothing to stop.
    store.onTriggerNet330000Resp(status(10, 0));
    store.onRemoveFun();
    EXPECT_FALSE(store.hasStatusReask()) << "a hidden lobby asks no more";
    store.onTriggerNet330000Resp(Value::map({{"rs", 2}}));
    // The refused answer leaves the stored status as it was, with the 10 of the last accepted one.
    EXPECT_EQ(store.onGetWorloardsStatus()["legionMelee"]["nextStateTime"], Value(10));
}

TEST_F(BattleActivityMeleeTest, SigningUpAndCancellingMoveTheLegionCount) {
    store.onTriggerNet330000Req(2);
    store.onTriggerNet330000Resp(status(0, 0, 0, 3));
    const Value lineUp = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 40}})});
    // The cases run on one store and each starts from what the one before left, so their order
    // matters: the count goes 3, 3, 4, 3. The replies carry no count, so the store has to move it
    // by itself.
    struct Case {
        const char* what;
        int64_t type;
        Value reply;
        // The expected line-up keeps its one entry after the cancellation, although that request
        // sent an empty list.
        int64_t isEnroll, count, coolDown, lineUpSize;
    } cases[] = {
        {"a refused sign-up changes nothing", 0, Value::map({{"rs", 5}, {"isEnroll", 1}}), 0, 3, 0, 0},
        {"signed up", 0, Value::map({{"rs", 0}, {"isEnroll", 1}, {"enrollCoolTime", 60}}), 1, 4, 60, 1},
        {"cancelled", 1, Value::map({{"rs", 0}, {"isEnroll", 0}, {"enrollCoolTime", 0}}), 0, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Type 0 signs up and 1 cancels. The line-up travels only in the request, so the store
        // must hold it until the answer accepts it; after the refusal there is still none.
        store.onTriggerNet330003Req(Value::map({{"type", c.type}, {"activityId", 2},
                                                {"fightInfos", c.type == 0 ? lineUp : Value::list()}}));
        store.onTriggerNet330003Resp(c.reply);
        EXPECT_EQ(store.onGetIsEnroll(), c.isEnroll);
        EXPECT_EQ(store.onGetWorloardsStatus()["legionMelee"]["legionEnrollNum"], Value(c.count));
        // getRemainTime gives 0 where no countdown runs, so the refused and the cancelled case
        // both expect 0.
        EXPECT_EQ(store.getRemainTime(BattleActivityProxy::enrollCoolKey(2)), c.coolDown);
        EXPECT_EQ(store.onGetFightInfos().size(), static_cast<std::size_t>(c.lineUpSize));
    }

    // The lists come highest capacity first.
    store.onTriggerNet330001Resp(Value::map({{"rs", 0}, {"allMemberNum", 9},
                                             {"memberInfos", Value::list({Value::map({{"name", "甲"}, {"capacity", 10}}),
                                                                          Value::map({{"name", "乙"}, {"capacity", 30}})})}}));
    EXPECT_EQ(store.getMyLegionInfosList()["memberInfos"].at(0)["name"], Value("乙"));
    EXPECT_EQ(store.getMyLegionInfosList()["allMemberNum"], Value(9));
    store.onTriggerNet330002Resp(Value::map({{"rs", 0}, {"legionInfos", Value::list({Value::map({{"capacity", 1}}),
                                                                                      Value::map({{"capacity", 8}})})}}));
    EXPECT_EQ(store.getLegionInfosList().at(0)["capacity"], Value(8));
    game.channel.sent.clear();
    // The caller passes no id; the 2 comes from the status request at the start of the test.
    store.onTriggerNet330005Req();
    EXPECT_EQ(game.channel.sent.at(0)["obj"]["activityId"], Value(2)) << "screens' requests carry the melee id";
}

TEST_F(BattleActivityMeleeTest, TheBattlefieldAnswerMarksTheRowsOfTheLegionAndThePlayer) {
    listenModuleOpens();
    // One report of each type. The first has the player himself as attacker, the second a legion
    // mate (player 6), the third a stranger, which should give the actor types 3, 2 and 1.
    Value all = Value::list({report(1, "铁骑", MY_ID, "别部", 1), report(2, "铁骑", 6, "别部", 2), report(3, "别部", 5, "别部", 3)});
    store.onTriggerNet330005Resp(Value::map({{"rs", 0}, {"allReportInfos", all}, {"legionReportInfos", Value::list()},
                                             {"personalReportInfos", Value::list()},
                                             {"combatProgress", Value::map({{"showState", 2}, {"roundTime", 9}})}}));
    // A report of type n gives n rows, highest type first: winner, elimination, duel. So the type
    // 3 report becomes 3/1/0, 2/1/0 and 1/1/3, all with the actor of its duel, and the reports
    // keep the order of the answer.
    EXPECT_EQ(rowKinds(store.onGetFightReports(1)),
              (std::vector<std::string>{"1/3/1", "2/2/0", "1/2/2", "3/1/0", "2/1/0", "1/1/3"}));
    // List 1 is the whole server's, 2 the legion's and 3 the player's. An empty list was sent for
    // 2, so it is empty, while a number beyond 3 gives null.
    EXPECT_TRUE(store.onGetFightReports(2).empty());
    EXPECT_TRUE(store.onGetFightReports(4).isNull());
    EXPECT_EQ(store.onGetCombatProgress()["roundTime"], Value(9));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], R"(open:{"moduleName":"WarlordsFieldModule"})");

    journal.clear();
    store.onTriggerNet330005Resp(Value::map({{"rs", 1}}));
    EXPECT_TRUE(journal.empty()) << "a refused battlefield opens nothing";
    // The refusal also keeps the six rows from before.
    EXPECT_EQ(store.onGetFightReports(1).size(), 6u);
}

TEST_F(BattleActivityMeleeTest, PushesGoToTheListsTheirTypeNamesAndDropTheOldestReportAtTwenty) {
    listen({"proxy_fightreports_change"});
    // The push type sets how far a report spreads: 1 reaches the whole-server list, 2 the legion's
    // as well, 3 the player's too. A winner row in a push of type 2 stays only if the own legion
    // won, so a type 3 report gives two rows for another legion's win and three for its own; a
    // push of type 1 keeps it for any winner.
    struct Case {
        const char* what;
        std::size_t before;   // reports the battlefield answer put in the whole-server list
        int64_t pushType;
        Value pushed;
        std::size_t allRows, legionRows, ownRows;
    } cases[] = {
        {"before any battlefield answer", 0, 1, report(1), 1, 0, 0},
        {"into the legion list too", 0, 2, report(2), 2, 2, 0},
        {"into all three", 0, 3, report(3, "铁骑", MY_ID, "铁骑"), 3, 3, 3},
        {"another legion's win pushed to the legion", 0, 2, report(3), 2, 2, 0},
        {"the own legion's win pushed to the legion", 0, 2, report(3, "铁骑", 6, "铁骑"), 3, 3, 0},
        {"onto 20 reports the oldest goes", 20, 1, report(3), 19 + 3, 0, 0},
        {"onto more than 20 the list comes back to 20", 25, 1, report(1), 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces all three lists, so unlike the sign-up cases each of these starts afresh with
        // c.before one-row reports and nothing in the other two.
        store.onTriggerNet330005Resp(battlefield(c.before));
        journal.clear();
        store.onTriggerNet330006Resp(Value::map({{"type", c.pushType}, {"reportInfos", c.pushed}}));
        EXPECT_EQ(store.onGetFightReports(1).size(), c.allRows);
        EXPECT_EQ(store.onGetFightReports(2).size(), c.legionRows);
        EXPECT_EQ(store.onGetFightReports(3).size(), c.ownRows);
        // One change event for a push, even when it goes into three lists.
        EXPECT_EQ(journal.size(), 1u);
        // New rows go to the front, so index 0 belongs to the push. Its actor type is the push
        // type and is not worked out from names and ids as in the battlefield answer.
        EXPECT_EQ(store.onGetFightReports(1).at(0)["actorType"], Value(c.pushType)) << "the push names the actor";
    }

    // A dropped report takes all the rows it came with: three pushed
    // three-row reports leave the 20-report list, then one-row ones push them out.
    store.onTriggerNet330005Resp(battlefield(17));
    for (int i = 0; i < 3; ++i)
        store.onTriggerNet330006Resp(Value::map({{"type", 1}, {"reportInfos", report(3)}}));
    // 17 + 3 makes exactly 20 reports, so nothing is dropped although there are 26 rows: the limit
    // counts reports, not rows.
    EXPECT_EQ(store.onGetFightReports(1).size(), 17u + 9u);
    // Twenty more reports push out all twenty old ones. A limit that dropped single rows could
    // leave parts of the three-row reports behind.
    for (int i = 0; i < 20; ++i)
        store.onTriggerNet330006Resp(Value::map({{"type", 1}, {"reportInfos", report(1, "别部", 5, "别部", 500 + i)}}));
    const auto kinds = rowKinds(store.onGetFightReports(1));
    ASSERT_EQ(kinds.size(), 20u);
    // Newest first: the last push has id 500 + 19, the first one 500 stands at the end.
    EXPECT_EQ(kinds.front(), "1/1/519");
    EXPECT_EQ(kinds.back(), "1/1/500");
}

TEST_F(BattleActivityMeleeTest, TheWorldStateAndTheCombatProgressFollowThePushes) {
    listen({"proxy_warlordsworld", "proxy_warlordscombat"});
    // The state is 0 until a push or the role data names one.
    EXPECT_EQ(store.onGetWarlordsWorldState(), 0);
    store.onTriggerNet330100Resp(Value::map({{"activityState", 2}}));
    EXPECT_EQ(store.getWarlordsWorldState(), 2);
    // The push alone is enough to set the progress; no battlefield answer came before it.
    store.onTriggerNet330101Resp(Value::map({{"combatProgress", Value::map({{"showState", 1}, {"totalRound", 3}})}}));
    EXPECT_EQ(store.onGetCombatProgress()["totalRound"], Value(3));
    // The world state event carries the new state, while the combat event has no payload, so its
    // listeners have to read the progress from the store.
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_warlordsworld:2", "proxy_warlordscombat"}));
}

}  // namespace
