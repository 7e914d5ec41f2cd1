// The soldier records and the wounded list: merging what the server sends,
// the lists handed out, the soldiers still free for a slot, the full role
// data's order of filling, the logout reset and the module-4 messages.
#include <gtest/gtest.h>

#include <functional>

#include "SoldierFixture.h"
#include "game/const/SoldierDefine.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using Strings = std::vector<std::string>;

class SoldierProxyTest : public modulestest::SoldierFixture {
protected:
    // Keeps the list's own order, so comparing the result checks the sorting as well as the
    // contents.
    Strings types(const Value& list) const {
        Strings out;
        for (const Value& r : list.items())
            out.push_back(std::to_string(r["typeid"].asInt()) + ":" +
                          std::to_string(r["num"].asInt()));
        return out;
    }
};

TEST_F(SoldierProxyTest, AZeroCountStaysKnownButIsNotOwned) {
    // The event name has to be spelled exactly as the store raises it, or the journal would stay
    // empty.
    listen({"proxy_solider_mofidy"});
    soldiers.updateSoldiersList(Value::list({soldier(401, 0), soldier(101, 7)}));
    // The records went in as 401, 101 and come back ordered by type, whatever order the server
    // used.
    EXPECT_EQ(types(soldiers.getTotalSoldierList()), (Strings{"101:7", "401:0"}));
    EXPECT_EQ(types(soldiers.getRealSoldierList()), (Strings{"101:7"}));
    EXPECT_EQ(soldiers.getSoldier(401)["num"], Value(0)) << "the record is there";
    EXPECT_EQ(soldiers.getSoldierCountById(401), 0);
    EXPECT_TRUE(soldiers.getSoldier(999).isNull());
    EXPECT_EQ(soldiers.getSoldierCountById(999), 0);
    EXPECT_EQ(journal.size(), 2u) << "the merge and the follow-up";

    // A newer record of a type replaces the old one whole; other types stay.
    soldiers.updateSoldiersList(Value::list({soldier(401, 3)}));
    EXPECT_EQ(types(soldiers.getRealSoldierList()), (Strings{"101:7", "401:3"}));
    // Since the record objects are shared, a change made through one list shows in the others and
    // in getSoldier().
    EXPECT_TRUE(soldiers.getRealSoldierList()[1].sameStorage(soldiers.getSoldier(401)))
        << "both lists hold the same record objects";
}

TEST_F(SoldierProxyTest, ACountBelowZeroStaysKnownButIsNeitherOwnedNorOfferedAndIsLoggedOnce) {
    setCommand(1000);
    buildings.maxLevels[9] = 15;  // the barracks open every slot
    testsupport::LogCapture log(engine::LogLevel::Warn);
    soldiers.updateSoldiersList(Value::list({soldier(401, 100), soldier(101, -50)}));
    EXPECT_EQ(types(soldiers.getTotalSoldierList()), (Strings{"101:-50", "401:100"}));
    EXPECT_EQ(types(soldiers.getRealSoldierList()), (Strings{"401:100"}));
    EXPECT_EQ(types(soldiers.onShowEveryPosCount(Value::list())), (Strings{"401:100"}))
        << "the slot chooser";
    soldiers.soldierMaxFightChange();
    soldiers.setMaxFighAndWeight();
    EXPECT_EQ(types(soldiers.getMaxFight()), (Strings{"401:100"}));
    EXPECT_EQ(types(soldiers.getMaxWeight()), (Strings{"401:100"}));
    EXPECT_EQ(log.count("soldier 101: a count of -50 is known but not owned"), 1u);
    // The merge, the chooser and the line-ups all meet the record of 101, yet the log holds a
    // single line in total.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SoldierProxyTest, AnEmptyListStillRaisesTwiceAndRecomputesTheRestoreData) {
    setCommand(1000);
    soldiers.updateSoldiersList(Value::list({soldier(401, 500)}));
    soldiers.onSetTeamResp1(Value::map(
        {{"rs", 0},
         {"info", Value::list({Value::map(
                      {{"type", 1}, {"members", Value::list({member(1, 401, 800)})}})})}}));
    // The team asks for 800 soldiers but 500 are owned, so the restore data is cut to 500; the
    // limit of 1000 does not bite yet.
    EXPECT_EQ(soldiers.getCheckData()[0]["num"], Value(500));
    setCommand(300);

    listen({"proxy_solider_mofidy"});
    soldiers.updateSoldiersList(Value::list());
    EXPECT_EQ(journal, (Strings{"proxy_solider_mofidy", "proxy_solider_mofidy"}));
    // Of the 800 wanted, the 500 owned and the new limit of 300, the smallest wins. An empty merge
    // therefore still has work to do and must not return early.
    EXPECT_EQ(soldiers.getCheckData()[0]["num"], Value(300)) << "worked out again";

    journal.clear();
    // A missing soldierList differs from an empty one: the empty list above raised two events, the
    // missing one raises none.
    soldiers.initSyncData(Value::map());
    EXPECT_TRUE(journal.empty()) << "no list given: no merge and no event";
}

