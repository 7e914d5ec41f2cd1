// The quest store: the main line's groups and the toolbar's quest, the daily
// list's merge, status and order, the activity list and its tier, the
// exploit value, boxes and grid, the quest dot, the daily reset, logout and
// refused replies, over the shipped quest tables.
#include "game/proxy/TaskProxy.h"

#include <gtest/gtest.h>

#include "CityRecords.h"
#include "PlayerDataFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
namespace PlayerPowerDefine = game::PlayerPowerDefine;
using game::TaskProxy;

// The accept field is written as 0 here; daily() overwrites it for quests that can be accepted.
Value quest(int64_t table, int64_t typeId, int64_t state, int64_t num = 0) {
    return Value::map({{"tableType", table}, {"typeId", typeId}, {"num", num}, {"state", state}, {"accept", 0}});
}

Value daily(int64_t typeId, int64_t accept, int64_t state, int64_t num = 0) {
    Value record = quest(TaskProxy::DAILY, typeId, state, num);
    record.set("accept", accept);
    return record;
}

// An exploit's progress is its finishTimes, so the state stays 0 even for a finished one.
Value exploit(int64_t typeId, int64_t finishTimes) {
    Value record = quest(TaskProxy::EXPLOIT, typeId, 0);
    record.set("finishTimes", finishTimes);
    return record;
}

std::vector<int64_t> ids(const Value& records) {
    std::vector<int64_t> out;
    for (const Value& r : records.items()) out.push_back(r["typeId"].asInt());
    return out;
}

// Reads the type number of each group title, in the order the store gives them.
std::vector<int64_t> titles(const Value& groups) {
    std::vector<int64_t> out;
    for (const Value& t : groups.items()) out.push_back(t["tasktype"].asInt());
    return out;
}

// Drives the store through its logins and replies as the server would, with the real role and dot
// proxies beside it, so level, activity points and the quest dot are the actual ones and not
// stubs.
class TaskProxyTest : public modulestest::PlayerDataFixture {
protected:
    // The role gets its level and activity points before the store gets its quests. A missing
    // quest list is sent as an empty one, and the journal is cleared so that a test sees only the
    // events raised after the login.
    void loginAt(int64_t level, Value taskList = Value::map(), int64_t active = 0) {
        role.initSyncData(Value::map({{"actorInfo", entrytest::actorRecord("赵云", {{PlayerPowerDefine::POWER_level, level},
                                                                                  {PlayerPowerDefine::POWER_active, active}})}}));
        if (!taskList.has("taskInfos")) taskList.set("taskInfos", Value::list());
        store.initSyncData(Value::map({{"taskList", taskList}}));
        journal.clear();
    }
    // A successful answer to command 190001; the table number tells the store which of its lists
    // the records belong to.
    void claimReply(int64_t table, Value records, int64_t count = 0) {
        store.onTriggerNet190001Resp(
            Value::map({{"rs", 0}, {"tableType", table}, {"dayliynum", count}, {"taskInfos", records}}));
    }
    // A successful answer to command 190002. The tests use type 1 for accepting, 2 for giving up
    // and 4 for a list; the count is the number of finished daily quests.
    void dailyReply(int64_t type, Value records, int64_t count = 0) {
        store.onTriggerNet190002Resp(Value::map({{"rs", 0}, {"type", type}, {"dayliynum", count}, {"taskInfos", records}}));
    }
    int64_t questDot() const { return dots.getRedPointInfos()[2].num; }  // slot 3

    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::RedPointProxy& dots = add(engine::make<game::RedPointProxy>());
    TaskProxy& store = add(engine::make<TaskProxy>());
};

