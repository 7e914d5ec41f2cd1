// The saved teams and the defence team's restore data, the task teams and
// the attacks with their countdowns, and the counts the HUD reads.
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "component/UIDottedLine.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// Drives the soldiers object as the server would: saves, task teams and attacks go in as numbered
// replies through syncNetRecv or the matching response methods, and the tests read the outcome
// back through its getters. A saved team is clipped to the command when it is stored; the restore
// data is worked out from that team, the soldiers owned and the command in force at that moment.
// Task teams and attacks each carry a countdown found by a text key, a prefix followed by the id
// or key, and second() moves the countdowns on. Events land in journal and requests in
// game.channel.sent, so a test can count both.
class SoldierTeamsTest : public modulestest::SoldierFixture {
protected:
    static Value team(int type, Value members) {
        return Value::map({{"type", type}, {"members", members}});
    }
    // Goes in as a successful reply with a single team of type 1, so the save also fills what
    // getCheckData returns.
    void saveDefence(Value members) {
        soldiers.onSetTeamResp1(Value::map({{"rs", 0}, {"info", Value::list({team(1, members)})}}));
    }
    // "post:type×num" of each member.
    static Strings members(const Value& list) {
        // Keeps the list's order, so each comparison with the result checks the order of the
        // members as well as their numbers.
        Strings out;
        for (const Value& m : list.items())
            out.push_back(std::to_string(m["post"].asInt()) + ":" +
                          std::to_string(m["typeid"].asInt()) + "x" +
                          std::to_string(m["num"].asInt()));
        return out;
    }
    // For type 1 the countdown is total minus already, so 300 and 100 leave 200. For type 3 the
    // same difference is an amount that is divided by product, the rate a second.
    static Value taskTeam(int64_t id, int type, int64_t total, int64_t already,
                          int64_t product = 0) {
        return Value::map({{"id", id},
                           {"type", type},
                           {"totalTime", total},
                           {"alreadyTime", already},
                           {"product", product}});
    }
    // The countdown starts from time, which is what is left; totalTime stays at 100 whatever time
    // is.
    static Value attack(const char* key, int64_t time) {
        return Value::map({{"key", key}, {"time", time}, {"totalTime", 100}});
    }
};

TEST_F(SoldierTeamsTest, TheRestoreDataSharesTheOwnedCountFirstThenClipsToTheCommand) {
    soldiers.updateSoldiersList(Value::list({soldier(401, 1000), soldier(201, 30)}));
    struct Case {
        const char* what;
        Value team;
        Strings restored;
    };
    // The first case fixes the order of the two steps. Sharing 1000 in post order gives 600 and
    // 400, and clipping each member to 500 then leaves 500 and 400; clipping first would leave 500
    // and 500. The second case also shows that members with type 0 or number 0 come out ahead of
    // the others.
    const Case cases[] = {
        {"1000 owned over 600 and 600",
         Value::list({member(3, 401, 600), member(1, 401, 600)}),
         {"1:401x500", "3:401x400"}},
        {"a type not owned gives its slots 0; empty members pass",
         Value::list(
             {member(1, 305, 100), member(2, 0, 50), member(4, 201, 0), member(5, 201, 20)}),
         {"2:0x50", "4:201x0", "1:305x0", "5:201x20"}},
        {"enough owned: unchanged",
         Value::list({member(2, 201, 10), member(6, 201, 20)}),
         {"2:201x10", "6:201x20"}},
    };
    for (const Case& c : cases) {
        // Saved while the limit was higher; the limit has dropped since.
        setCommand(1000);
        saveDefence(c.team);
        setCommand(500);
        // The save worked the data out under a limit of 1000, so it has to be worked out again for
        // the 500 to count.
        soldiers.setCheckExample();
        EXPECT_EQ(members(soldiers.getCheckData()), c.restored) << c.what;
    }
    EXPECT_EQ(members(soldiers.onGetTeamInfo().at(1)["members"]), (Strings{"2:201x10", "6:201x20"}))
        << "the saved team itself is kept in post order";

    // Members passed in are worked out without being stored.
    const Value passed = soldiers.setCheckExample(Value::list({member(1, 201, 40)}));
    // Only 30 of type 201 are owned, so the 40 asked for become 30.
    EXPECT_EQ(members(passed), (Strings{"1:201x30"}));
    EXPECT_EQ(members(soldiers.getCheckData()), (Strings{"2:201x10", "6:201x20"}));
}