TEST_F(SoldierProxyTest, APowerListFromTheServerIsLoggedAndTheRecordKept) {
    testsupport::LogCapture log;
    Value record = soldier(201, 4);
    // soldier() builds records with an empty powerInfo, which logs nothing; a filled one triggers
    // the message.
    record.set("powerInfo", Value::list({Value::map({{"typeid", 1}, {"value", 9}})}));
    soldiers.updateSoldiersList(Value::list({record}));
    EXPECT_EQ(log.count("=====服务端不要发佣兵的powerList了=============="), 1u);
    EXPECT_EQ(soldiers.getSoldierCountById(201), 4);

    // Message 40000 gets its own log line even with rs 0.
    soldiers.syncNetRecv(40000, Value::map({{"rs", 0}}));
    EXPECT_EQ(log.count("========服务端不要再发40000了！！============="), 1u);
}

TEST_F(SoldierProxyTest, TheSoldiersFreeForASlotAreTheOwnedLessTheMembersSortedBySort) {
    // Sort keys of the shipped table: 401 33, 101 30, 201 31, 402 29.
    soldiers.updateSoldiersList(
        Value::list({soldier(401, 100), soldier(101, 50), soldier(201, 20), soldier(402, 5)}));
    struct Case {
        const char* what;
        Value members;
        Strings free;
    };
    // Members are summed per type before they are taken off: 30 + 20 of 101 use up all 50, so the
    // type disappears, while 40 of 401 leave 60. A member with type 0 or count 0 takes nothing.
    // What remains is ordered by the sort key, 29, 30, 31, 33, and not by type.
    const Case cases[] = {
        {"only empty members: every owned type",
         Value::list({member(1, 0, 10), member(2, 101, 0)}),
         {"402:5", "101:50", "201:20", "401:100"}},
        {"no members at all", Value::list(), {"402:5", "101:50", "201:20", "401:100"}},
        {"members holding all of a type omit it",
         Value::list({member(1, 101, 30), member(2, 101, 20), member(3, 401, 40)}),
         {"402:5", "201:20", "401:60"}},
        {"members holding more than owned omit it too",
         Value::list({member(1, 201, 25)}),
         {"402:5", "101:50", "401:100"}},
        {"a type not owned is skipped",
         Value::list({member(1, 305, 25)}),
         {"402:5", "101:50", "201:20", "401:100"}},
    };
    for (const Case& c : cases) {
        const Value free = soldiers.onShowEveryPosCount(c.members);
        EXPECT_EQ(types(free), c.free) << c.what;
        // Guards the index below, since an empty list has no first entry to look at.
        if (!free.empty()) {
            EXPECT_TRUE(free[0].has("sort")) << c.what;
        }
    }
    EXPECT_EQ(soldiers.getSoldierCountById(401), 100) << "the store's records stay untouched";
    // The chooser's entries carry the sort key and reduced counts, so they have to be copies.
    // Writing to the shared records would change the owned numbers everywhere.
    EXPECT_FALSE(soldiers.getSoldier(401).has("sort"));
    EXPECT_TRUE(toasts().empty());

    // Nothing left, and nothing owned: the toast and no list.
    const Value all = Value::list(
        {member(1, 401, 100), member(2, 101, 50), member(3, 201, 20), member(4, 402, 5)});
    // With nothing left the answer is null and not an empty list, so a caller has to test for null
    // before using it.
    EXPECT_TRUE(soldiers.onShowEveryPosCount(all).isNull());
    soldiers.resetAttr();
    EXPECT_TRUE(soldiers.onShowEveryPosCount(Value::list()).isNull());
    // The toast comes once per empty answer, here for all soldiers placed and again for none
    // owned.
    EXPECT_EQ(toasts(), (Strings{"没有可出战的士兵", "没有可出战的士兵"}));
}