TEST_F(TaskProxyTest, TheMainLineKeepsOpenQuestsInTheirGroupsClaimableFirst) {
    // Rows 1 to 16 are the main line (type 1), 101 to 103 the city's (2), 201 to 203 the army's (3).
    struct Case {
        const char* what;
        Value records;
        // The list runs through all groups one after the other, while the titles hold one type for
        // each group that has a quest. In the first case 8 and 9 are claimable and come before the
        // open 2, though 9 was sent first and 8 last.
        std::vector<int64_t> list, titles;
    } cases[] = {
        {"a claimed quest leaves, its successor follows the claimable ones",
         Value::list({quest(1, 9, 1), quest(1, 1, 3), quest(1, 2, 0), quest(1, 8, 1)}), {8, 9, 2}, {1}},
        {"claimable in the main line and the army's: the army's group comes second",
         Value::list({quest(1, 101, 0), quest(1, 201, 1), quest(1, 2, 1)}), {2, 201, 101}, {1, 3, 2}},
        {"claimable only in the main line and the city's: the groups in their order",
         Value::list({quest(1, 201, 0), quest(1, 101, 1), quest(1, 2, 1)}), {2, 101, 201}, {1, 2, 3}},
        {"a type without a quest has no group and no title",
         Value::list({quest(1, 202, 0), quest(1, 3, 0)}), {3, 202}, {1, 3}},
        {"records of other tables, other states and unknown rows are left out",
         Value::list({quest(2, 131, 1), quest(1, 4, 2), quest(1, 9999, 1), quest(1, 5, 0)}), {5}, {1}},
    };
    // The store is the same in all cases, so a quest left over from the case before would show up
    // in the next one's list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loginAt(10);
        claimReply(TaskProxy::MAIN, c.records);
        EXPECT_EQ(ids(store.getMainTaskList()), c.list);
        EXPECT_EQ(titles(store.getGroupTitles()), c.titles);
        // Stops the test on a wrong number of groups, since the loop below reads the groups by the
        // index of their titles.
        ASSERT_EQ(store.getMainGroups().size(), c.titles.size());
        for (std::size_t g = 0; g < c.titles.size(); ++g) {
            for (const Value& record : store.getMainGroups().at(g).items())
                EXPECT_EQ(record["tasktype"].asInt(), c.titles[g]) << record["typeId"].asInt();
        }
    }
}

// Three candidates are sent: 9 is open, 201 is claimable but the army's, and 2 is claimable. Quest
// 2 wins by its show order, and it carries its table row under conf, from which the toolbar's name
// and jump target are read.
TEST_F(TaskProxyTest, TheToolbarFollowsTheMainLineQuestOfLowestShowOrder) {
    loginAt(10, Value::map({{"taskInfos", Value::list({quest(1, 9, 0), quest(1, 201, 1), quest(1, 2, 1)})}}));
    const Value current = store.getMainTaskListType1();
    EXPECT_EQ(current["typeId"].asInt(), 2) << "claimable or not, the lowest show order";
    EXPECT_EQ(current["conf"]["name"].asText(), "官邸达到3级");
    EXPECT_EQ(current["conf"]["jumpmodule"].asText(), "MainSceneModule1");

    // A main-line reply is the whole list, not a change to it: 9 and 2 from the login are gone,
    // and with only city and army quests left the result is a null value.
    claimReply(TaskProxy::MAIN, Value::list({quest(1, 101, 0), quest(1, 201, 0)}));
    EXPECT_TRUE(store.getMainTaskListType1().isNull());
}

