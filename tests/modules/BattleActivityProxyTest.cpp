// The battle activity store's list and world boss half: the list from the
// role data and 310000, the boss record with its phase and cool-down
// countdowns, the ends of the phases, attacks, inspire levels, the boss team
// and the pushes.
#include "game/proxy/BattleActivityProxy.h"

#include <gtest/gtest.h>

#include "FakeNeighbours.h"
#include "PlayerDataFixture.h"

namespace {

using engine::Value;
using game::BattleActivityProxy;

// Writes the boss team calls into the log shared with the fixture, so a test can check which
// members the store hands over, and when, without a real soldier store.
class BossSoldier : public modulestest::FakeSoldier {
public:
    using FakeSoldier::FakeSoldier;
    void setWorldBossTeam(const Value& members) override { note("setWorldBossTeam", members); }
    void resetWorldBossTeam() override { note("resetWorldBossTeam"); }
};

// The tests use type 201 for the world boss and 202 for the legion melee. There is no realState
// here; a test that needs one sets it afterwards.
Value activity(int64_t id, int64_t type, int64_t state) {
    return Value::map({{"activityId", id}, {"activityType", type}, {"name", "活动"},
                       {"info", "说明"}, {"icon", "1"}, {"state", state}});
}

Value member(int64_t post, int64_t num) {
    return Value::map({{"post", post}, {"typeid", 101}, {"num", num}});
}

// An accepted boss answer. readTime is what is left of the preparation, endTime of the fight, both
// in seconds. The inspire level (type 1 at level 2) and the team of one member are the same in
// every record.
Value boss(int64_t id, int64_t state, int64_t readTime, int64_t endTime, int64_t coldDown = 0) {
    return Value::map({{"rs", 0},
                       {"info", Value::map({{"activityId", id}, {"state", state}, {"readTime", readTime},
                                            {"endTime", endTime}, {"coldDownTime", coldDown},
                                            {"inSpireinfos", Value::list({Value::map({{"inSpireId", 1}, {"level", 2}})})},
                                            {"members", Value::list({member(1, 30)})}})}});
}

class BattleActivityProxyTest : public modulestest::PlayerDataFixture {
protected:
    // Must stay above soldiers: members are set up in the order of their declaration, and
    // BossSoldier is handed this log when it is made.
    std::vector<std::string> calls;
    BossSoldier& soldiers = add(engine::make<BossSoldier>(calls));
    BattleActivityProxy& store = add(engine::make<BattleActivityProxy>());
};

TEST_F(BattleActivityProxyTest, TheListComesWithTheRoleDataAndIsMergedByLaterLists) {
    listen({"proxy_battleactivity_update_listview", "proxy_battle_activity_update", "proxy_warlordsworld"});
    EXPECT_TRUE(store.getActivityInfo().empty());
    Value melee = activity(2, 202, 1);
    // The world state is taken from this field of the melee record; its state of 1 would give a
    // different number.
    melee.set("realState", 3);
    // Sent with id 2 before id 1, so the ascending order checked below has to come from the store.
    store.initSyncData(Value::map({{"serverActivityInfo", Value::list({melee, activity(1, 201, 0)})}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_battleactivity_update_listview",
                                                 "proxy_battle_activity_update",
                                                 "proxy_warlordsworld"}));
    EXPECT_EQ(store.getWarlordsWorldState(), 3);
    EXPECT_EQ(store.getActivityCount(), 2);
    EXPECT_EQ(store.getActivityInfo().at(0)["activityId"], Value(1)) << "ascending ids";

    journal.clear();
    // Id 1 is replaced, 5 is new and 2 is absent, which leaves 1, 2 and 5. The melee record keeps
    // its realState because nothing touched it.
    store.onTriggerNet310000Resp(Value::map({{"rs", 0}, {"infos", Value::list({activity(1, 201, 1), activity(5, 201, 0)})}}));
    const Value list = store.getActivityInfo();
    ASSERT_EQ(list.size(), 3u) << "an activity the list lacks stays";
    EXPECT_EQ(list.at(0)["state"], Value(1)) << "a record of the same id is replaced";
    EXPECT_EQ(list.at(1)["realState"], Value(3));
    // Two events, against three after the login data.
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    // The refused answer carries a record all the same; neither the count nor the journal may show
    // it.
    store.onTriggerNet310000Resp(Value::map({{"rs", 4}, {"infos", Value::list({activity(9, 201, 1)})}}));
    EXPECT_EQ(store.getActivityCount(), 3);
    EXPECT_TRUE(journal.empty());

    // Login data without a list counts as an empty one: the merge applies only to 310000, so
    // activities of the last login do not remain.
    store.initSyncData(Value::map());
    EXPECT_EQ(store.getActivityCount(), 0) << "the next login replaces the list";
    EXPECT_EQ(store.getWarlordsWorldState(), 0);
}

TEST_F(BattleActivityProxyTest, TheBossRecordSetsStateCountdownsLevelsAndTeam) {
    listen({"proxy_worldboss_show_view"});
    // The cases run on one store and no time passes between them, so a countdown changes only
    // through a reply. A time of 0 leaves the old one alone: the second case keeps the 30 and 12
    // of the first while its end goes from 600 to 500, and the third keeps all three.
    struct Case {
        const char* what;
        Value reply;
        int64_t state, read, end, coldDown;
    } cases[] = {
        {"preparing", boss(1, 1, 30, 600, 12), 1, 30, 600, 12},
        {"fighting without a preparation", boss(1, 2, 0, 500), 2, 30, 500, 12},
        {"closed keeps the countdowns running", boss(1, 0, 0, 0), 0, 30, 500, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        calls.clear();
        store.onTriggerNet320000Resp(c.reply);
        EXPECT_EQ(store.getStateById(1), c.state);
        EXPECT_EQ(store.getRemainTime(BattleActivityProxy::readKey(1)), c.read);
        EXPECT_EQ(store.getRemainTime(BattleActivityProxy::endKey(1)), c.end);
        EXPECT_EQ(store.getRemainTime(BattleActivityProxy::coldDownKey(1)), c.coldDown);
        EXPECT_EQ(store.getInspireLevelByType(1, 1), 2);
        EXPECT_EQ(store.getBossInfoById(1)["state"], Value(c.state));
        // The team is handed on with every accepted record, even for a closed boss.
        EXPECT_EQ(calls, std::vector<std::string>{R"(Soldier.setWorldBossTeam [{"post":1,"typeid":101,"num":30}])"});
        EXPECT_EQ(journal, std::vector<std::string>{"proxy_worldboss_show_view"});
    }
    journal.clear();
    store.onTriggerNet320000Resp(Value::map({{"rs", 7}}));
    // A refusal is told through the same event with true as payload, so the screen hears of it
    // too.
    EXPECT_EQ(journal, std::vector<std::string>{"proxy_worldboss_show_view:true"});
    EXPECT_TRUE(store.getBossInfoById(9).isNull());
}

TEST_F(BattleActivityProxyTest, TwoPreparationsEndingTogetherSwitchOneAtATime) {
    listen({"proxy_worldboss_show_view"});
    // Both preparations end after 2 s, so both countdowns run out in the same second.
    store.onTriggerNet320000Resp(boss(1, 1, 2, 600));
    store.onTriggerNet320000Resp(boss(3, 1, 2, 600));
    journal.clear();
    // Keeps the second in which each boss was first seen fighting; the count check stops later
    // seconds from overwriting it.
    std::map<int64_t, int> fightingAt;
    // Eight seconds leave room for the second switch, due at 2 + 3 = 5, and for any surplus event
    // to show up in the journal.
    for (int s = 1; s <= 8; ++s) {
        second();
        for (int64_t id : {1, 3})
            if (store.getStateById(id) == 2 && !fightingAt.count(id)) fightingAt[id] = s;
    }
    ASSERT_EQ(fightingAt.size(), 2u);
    EXPECT_EQ(fightingAt[1], 2);
    EXPECT_EQ(fightingAt[3], 5) << "handed over again 3 s later";
    EXPECT_EQ(journal.size(), 2u);
    // Null and not 0: a finished countdown is removed, also for the boss that had to wait.
    EXPECT_EQ(store.findRemainTime(BattleActivityProxy::readKey(1)), nullptr);
    EXPECT_EQ(store.findRemainTime(BattleActivityProxy::readKey(3)), nullptr);
    EXPECT_TRUE(game.channel.sent.empty()) << "a phase end sends nothing";
}

TEST_F(BattleActivityProxyTest, TheFightEndClosesTheListRecordAndEmptiesTheBossTeam) {
    store.initSyncData(Value::map({{"serverActivityInfo", Value::list({activity(1, 201, 1)})}}));
    // With a readTime of 0 only the fight's countdown of 2 s is set, so no phase change gets in
    // the way.
    store.onTriggerNet320000Resp(boss(1, 2, 0, 2));
    listen({"proxy_battleactivity_update_listview", "proxy_worldboss_activity_end"});
    // The boss answer has just set the team; without this its call would stand in front of the
    // reset.
    calls.clear();
    second();
    second();
    // The list is told before the end of the activity. Only the list record goes to state 0; the
    // boss record keeps its fighting state until another answer changes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_battleactivity_update_listview",
                                                 "proxy_worldboss_activity_end"}));
    EXPECT_EQ(calls, std::vector<std::string>{"Soldier.resetWorldBossTeam"});
    EXPECT_EQ(store.getActivityInfo().at(0)["state"], Value(0));
    EXPECT_EQ(store.getStateById(1), 2) << "the boss state stays";
    EXPECT_EQ(store.findRemainTime(BattleActivityProxy::endKey(1)), nullptr);
}