TEST_F(SoldierTeamsTest, ACommandBelowZeroClipsTheTeamsToNoneNeverBelow) {
    soldiers.updateSoldiersList(Value::list({soldier(401, 1000)}));
    setCommand(-5);
    // The stored team and the restore data must both end at 0; a plain minimum with -5 would give
    // a negative number of soldiers.
    saveDefence(Value::list({member(1, 401, 300), member(2, 401, 0)}));
    EXPECT_EQ(members(soldiers.onGetTeamInfo().at(1)["members"]), (Strings{"1:401x0", "2:401x0"}));
    EXPECT_EQ(members(soldiers.getCheckData()), (Strings{"1:401x0", "2:401x0"}));
}

TEST_F(SoldierTeamsTest, ACounsellorReturnsLastOnlyWhenOneOfItsTypeIsFree) {
    soldiers.updateSoldiersList(Value::list({soldier(401, 1000)}));
    setCommand(500);
    const Value defence = Value::list({member(9, 501, 1), member(1, 401, 300)});
    // Free copies are num less fightnum: 2 - 2 leaves none and the member is dropped, while 2 - 1
    // below leaves one and it returns. It is listed first in the input but comes out after the
    // soldiers.
    counsellors.owned = Value::map({{"501", Value::map({{"num", 2}, {"fightnum", 2}})}});
    // Each save gets its own clone, so the second one starts from the list as written whatever the
    // first did with its copy.
    saveDefence(defence.clone());
    EXPECT_EQ(members(soldiers.getCheckData()), (Strings{"1:401x300"})) << "every copy in use";

    counsellors.owned = Value::map({{"501", Value::map({{"num", 2}, {"fightnum", 1}})}});
    saveDefence(defence.clone());
    EXPECT_EQ(members(soldiers.getCheckData()), (Strings{"1:401x300", "9:501x1"}));
}