// The number of records decides how they are taken. Three records change the stored five: 142 gets
// its progress of 2, 131 leaves with state 3 and 181 joins. Five records replace the list, so 153,
// 164 and 175 vanish although nothing claimed them.
TEST_F(TaskProxyTest, DailyRecordsMergeBelowFiveAndReplaceTheListAtFive) {
    const Value stored = Value::list({daily(131, 0, 0), daily(142, 0, 0), daily(153, 0, 0), daily(164, 0, 0), daily(175, 0, 0)});
    struct Case {
        const char* what;
        Value records;
        std::vector<int64_t> list;  // by star, then as stored
        int64_t num142;
    } cases[] = {
        {"progress replaces its quest, a claimed one leaves and a new one is appended",
         Value::list({daily(142, 0, 0, 2), daily(131, 0, 3), daily(181, 0, 0)}), {175, 164, 153, 142, 181}, 2},
        {"a record without progress replaces its quest instead of standing twice",
         Value::list({daily(142, 0, 0, 0), daily(153, 0, 0)}), {175, 164, 153, 142, 131}, 0},
        {"five records are the whole list",
         Value::list({daily(131, 0, 0), daily(142, 0, 0, 1), daily(143, 0, 0), daily(144, 0, 0), daily(145, 0, 0)}),
         {145, 144, 143, 142, 131}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The login sends five records and so resets the list whatever the last case left. Each
        // case gets its own clone, which keeps the store's work on the records away from the
        // shared ones.
        loginAt(10, Value::map({{"taskInfos", stored.clone()}}));
        // This second sync is the one under test; it goes through the same entry as a login but
        // meets a list that is already filled.
        store.initSyncData(Value::map({{"taskList", Value::map({{"taskInfos", c.records}})}}));
        EXPECT_EQ(ids(store.getDailyTaskList()), c.list);
        for (const Value& r : store.getDailyTaskList().items()) {
            // Progress is compared for 142 alone; the list check above has already shown whether
            // it is there, and just once.
            if (r["typeId"].asInt() == 142) {
                EXPECT_EQ(r["num"].asInt(), c.num142);
            }
        }
    }
}

// The status is 1 for an accepted quest still open, 2 for one that is done and 0 when none is
// accepted. An accepted quest also leads the list: 143 stands before 155, which has more stars.
TEST_F(TaskProxyTest, TheDailyStatusFollowsTheAcceptedQuestAndRestartsAfterAnOperation) {
    loginAt(10);
    // An empty list at login leaves the status without a value, unlike the empty list reply in the
    // last case, which sets it to 0.
    EXPECT_FALSE(store.getDailyStatus().has_value()) << "nothing before a list";
    struct Case {
        const char* what;
        Value records;
        int64_t status;
        std::vector<int64_t> list;
    } cases[] = {
        {"accepted and open", Value::list({daily(131, 0, 0), daily(143, 1, 0), daily(155, 0, 0)}), 1, {143, 155, 131}},
        {"accepted and done", Value::list({daily(131, 0, 0), daily(143, 1, 1), daily(155, 0, 0)}), 2, {143, 155, 131}},
        {"nothing accepted or begun", Value::list({daily(131, 0, 0), daily(155, 0, 0)}), 0, {155, 131}},
        {"an empty list", Value::list(), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dailyReply(4, c.records);
        EXPECT_EQ(store.getDailyStatus(), c.status);
        EXPECT_EQ(ids(store.getDailyTaskList()), c.list);
    }
    // A done quest sets 2, which an accepted reply starts again from 0.
    dailyReply(4, Value::list({daily(131, 1, 1)}));
    ASSERT_EQ(store.getDailyStatus(), 2);
    // The status does not merely rise: the same quest, now accepted with state 0, brings it from 2
    // back to 1.
    dailyReply(1, Value::list({daily(131, 1, 0)}));
    EXPECT_EQ(store.getDailyStatus(), 1);
}

// The login leaves a count of 1 and, through the accepted and done 131, a status of 2. The empty
// replies bring a count of 3, so a store that took the count before looking at the records would
// fail here.
TEST_F(TaskProxyTest, AcceptingOrGivingUpWithoutAQuestChangesNothing) {
    loginAt(10, Value::map({{"dayliynum", 1}, {"taskInfos", Value::list({daily(131, 1, 1), daily(142, 0, 0)})}}));
    listen({game::AppEvent::PROXY_TASK_INFO_UPDATE});
    for (int64_t type : {1, 2}) {
        SCOPED_TRACE(type);
        dailyReply(type, Value::list(), 3);
        EXPECT_EQ(store.getDailyFinishNumber(), 1);
        EXPECT_EQ(store.getDailyStatus(), 2);
        EXPECT_EQ(ids(store.getDailyTaskList()), (std::vector<int64_t>{131, 142}));
    }
    // Nothing changed, so the screens must not be told to redraw either.
    EXPECT_TRUE(journal.empty());
    // Accepting replaces the one quest it names, which comes first by its star.
    dailyReply(1, Value::list({daily(142, 1, 0)}), 1);
    // Both quests are accepted now, so the stars decide: 142 has two and 131 has one. That 131 is
    // still listed shows that an accept reply does not replace the whole list.
    EXPECT_EQ(ids(store.getDailyTaskList()), (std::vector<int64_t>{142, 131}));
    EXPECT_EQ(store.getDailyTaskList()[0]["accept"].asInt(), 1);
}

TEST_F(TaskProxyTest, TheActivityListPutsOpenQuestsByProgressThenDoneThenLockedAndTheTierOnlyRises) {
    // At level 10: 203 opens at 18, 204 at 35, 206 at 15, 209 at 10.
    loginAt(10, Value::map({{"dayActivityId", 3},
                            {"taskInfos", Value::list({quest(3, 204, 0), quest(3, 207, 2), quest(3, 202, 0, 1),
                                                       quest(3, 203, 0), quest(3, 201, 0, 3), quest(3, 206, 0),
                                                       quest(3, 209, 0, 12), quest(3, 210, 1)})}}));
    // The open quests come first by percentage: 209, 201, 202. Then come 207 and 210, whose states
    // are 2 and 1, and last the ones above level 10 by the level that opens them: 206 at 15, 203
    // at 18, 204 at 35.
    EXPECT_EQ(ids(store.getActiveTaskList()), (std::vector<int64_t>{209, 201, 202, 207, 210, 206, 203, 204}));
    const Value first = store.getActiveTaskList()[1];
    // Progress 3 gives 30 percent, so this quest needs 10.
    EXPECT_DOUBLE_EQ(first["per"].asReal(), 30.0);
    EXPECT_DOUBLE_EQ(store.getActiveTaskList()[0]["per"].asReal(), 100.0);
    EXPECT_FALSE(store.getActiveTaskList()[5]["isOpen"].asBool(true));
    EXPECT_EQ(store.getActiveTaskList()[5]["opencond"].asInt(), 15);
    EXPECT_EQ(store.getActiveID(), 3);

    // The reply is not refused as a whole: its tier 2 is dropped because 3 is already reached, but
    // its hasGetMaxId is taken and its single record replaces the eight.
    store.onTriggerNet190003Resp(Value::map({{"rs", 0}, {"dayActivityId", 2}, {"hasGetMaxId", 2}, {"taskInfos", Value::list({quest(3, 201, 1)})}}));
    EXPECT_EQ(store.getActiveID(), 3) << "a lower tier is ignored";
    EXPECT_EQ(store.getActiveMaxID(), 2);
    EXPECT_EQ(ids(store.getActiveTaskList()), std::vector<int64_t>{201});
}

// The cases sit on both sides of a need: 19 and 20 points for tier 1, 59 and 60 for tier 3.
// Reaching the need exactly is enough. Tier 6 has nothing to claim even with 500 points.
TEST_F(TaskProxyTest, TheActiveStateComparesThePointsWithTheCurrentTier) {
    struct Case {
        int64_t tier, points;
        bool claimable;
    } cases[] = {{1, 19, false}, {1, 20, true}, {3, 60, true}, {3, 59, false}, {6, 500, false}};
    for (const Case& c : cases) {
        // Packs both numbers into one trace value: tier 3 with 60 points is shown as 3060.
        SCOPED_TRACE(c.tier * 1000 + c.points);
        // The points travel with the role's data, not with the quest list, so the state joins
        // values from two proxies.
        loginAt(10, Value::map({{"dayActivityId", c.tier}, {"taskInfos", Value::list({quest(3, 201, 0)})}}), c.points);
        EXPECT_EQ(store.getActiveState(), c.claimable);
    }
}

// At level 1 the two finished exploits are worth 15 together, which is not yet enough for a box.
TEST_F(TaskProxyTest, ExploitsGiveTheirValueOpenBoxesAndAGridOfThree) {
    loginAt(1, Value::map({{"taskInfos", Value::list({exploit(3, 1), exploit(21, 1)})}}));
    EXPECT_EQ(store.getExploitValue(), 15);
    EXPECT_EQ(store.getCont2(), 0);

    const Value grid = store.getItemsData();
    // Ten lines of three and a last line with one row make 31 exploits.
    ASSERT_EQ(grid.size(), 11u);
    EXPECT_EQ(grid[10].size(), 1u);
    // Flattens the lines so that the order can be checked across their borders.
    std::vector<int64_t> order;
    for (const Value& line : grid.items())
        for (const Value& row : line.items()) order.push_back(row["ID"].asInt());
    // Unlocked by sort, the finished ones (3, 21) after them; then the locked by level.
    const std::vector<int64_t> head = {22, 23, 24, 25, 28, 29, 1, 4, 11, 14, 5, 12, 2, 13, 3, 21};
    // The first 16 rows are those open at level 1: 14 unfinished ones, then the finished 3 and 21.
    // The locked rows start at index 16.
    EXPECT_EQ(std::vector<int64_t>(order.begin(), order.begin() + 16), head);
    EXPECT_EQ(order[16], 6) << "the first locked one opens at 10";
    EXPECT_EQ(order.back(), 27) << "the last opens at 40";

    // Value 30 opens box 1; once it is recorded there is nothing to open.
    store.onTriggerNet190000Resp(Value::map({{"rs", 0}, {"taskInfos", Value::list({exploit(4, 1)})}}));
    // Unlike a main-line reply, this one adds to what is stored: 15 from the login and 15 for
    // exploit 4 make 30, and three records are held in the end.
    EXPECT_EQ(store.getExploitValue(), 30);
    EXPECT_EQ(store.getCont2(), 1);
    // Recording box 1 as taken is enough to bring the result back to 0; the value of 30 stays as
    // it is.
    store.addExploitHasget(1);
    EXPECT_EQ(store.getCont2(), 0);
    EXPECT_EQ(store.getExploitTaskList().size(), 3u) << "one record a quest";
}

// The daily quest 131 is claimable too but does not count, so the login gives two main quests plus
// one for the exploit tab.
TEST_F(TaskProxyTest, TheQuestDotCountsClaimableMainQuestsAndBoxesWithTheFirstOpenOne) {
    loginAt(1, Value::map({{"taskInfos", Value::list({quest(1, 2, 1), quest(1, 101, 1), quest(2, 131, 1)})}}));
    EXPECT_EQ(questDot(), 3) << "two claimable main quests and the unopened exploit tab";
    // Once the exploit tab counts as opened its share falls away, but the dot has to be recounted
    // by the call below before it shows 2.
    dots.setTaskInit(true);
    store.updateRedPoint();
    EXPECT_EQ(questDot(), 2);
    // No recount is asked for here: the reply itself must update the dot, which goes from 2 to 3
    // for the box.
    store.onTriggerNet190000Resp(Value::map({{"rs", 0}, {"taskInfos", Value::list({exploit(2, 1), exploit(3, 1)})}}));
    EXPECT_EQ(questDot(), 3) << "value 25 opens the first box";
}

// Every value that a day should clear starts out different from 0 or empty: three activity quests
// in different states, a finished exploit, a taken box, a count of 4 and 70 activity points.
TEST_F(TaskProxyTest, TheDailyResetClearsTheDaysProgressAndKeepsTheLines) {
    loginAt(10,
            Value::map({{"dayliynum", 4}, {"dayActivityId", 3}, {"hasGetMaxId", 2}, {"exploitHasget", Value::list({1})},
                        {"taskInfos", Value::list({quest(3, 201, 2, 10), quest(3, 202, 1, 5), quest(3, 207, 0, 1),
                                                   exploit(3, 1), quest(1, 2, 1), daily(131, 1, 0)})}}),
            70);
    listen({game::AppEvent::PROXY_TASK_INFO_UPDATE});
    store.resetCountSyncData();
    for (const Value& record : store.getActiveTaskList().items()) {
        EXPECT_EQ(record["state"].asInt(), 0) << record["typeId"].asInt();
        EXPECT_EQ(record["num"].asInt(), 0) << record["typeId"].asInt();
    }
    EXPECT_EQ(store.getActiveMaxID(), 0);
    EXPECT_EQ(store.getDailyFinishNumber(), 0);
    EXPECT_EQ(store.getExploitValue(), 0);
    EXPECT_TRUE(store.getExploitHasget().empty());
    // The grid is dropped together with the exploits it was made from, so the result is null and
    // not an empty list.
    EXPECT_TRUE(store.getItemsData().isNull());
    // The points belong to the role proxy, so the store's reset has to reach beyond its own data.
    EXPECT_EQ(role.getRoleAttrValue(PlayerPowerDefine::POWER_active), 0);
    // From here on the survivors are checked: the tier, the main line and the accepted daily
    // quest.
    EXPECT_EQ(store.getActiveID(), 3);
    EXPECT_EQ(ids(store.getMainTaskList()), std::vector<int64_t>{2});
    EXPECT_EQ(store.getDailyStatus(), 1);
    // One event for the whole reset, not one for each list that was cleared.
    EXPECT_EQ(journal.size(), 1u);

    // A stronger reset than the daily one: it empties the quest lists too.
    store.resetAttr();
    EXPECT_TRUE(store.getMainTaskList().empty());
    EXPECT_TRUE(store.getDailyTaskList().empty());
    EXPECT_TRUE(store.getActiveTaskList().empty());
    EXPECT_EQ(store.getActiveID(), 3) << "the tier waits for the next login";
}

TEST_F(TaskProxyTest, ARefusedReplyChangesNothingAndRaisesNothing) {
    loginAt(10, Value::map({{"dayliynum", 2}, {"taskInfos", Value::list({quest(1, 2, 1), daily(131, 1, 0), quest(3, 201, 0)})}}));
    listen({game::AppEvent::PROXY_TASK_INFO_UPDATE});
    // State 3 marks the three quests of the login as claimed, so a reply that was applied by
    // mistake would empty one of the lists checked below.
    const Value claimed = Value::list({quest(1, 2, 3), quest(2, 131, 3), quest(3, 201, 3)});
    struct Case {
        int64_t cmd;
        Value reply;
        bool logged;
    } cases[] = {
        {190000, Value::map({{"rs", -1}, {"taskInfos", claimed}}), false},
        {190001, Value::map({{"rs", -2}, {"tableType", 1}, {"taskInfos", claimed}}), true},
        {190001, Value::map({{"rs", 0}, {"tableType", 1}}), true},
        {190002, Value::map({{"rs", -3}, {"type", 4}, {"taskInfos", claimed}}), true},
        {190003, Value::map({{"rs", -4}, {"dayActivityId", 5}, {"taskInfos", claimed}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        testsupport::LogCapture log;
        // Goes in by the command number, so the choice of the handler is tested along with the
        // refusal.
        store.syncNetRecv(c.cmd, c.reply);
        EXPECT_EQ(ids(store.getMainTaskList()), std::vector<int64_t>{2});
        EXPECT_EQ(ids(store.getDailyTaskList()), std::vector<int64_t>{131});
        EXPECT_EQ(ids(store.getActiveTaskList()), std::vector<int64_t>{201});
        // The login named no tier and the store holds 1; the last case offers 5, which must not
        // get through.
        EXPECT_EQ(store.getActiveID(), 1);
        EXPECT_EQ(store.getDailyFinishNumber(), 2);
        EXPECT_EQ(log.contains(engine::LogLevel::Info, std::to_string(c.cmd)), c.logged);
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskProxyTest, RequestsCarryTheirRecords) {
    // The record holds five fields, but the request takes only the table and the quest's number,
    // as the text compared below shows.
    store.onTriggerNet190001Req(quest(1, 2, 1));
    store.onTriggerNet190002Req(Value::map({{"type", 4}, {"typeId", 0}}));
    store.onTriggerNet190003Req();
    store.onTriggerNet190004Req(6);
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{190001, 190002, 190003, 190004}));
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(), R"({"tableType":1,"typeId":2})");
    // The bare number given to the request goes out under the key id.
    EXPECT_EQ(game.channel.sent[3]["obj"]["id"].asInt(), 6);
}

}  // namespace
