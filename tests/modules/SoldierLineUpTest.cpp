// The formation slots the barracks opens and the two best line-ups: stacks
// cut at the command limit, the six best kept, placed on the open slots by
// load in slot order and by slot value pair by pair.
#include <gtest/gtest.h>

#include "SoldierFixture.h"
#include "game/const/BuildingTypeConfig.h"

namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// Builds line-ups from owned soldiers and checks which stacks are placed, on which slot and in
// which order. The level set for this building type decides the open slots, the command limit
// decides how large a stack may be, and own() supplies the soldiers. setMaxFighAndWeight then
// fills both line-ups, which stay cached until a merge or soldierMaxFightChange marks them stale.
// A test that changes the limit, the barracks or a hero after a computation therefore goes through
// recompute().
constexpr int BARRACKS = 9;

class SoldierLineUpTest : public modulestest::SoldierFixture {
protected:
    // Sets counts rather than adding to them: a type named again has its record replaced, and
    // types not named keep theirs.
    void own(std::initializer_list<std::pair<int64_t, int64_t>> counts) {
        Value list = Value::list();
        for (auto [type, num] : counts) list.push(soldier(type, num));
        soldiers.updateSoldiersList(list);
    }
    // "slot:type×num" of each placed stack, in the order placed.
    static Strings placed(const Value& lineUp) {
        Strings out;
        for (const Value& s : lineUp.items())
            out.push_back(std::to_string(s["post"].asInt()) + ":" +
                          std::to_string(s["typeid"].asInt()) + "x" +
                          std::to_string(s["num"].asInt()));
        return out;
    }
    // The order matters: the first call marks the cached line-ups stale, and without it the second
    // would hand back the old ones.
    void recompute() {
        soldiers.soldierMaxFightChange();
        soldiers.setMaxFighAndWeight();
    }
};

TEST_F(SoldierLineUpTest, TheBarracksLevelOpensTheSlotsAndNamesTheLock) {
    struct Case {
        int64_t level;
        std::vector<int> open;
    };
    // The levels lie on and beside the thresholds: level 1 opens two slots at once, 3 still has
    // two, 4 opens the third, and 14 stops one slot short of 15.
    for (Case c : {Case{0, {}},
                   {1, {1, 2}},
                   {3, {1, 2}},
                   {4, {1, 2, 3}},
                   {14, {1, 2, 3, 4, 5}},
                   {15, {1, 2, 3, 4, 5, 6}}}) {
        buildings.maxLevels[BARRACKS] = c.level;
        EXPECT_EQ(soldiers.getTroopsOpenPosList(), c.open) << "barracks " << c.level;
    }
    buildings.maxLevels[BARRACKS] = 3;
    const auto locked = soldiers.isTroopsOpen(3);
    EXPECT_FALSE(locked.open);
    // The text names the building and the level that opens slot 3, which is 4, not the current
    // level 3.
    EXPECT_EQ(locked.lockText, "兵营4");
    EXPECT_TRUE(soldiers.isTroopsOpen(2).open);

    struct Opens {
        int type;
        int level;
        int64_t slot;
    };
    // Asks which slot opens exactly at a level. Level 1 opens slots 1 and 2 but answers the first;
    // level 2 opens nothing new and another building type has no slots, so both give -1.
    for (Opens o : {Opens{BARRACKS, 1, 1},
                    {BARRACKS, 4, 3},
                    {BARRACKS, 15, 6},
                    {BARRACKS, 2, -1},
                    {8, 1, -1}})
        EXPECT_EQ(soldiers.getOpenPos(o.type, o.level), o.slot) << o.type << "/" << o.level;
}

TEST_F(SoldierLineUpTest, StacksAreCutAtTheCommandLimit) {
    buildings.maxLevels[BARRACKS] = 15;
    setCommand(10000);
    struct Case {
        int64_t owned;
        Strings lineUp;
    };
    // 25000 at a limit of 10000 splits into 10000, 10000 and a rest of 5000. An exact multiple
    // leaves no empty third stack.
    for (const Case& c : {Case{25000, {"1:401x10000", "2:401x10000", "3:401x5000"}},
                          Case{20000, {"1:401x10000", "2:401x10000"}}, Case{7, {"1:401x7"}}}) {
        own({{401, c.owned}});
        soldiers.setMaxFighAndWeight();
        EXPECT_EQ(placed(soldiers.getMaxWeight()), c.lineUp) << c.owned;
        EXPECT_EQ(soldiers.getMaxFight().size(), c.lineUp.size()) << c.owned;
    }
}