TEST_F(SoldierProxyTest, TypesWithoutARowStayOutOfTheLineUpsAndTheChooserWithOneWarning) {
    buildings.maxLevels[9] = 3;  // the barracks opens slots 1 and 2
    setCommand(1000);
    testsupport::LogCapture log(engine::LogLevel::Warn);
    soldiers.updateSoldiersList(
        Value::list({soldier(999001, 100000), soldier(401, 100), soldier(999002, 5)}));
    soldiers.soldierMaxFightChange();
    soldiers.setMaxFighAndWeight();
    // At a limit of 1000 the 100000 soldiers of 999001 would make 100 stacks for two open slots.
    // Without a row they are passed over and 401 still gets its place.
    EXPECT_EQ(types(soldiers.getMaxFight()), (Strings{"401:100"}));
    EXPECT_EQ(types(soldiers.getMaxWeight()), (Strings{"401:100"}));
    EXPECT_EQ(types(soldiers.onShowEveryPosCount(Value::list())), (Strings{"401:100"}));
    // One line covers both unknown types, and it is not repeated when the second line-up and the
    // chooser skip them again.
    EXPECT_EQ(log.count("2 soldier types without a row"), 1u);
    EXPECT_EQ(soldiers.getSoldierCountById(999001), 100000) << "the store keeps the record";
}

TEST_F(SoldierProxyTest, EachWoundedListReplacesTheLastAndAFailedOneEmptiesIt) {
    listen({"bad_soldier_list_update"});
    // The repair costs fill out the record as a wounded entry; the checks below read just the type
    // and the count.
    auto wounded = [](int type, int num) {
        return Value::map(
            {{"typeid", type}, {"num", num}, {"repairCrys", num * 3}, {"repairMoney", num}});
    };
    soldiers.syncNetRecv(
        40001,
        Value::map({{"rs", 0}, {"soldiers", Value::list({wounded(101, 4), wounded(401, 2)})}}));
    soldiers.syncNetRecv(40001,
                         Value::map({{"rs", 0}, {"soldiers", Value::list({wounded(201, 9)})}}));
    // The second message is not merged into the first: a type it does not name is no longer
    // wounded.
    EXPECT_EQ(types(soldiers.getBadSoldiersList()), (Strings{"201:9"})) << "101 and 401 are healed";
    EXPECT_EQ(journal, (Strings{"bad_soldier_list_update:{}", "bad_soldier_list_update:{}"}));

    soldiers.syncNetRecv(40001,
                         Value::map({{"rs", 3}, {"soldiers", Value::list({wounded(301, 1)})}}));
    // A failed reply (rs 3) stores none of its soldiers and also clears the 9 of 201 held before,
    // without telling listeners.
    EXPECT_TRUE(soldiers.getBadSoldiersList().empty());
    EXPECT_EQ(journal.size(), 2u) << "no event for a failed list";

    // The repair reply is the troop screen's to store.
    soldiers.syncNetRecv(40002,
                         Value::map({{"rs", 0}, {"soldiers", Value::list({wounded(301, 1)})}}));
    // A successful 40002 carries a list of the same form, but this store leaves it alone and stays
    // empty.
    EXPECT_TRUE(soldiers.getBadSoldiersList().empty());
}

TEST_F(SoldierProxyTest, TheFullRoleDataFillsEveryPartAndKeepsTypesKnownFromBefore) {
    setCommand(1000);
    // Type 305 is missing from the role data below, which shows that the login merges into the
    // known records instead of starting over.
    soldiers.updateSoldiersList(Value::list({soldier(305, 2)}));
    soldiers.pushRemainTime("someCountdown", 50);
    const Value roleData = Value::map({
        {"soldierList", Value::list({soldier(401, 300), soldier(101, 0)})},
        {"soldiers", Value::list({Value::map({{"typeid", 101}, {"num", 8}})})},
        {"list", Value::list({Value::map(
                     {{"id", 7}, {"type", 1}, {"totalTime", 90}, {"alreadyTime", 30}})})},
        {"infos", Value::list({Value::map({{"key", "a1"}, {"time", 40}})})},
        {"info",
         Value::list({Value::map({{"type", 2}, {"members", Value::list({member(1, 401, 300)})}})})},
    });
    // The keys are easily confused: soldierList holds the soldiers owned, soldiers the wounded,
    // list the team tasks, infos the attacks and info the teams.
    soldiers.initSyncData(roleData);
    EXPECT_EQ(types(soldiers.getTotalSoldierList()), (Strings{"101:0", "305:2", "401:300"}));
    EXPECT_EQ(types(soldiers.getBadSoldiersList()), (Strings{"101:8"}));
    // Old countdowns have to be cleared before the tasks and attacks are read in; clearing
    // afterwards would also wipe the two checked next.
    EXPECT_EQ(soldiers.getRemainTime("someCountdown"), 0) << "the countdowns start afresh";
    // The time left is totalTime less alreadyTime, 90 - 30 = 60, stored under a name ending in the
    // task's id.
    EXPECT_EQ(soldiers.getRemainTime("teamTask7"), 60);
    EXPECT_EQ(soldiers.getRemainTime("teamBeAttactionTaska1"), 40);
    EXPECT_EQ(soldiers.getQueueWorkCount(), 2);
    // Teams are looked up by their type, 2 here, and not by their position in the list.
    EXPECT_EQ(soldiers.onGetTeamInfo().at(2)["members"][0]["num"], Value(300));
    EXPECT_TRUE(toasts().empty()) << "no save toast at login";

    // Logout empties the records, the wounded, the attacks and the teams.
    soldiers.resetAttr();
    EXPECT_TRUE(soldiers.getTotalSoldierList().empty());
    EXPECT_TRUE(soldiers.getBadSoldiersList().empty());
    EXPECT_TRUE(soldiers.getAttactionData().empty());
    EXPECT_TRUE(soldiers.onGetTeamInfo().empty());
}