TEST_F(SoldierTeamsTest, ASavedTeamIsClippedStoredAndToastedOnlyOnSuccess) {
    setCommand(100);
    // The request only puts a message on the channel; storing and the toast wait for the reply.
    soldiers.onTriggerNet70001Req(
        Value::map({{"info", team(2, Value::list({member(1, 401, 100)}))}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent[0]["cmdId"], Value(70001));

    // The reply carries 250 against a command of 100, so the clip applies to what the server
    // returns too.
    soldiers.syncNetRecv(
        70001, Value::map({{"rs", 0},
                           {"info", Value::list({team(2, Value::list({member(1, 401, 250)}))})}}));
    EXPECT_EQ(members(soldiers.onGetTeamInfo().at(2)["members"]), (Strings{"1:401x100"}));
    EXPECT_EQ(toasts(), (Strings{"保存阵型成功!"}));

    // The refused reply has an empty member list on purpose: if it were applied, team 2 would lose
    // its one member.
    soldiers.syncNetRecv(70001,
                         Value::map({{"rs", 5}, {"info", Value::list({team(2, Value::list())})}}));
    EXPECT_EQ(soldiers.onGetTeamInfo().at(2)["members"].size(), 1u)
        << "a refused save changes nothing";
    EXPECT_EQ(toasts().size(), 1u);

    // The world-boss team is set locally, and zeroed when its activity ends.
    soldiers.resetWorldBossTeam();
    EXPECT_TRUE(soldiers.onGetTeamInfo().at(4)["members"].empty());
    soldiers.setWorldBossTeam(Value::list({member(1, 401, 60), member(2, 401, 40)}));
    soldiers.resetWorldBossTeam();
    EXPECT_EQ(members(soldiers.onGetTeamInfo().at(4)["members"]), (Strings{"1:401x0", "2:401x0"}));
}

TEST_F(SoldierTeamsTest, TaskTeamsCountDownAndRaiseOnceForEachRecord) {
    listen({"task_team_info_update"});
    soldiers.syncNetRecv(80003, Value::map({{"list", Value::list()}}));
    EXPECT_EQ(journal.size(), 1u) << "an empty list raises once";

    journal.clear();
    soldiers.syncNetRecv(
        80003,
        Value::map({{"list", Value::list({taskTeam(1, 1, 300, 100), taskTeam(2, 3, 5000, 2000, 2),
                                          taskTeam(3, 6, 0, 0)})}}));
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(soldiers.getRemainTime("teamTask1"), 200);
    EXPECT_EQ(soldiers.getRemainTime("teamTask2"), 1500) << "what is left to collect at 2 a second";
    // After 500 seconds the 200 of team 1 are long over, while team 2 goes from 1500 to 1000.
    for (int i = 0; i < 500; ++i) second();
    EXPECT_EQ(soldiers.getRemainTime("teamTask2"), 1000);
    EXPECT_EQ(soldiers.getTaskTeamInfo().size(), 3u) << "an ended countdown keeps its team";
    EXPECT_EQ(soldiers.getRemainTime("teamTask1"), 0);
    EXPECT_EQ(soldiers.getMarchCount(), 2);
    EXPECT_EQ(soldiers.getBeStationInfo().size(), 1u);

    // A collecting team with no rate shows 0 seconds.
    soldiers.syncNetRecv(80104,
                         Value::map({{"rs", 0}, {"taskTeamInfo", taskTeam(4, 3, 10, 0, 0)}}));
    EXPECT_EQ(soldiers.getRemainTime("teamTask4"), 0);
    // Neither reply has rs 0, so team 5 is not added and team 1 is not removed.
    soldiers.syncNetRecv(80104, Value::map({{"rs", 1}, {"taskTeamInfo", taskTeam(5, 1, 10, 0)}}));
    soldiers.syncNetRecv(80103, Value::map({{"rs", 2}, {"id", 1}}));
    EXPECT_EQ(soldiers.getTaskTeamInfo().size(), 4u) << "failed replies change nothing";
    soldiers.syncNetRecv(80103, Value::map({{"rs", 0}, {"id", 2}}));
    EXPECT_EQ(soldiers.getRemainTime("teamTask2"), 0);
    // Teams 1, 3 and 4 are left. The one whose countdown has ended still counts, as it leaves only
    // when a reply removes it.
    EXPECT_EQ(soldiers.getQueueWorkCount(), 3);
}

TEST_F(SoldierTeamsTest, AnAttackKeepsTheShorterCountdownAndAnRs1EmptiesThemAll) {
    listen({"proxy_team_beattaction"});
    soldiers.onTriggerNet80007Resp(Value::list({attack("a", 100), attack("b", 100)}));
    EXPECT_EQ(journal.size(), 2u) << "the refresh and once more";
    // Both attacks drop from 100 to 70, so a new time of 120 loses to the running countdown and
    // one of 20 replaces it.
    for (int i = 0; i < 30; ++i) second();
    soldiers.syncNetRecv(80108, Value::map({{"infos", Value::list({attack("a", 120)})}}));
    EXPECT_EQ(soldiers.getRemainTime("teamBeAttactionTaska"), 70) << "the running one is shorter";
    soldiers.syncNetRecv(80108, Value::map({{"infos", Value::list({attack("b", 20)})}}));
    EXPECT_EQ(soldiers.getRemainTime("teamBeAttactionTaskb"), 20) << "the new time is shorter";

    soldiers.syncNetRecv(80003, Value::map({{"list", Value::list({taskTeam(1, 1, 300, 100)})}}));
    // The work count adds task teams and attacks: one team and two attacks.
    EXPECT_EQ(soldiers.getQueueWorkCount(), 3);
    soldiers.syncNetRecv(80107, Value::map({{"rs", 0}, {"key", "a"}}));
    EXPECT_EQ(soldiers.getRemainTime("teamBeAttactionTaska"), 0);
    soldiers.syncNetRecv(80107, Value::map({{"rs", 7}, {"key", "b"}}));
    EXPECT_EQ(soldiers.getAttactionData().size(), 1u) << "another rs removes nothing";
    // With rs 1 no key is needed, since the whole list goes; with rs 0 the key names the one
    // attack to remove.
    soldiers.syncNetRecv(80107, Value::map({{"rs", 1}}));
    EXPECT_TRUE(soldiers.getAttactionData().empty());
    EXPECT_EQ(soldiers.getQueueWorkCount(), 1);
    EXPECT_EQ(soldiers.getRemainTime("teamBeAttactionTaskb"), 20) << "left to run out";
}

TEST_F(SoldierTeamsTest, ARoleDataOfFiveThousandTeamsAndAttacksIsTakenUpToTheCapsWithOneWarning) {
    testsupport::LogCapture log(engine::LogLevel::Warn);
    // The difference of these two does not fit in 64 bits, so the subtraction has to be guarded
    // and the result held to the countdown's maximum.
    soldiers.syncNetRecv(80104, Value::map({{"rs", 0}, {"taskTeamInfo", taskTeam(1, 1, INT64_MAX, INT64_MIN)}}));
    EXPECT_EQ(soldiers.getRemainTime("teamTask1"), component::UIDottedLine::MAX_TOTAL_SECONDS);
    Value teams = Value::list(), attacks = Value::list();
    // 5000 is past both caps, so the last records of each list are refused, yet each list logs a
    // single warning rather than one for each refused record.
    for (int i = 1; i <= 5000; ++i) {
        teams.push(taskTeam(i, 1, 300, 0));
        attacks.push(attack(std::to_string(i).c_str(), 60));
    }
    soldiers.initSyncData(Value::map({{"list", teams}, {"infos", attacks}}));
    EXPECT_EQ(soldiers.getTaskTeamInfo().size(), game::SoldierAccess::MAX_TASK_TEAMS);
    EXPECT_EQ(soldiers.getAttactionData().size(), game::SoldierAccess::MAX_ATTACKS);
    EXPECT_EQ(soldiers.getQueueWorkCount(),
              int64_t(game::SoldierAccess::MAX_TASK_TEAMS + game::SoldierAccess::MAX_ATTACKS));
    EXPECT_EQ(soldiers.getRemainTime("teamTask5000"), 0) << "a refused team has no countdown";
    EXPECT_EQ(log.count("task teams past"), 1u);
    EXPECT_EQ(log.count("attacks past"), 1u);

    // The cap applies to new ids only. Team 3 is already stored, so its time changes even though
    // the list is full; removing it then frees the place that team 6000 takes, and the count is
    // back at the cap.
    soldiers.syncNetRecv(80104, Value::map({{"rs", 0}, {"taskTeamInfo", taskTeam(3, 1, 900, 0)}}));
    EXPECT_EQ(soldiers.getRemainTime("teamTask3"), 900) << "a stored team is still updated";
    soldiers.syncNetRecv(80103, Value::map({{"rs", 0}, {"id", 3}}));
    soldiers.syncNetRecv(80104, Value::map({{"rs", 0}, {"taskTeamInfo", taskTeam(6000, 1, 50, 0)}}));
    EXPECT_EQ(soldiers.getRemainTime("teamTask6000"), 50) << "room made by a team that left";
    EXPECT_EQ(soldiers.getTaskTeamInfo().size(), game::SoldierAccess::MAX_TASK_TEAMS);
}

TEST_F(SoldierTeamsTest, ClearingDropsEveryTeamAttackAndCountdown) {
    soldiers.syncNetRecv(
        80003,
        Value::map({{"list", Value::list({taskTeam(1, 1, 300, 100), taskTeam(2, 5, 60, 0)})}}));
    soldiers.onTriggerNet80007Resp(Value::list({attack("x", 50)}));
    // Listening starts after the setup, so the journal holds only what clearing raises: the
    // attacks' event first, then the teams' with an empty record.
    listen({"proxy_team_beattaction", "task_team_info_update"});
    soldiers.clearAllList();
    EXPECT_EQ(journal, (Strings{"proxy_team_beattaction", "task_team_info_update:{}"}));
    EXPECT_EQ(soldiers.getMarchCount(), 0);
    EXPECT_EQ(soldiers.getQueueWorkCount(), 0);
    for (const char* key : {"teamTask1", "teamTask2", "teamBeAttactionTaskx"})
        EXPECT_EQ(soldiers.getRemainTime(key), 0) << key;

    soldiers.syncNetRecv(80004, Value::map({{"rs", 0}}));
    // Team 2 is no longer stored, but the request still goes out.
    soldiers.onTriggerNet80004Req(Value::map({{"id", 2}}));
    EXPECT_EQ(game.channel.sent.back()["cmdId"], Value(80004));
}

TEST_F(SoldierTeamsTest, TheMarchesAllowedFollowTheVipRowAboveTheLevel) {
    struct Case {
        int64_t vip;
        int64_t marches;
    };
    // The attribute changes between two calls on the same object, so the second answer must follow
    // the new value and not repeat the first.
    for (Case c : {Case{0, 3}, {2, 4}}) {
        setAttr(game::PlayerPowerDefine::POWER_vipLevel, c.vip);
        EXPECT_EQ(soldiers.getTroopCount(), c.marches) << c.vip;
    }
}

}  // namespace