TEST_F(BattleActivityProxyTest, AttacksInspireTeamAndPushes) {
    listen({"proxy_worldboss_show_myattack", "proxy_worldboss_update_inspireview", "proxy_worldboss_set_team",
            "proxy_worldboss_update_bossinfo", "proxy_worldboss_boss_died", "proxy_battleactivity_update_listview",
            "proxy_worldboss_update_autobattle", "proxy_worldboss_cancel_colddown"});
    store.onTriggerNet320000Resp(boss(1, 1, 5, 600, 40));
    // The attack answer moves the boss from preparing to fighting. Its cool-down of 0 ends the
    // running 40 s, whereas a 0 in the boss record leaves a countdown alone.
    store.onTriggerNet320001Resp(Value::map({{"rs", 0}, {"activityId", 1}, {"state", 2}, {"myDamage", 99}, {"coldDownTime", 0}}));
    EXPECT_EQ(store.getStateById(1), 2);
    EXPECT_EQ(store.findRemainTime(BattleActivityProxy::coldDownKey(1)), nullptr) << "0 removes the cool-down";
    store.onTriggerNet320001Resp(Value::map({{"rs", 3}}));
    // One event from each of the two answers: a refused attack has to be told as well.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1], "proxy_worldboss_show_myattack") << "the screen frees its lane";

    // Inspire: a type the boss data never named starts at 0.
    store.onTriggerNet320002Req(Value::map({{"typeId", 3}}));
    store.onTriggerNet320002Resp(Value::map({{"rs", 0}}));
    // The accepted answer adds no level by itself. One call here takes type 3 from 0 to 1, and
    // below a call without any answer takes type 1 from 2 to 3.
    store.setInspireData(1);
    EXPECT_EQ(store.getInspireLevelByType(1, 3), 1);
    store.onTriggerNet320002Req(Value::map({{"typeId", 1}}));
    store.setInspireData(1);
    EXPECT_EQ(store.getInspireLevelByType(1, 1), 3);
    // An activity without boss data gives level 0 and no error.
    EXPECT_EQ(store.getInspireLevelByType(2, 1), 0);

    // The team: only members with soldiers go out and are saved.
    calls.clear();
    game.channel.sent.clear();
    // The member at post 1 has no soldiers, so two of the three are sent.
    store.onTriggerNet320003Req(Value::map({{"members", Value::list({member(1, 0), member(2, 20), member(3, 5)})}}));
    ASSERT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(game.channel.sent.at(0)["obj"]["members"].size(), 2u);
    store.onTriggerNet320003Resp(Value::map({{"rs", 1}}));
    EXPECT_TRUE(calls.empty()) << "a refusal saves nothing";
    // The reply holds only a result and an icon, so the saved team must come from the last
    // request, already without the empty post.
    store.onTriggerNet320003Resp(Value::map({{"rs", 0}, {"icon", 108}}));
    EXPECT_EQ(calls, std::vector<std::string>{
                         R"(Soldier.setWorldBossTeam [{"post":2,"typeid":101,"num":20},{"post":3,"typeid":101,"num":5}])"});

    // The rank reads 0 until an answer brings one.
    EXPECT_EQ(store.getMyRank(), 0);
    store.onTriggerNet320004Resp(Value::map({{"myRank", 7}, {"nowHp", 10}}));
    EXPECT_EQ(store.getMyRank(), 7);

    // A death push before any activity was opened from the list still tells the list.
    journal.clear();
    store.onTriggerNet320005Resp(Value::map({{"isKill", 1}}));
    EXPECT_EQ(journal, (std::vector<std::string>{"proxy_battleactivity_update_listview",
                                                 R"(proxy_worldboss_boss_died:{"isKill":1})"}));
    journal.clear();
    // The result is a refusal, and the event is sent all the same.
    store.onTriggerNet320008Resp(Value::map({{"rs", 2}, {"type", 1}}));
    EXPECT_EQ(journal.size(), 1u) << "the auto switch is told whatever its result";
    store.onTriggerNet320009Resp(Value::map({{"rs", 0}}));
    EXPECT_EQ(journal.back(), "proxy_worldboss_cancel_colddown");
}

}  // namespace