TEST_F(SoldierProxyTest, TheModelIsTheModelGroupOfTheType) {
    for (int64_t type : {101, 205, 401, 408}) EXPECT_EQ(soldiers.getModelId(type), type);
    // A type the tables lack gives model 0, so callers have to expect a 0.
    EXPECT_EQ(soldiers.getModelId(999), 0);
}

}  // namespace

// A divisor that the role, a team or the tables leave at 0 gives the neutral
// answer every time and one warning the first time, per divisor.
TEST_F(SoldierProxyTest, EachZeroDivisorGivesItsNeutralAnswerAndOneWarning) {
    namespace SD = game::SoldierDefine;
    const Value archer = Value::map({{"typeid", 401}, {"num", 1}});
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<double()> read;
        double neutral;
    };
    // Each row names the divisor as the log prints it, drives it to 0, and gives the answer
    // expected then. With _atkPer the rate is 1 - 2 × 0.5 = 0 and the attack part of 40.8 drops
    // out, leaving 22; with _lifePer the 17 for hit points drops out, leaving 45.8.
    const Case cases[] = {
        // The general rates count twice: -5000 takes the attack rate to -100 %.
        {"_atkPer", [&] { setAttr(SD::POWER_atkRate, -5000); },
         [&] {
             // Marking the values stale inside the read makes the second read compute again
             // instead of returning the cached result.
             soldiers.soldierMaxFightChange();
             soldiers.setMaxFighAndWeight();
             return soldiers.getPosAttr(archer, 1);
         },
         5 + 170 * 0.1},
        {"_lifePer", [&] { setAttr(SD::POWER_hpMaxRate, -5000); },
         [&] {
             soldiers.soldierMaxFightChange();
             soldiers.setMaxFighAndWeight();
             return soldiers.getPosAttr(archer, 1);
         },
         5 + 20 * 0.5 * 4.08},
        {"product", [] {},
         [&] {
             // The task is sent anew on both reads, so the zero product is met twice. Its
             // countdown reads 0 although totalTime is 10.
             soldiers.syncNetRecv(80104,
                                  Value::map({{"rs", 0},
                                              {"taskTeamInfo", Value::map({{"id", 4},
                                                                           {"type", 3},
                                                                           {"totalTime", 10},
                                                                           {"alreadyTime", 0},
                                                                           {"product", 0}})}}));
             return static_cast<double>(soldiers.getRemainTime("teamTask4"));
         },
         0},
        {"command", [&] { setCommand(0); },
         [&] {
             soldiers.soldierMaxFightChange();
             soldiers.setMaxFighAndWeight();
             return static_cast<double>(soldiers.getMaxFight().size());
         },
         0},
    };
    for (const Case& c : cases) {
        // Puts the limit and both rates back before the row's own set-up, so a -5000 from an
        // earlier row cannot zero a second divisor.
        setCommand(100);
        setAttr(SD::POWER_atkRate, 0);
        setAttr(SD::POWER_hpMaxRate, 0);
        soldiers.updateSoldiersList(Value::list({soldier(401, 10)}));
        c.setUp();
        // Capturing starts after the set-up and ends with the row, so the count covers the two
        // reads and nothing else.
        testsupport::LogCapture log(engine::LogLevel::Warn);
        EXPECT_NEAR(c.read(), c.neutral, 1e-9) << c.what;
        // The same answer is expected a second time, while the count below allows one warning for
        // both reads together.
        EXPECT_NEAR(c.read(), c.neutral, 1e-9) << c.what << ", again";
        EXPECT_EQ(log.count(std::string("数值除数为0: ") + c.what), 1u) << c.what;
    }
}