TEST_F(SoldierLineUpTest, ASeventhStackEqualToTheSixthIsRefused) {
    buildings.maxLevels[BARRACKS] = 15;
    setCommand(10000);
    // 101 and 401 both carry 350 a soldier: seven stacks of one load total,
    // 101's offered first.
    own({{401, 60000}, {101, 10000}});
    // Six stacks of 401 and one of 101 each carry 10000 × 350 = 3500000, so the load alone cannot
    // tell them apart.
    soldiers.setMaxFighAndWeight();
    // The sixth stack of 401 is the one left out: with six already kept, a later stack has to beat
    // the weakest, and a tie does not.
    EXPECT_EQ(placed(soldiers.getMaxWeight()),
              (Strings{"1:101x10000", "2:401x10000", "3:401x10000", "4:401x10000", "5:401x10000",
                       "6:401x10000"}));
}

TEST_F(SoldierLineUpTest, LoadFillsTheSlotsInOrderAndFightTakesTheBestPairFirst) {
    buildings.maxLevels[BARRACKS] = 3;
    setCommand(1000);
    // Loads 190000, 35000, 17500; fight 27030, 6280, 2250.
    own({{402, 100}, {401, 100}, {101, 50}});
    soldiers.setMaxFighAndWeight();
    // Two slots are open for three stacks, so the 50 soldiers of 101, lowest in both load and
    // fight, stay out.
    EXPECT_EQ(placed(soldiers.getMaxWeight()), (Strings{"1:402x100", "2:401x100"}));
    EXPECT_EQ(placed(soldiers.getMaxFight()), (Strings{"1:402x100", "2:401x100"}));

    // A hero on slot 2 only raises that slot: the first pick goes there.
    Value attrs = Value::list();
    // Only the fourth entry, attack, is set. For one soldier it adds 1 × 0.5 × 4.08 = 2.04 to the
    // slot's value.
    for (int base : {0, 0, 0, 100, 0, 0}) attrs.push(Value::map({{"base", base}}));
    heroes.onSlot = Value::map({{"2", Value::map({{"attrs", attrs}})}});
    recompute();
    // The strongest stack on the raised slot is the best pair, so slot 2 is placed first and 401
    // gets what is left.
    EXPECT_EQ(placed(soldiers.getMaxFight()), (Strings{"2:402x100", "1:401x100"}));
    EXPECT_EQ(placed(soldiers.getMaxWeight()), (Strings{"1:402x100", "2:401x100"}))
        << "the load line-up still fills slot 1 first";
}

TEST_F(SoldierLineUpTest, TheLineUpsStayTheSameObjectsUntilMarkedStale) {
    buildings.maxLevels[BARRACKS] = 1;
    setCommand(100);
    own({{401, 50}});
    soldiers.setMaxFighAndWeight();
    const Value fight = soldiers.getMaxFight();
    const Value weight = soldiers.getMaxWeight();
    soldiers.setMaxFighAndWeight();
    // sameStorage compares object identity, not content: a rebuilt line-up with equal stacks would
    // fail here.
    EXPECT_TRUE(fight.sameStorage(soldiers.getMaxFight()));
    EXPECT_TRUE(weight.sameStorage(soldiers.getMaxWeight()));
    EXPECT_TRUE(fight[0].sameStorage(soldiers.getMaxFight()[0]));

    setCommand(10);  // not stale yet: the cached line-ups stand
    soldiers.setMaxFighAndWeight();
    EXPECT_EQ(placed(soldiers.getMaxFight()), (Strings{"1:401x50"}));
    recompute();
    EXPECT_FALSE(fight.sameStorage(soldiers.getMaxFight()));
    // The 50 soldiers now cut into five stacks of 10, but barracks level 1 has two slots, so 20
    // soldiers are placed. Equal values fill the lower slot first.
    EXPECT_EQ(placed(soldiers.getMaxFight()), (Strings{"1:401x10", "2:401x10"}));
}

TEST_F(SoldierLineUpTest, NoCommandNoSlotOrNoSoldierGivesEmptyLineUps) {
    buildings.maxLevels[BARRACKS] = 15;
    own({{401, 500}});
    // A negative limit is treated like 0: no stack can be cut, yet the values per soldier are
    // still computed.
    for (int64_t limit : {0, -5}) {
        setCommand(limit);
        recompute();
        EXPECT_TRUE(soldiers.getMaxFight().empty()) << limit;
        EXPECT_TRUE(soldiers.getMaxWeight().empty()) << limit;
        EXPECT_NEAR(soldiers.getOneSoldierFightById(401), 62.8, 1e-9)
            << "the values are still known";
    }
    setCommand(100);
    buildings.maxLevels[BARRACKS] = 0;
    recompute();
    EXPECT_TRUE(soldiers.getMaxFight().empty());
    EXPECT_TRUE(soldiers.getMaxWeight().empty());
    buildings.maxLevels[BARRACKS] = 15;
    // The zero count replaces the 500, so this time the slots and the limit are there and the
    // soldiers are missing.
    own({{401, 0}});
    recompute();
    EXPECT_TRUE(soldiers.getMaxFight().empty());
}

}  // namespace
