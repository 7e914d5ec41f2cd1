// A soldier type's attributes, one soldier's fight value and load, and a
// slot's value with its hero and counsellor, on the shipped soldier rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SoldierFixture.h"
#include "game/const/SoldierDefine.h"

namespace {

using engine::Value;
namespace SD = game::SoldierDefine;

// Checks the numbers the troops' store works out for a soldier type, for one record and for a
// slot. Attributes start from the shipped rows, take the player's bonuses, ordnance and formations
// on top, and are then weighed into one fight value and a load. Computing writes the values onto
// the record object itself and keeps the last fight and load per type in a table, which the slot
// value reads. That is why a slot is worth 0 until setMaxFighAndWeight has run once with the type
// owned.
class SoldierFightTest : public modulestest::SoldierFixture {
protected:
    // Two formation rows for archers (type 4): one for the first grade, one
    // for grades the archers of 401 are not; they stand in front of the
    // shipped formation rows.
    void shipFormations() {
        const auto overlay = temp.path() / "formations";
        std::filesystem::create_directories(overlay / "excelConfig");
        std::ofstream(overlay / "excelConfig" / "FormationLvConfig.json")
            << R"({"columns": ["ID", "FormationID", "lv", "ArmKinds", "ArmGrada", "property"],
                  "rows": [[1, 1, 101, 1, 4, "[1]", "[[1,40],[3,2],[6,99]]"],
                           [2, 2, 102, 2, 4, "[2,3]", "[[1,500],[3,500]]"]]})";
        // The overlay goes ahead of the shipped directory, so its FormationLvConfig.json is found
        // first; the other tables still come from the shipped files.
        files.addSearchPath(overlay.string(), true);
    }
    // Merges the record but computes nothing yet. The returned handle shares storage with the
    // stored record, so the values show up on it once setMaxFighAndWeight runs.
    Value computed(int64_t type, int64_t num = 1) {
        const Value record = soldier(type, num);
        soldiers.updateSoldiersList(Value::list({record}));
        return record;
    }
};

TEST_F(SoldierFightTest, FightAndLoadOfOneSoldierOfTheShippedRows) {
    struct Case {
        const char* what;
        int64_t type;
        int attr;  // a player attribute set to `value`, 0 none
        int64_t value;
        double fight;
        int64_t load;
        int64_t hp;  // list positions 1 and 2
    };
    // For 401 the fight is 500 / 100 + 20 × 0.5 × 4.08 + 170 × 0.1 = 5 + 40.8 + 17 = 62.8. Rates
    // are in ten-thousandths: 1000 on the archer rate gives 170 × 1.1 = 187, the general rate
    // counted twice gives 170 × 1.2 = 204, and 5000 on the load gives 350 × 1.5 = 525.
    const Case cases[] = {
        {"archer 401, no bonus", 401, 0, 0, 500.0 / 100 + 20 * 0.5 * 4.08 + 170 * 0.1, 350, 170},
        {"archer 402, no bonus", 402, 0, 0, 10 + 193.8 + 66.5, 1900, 665},
        // The general hit-point rate counts twice: 2000 in all.
        {"general hit-point rate 1000", 401, SD::POWER_hpMaxRate, 1000, 5 + 40.8 + 204 * 0.1, 350,
         204},
        {"archer hit-point rate 1000", 401, SD::POWER_archerHpMax, 1000, 5 + 40.8 + 187 * 0.1, 350,
         187},
        {"cavalry rate leaves archers alone", 401, SD::POWER_cavalryHpMax, 1000, 62.8, 350, 170},
        {"load rate 5000", 401, SD::POWER_loadRate, 5000, 62.8, 525, 170},
    };
    for (const Case& c : cases) {
        if (c.attr) setAttr(c.attr, c.value);
        const Value record = soldier(c.type, 1);
        const game::SoldierAccess::FightAndWeight values = soldiers.getFightAndWeightByItem(record);
        EXPECT_NEAR(values.fight, c.fight, 1e-9) << c.what;
        EXPECT_EQ(values.weight, c.load) << c.what;
        EXPECT_EQ(values.exterLen, 0) << c.what;
        // The call above wrote powerList and hp onto the record it was given, although it returns
        // only the summary.
        const Value list = record["powerList"];
        ASSERT_EQ(list.size(), 29u) << c.what;
        EXPECT_EQ(list[0].asInt(), c.hp) << c.what;
        EXPECT_EQ(list[1].asInt(), c.hp) << c.what;
        EXPECT_EQ(record["hp"].asInt(), c.hp) << c.what;
        // The role store is shared by the cases, so a bonus left set would leak into the next
        // row's numbers.
        if (c.attr) setAttr(c.attr, 0);
    }
    const Value archer = soldiers.getPowerListValue(401);
    EXPECT_EQ(archer[2], Value(20));
    EXPECT_EQ(archer[5], Value(500));
    EXPECT_EQ(archer[20], Value(350));
}

TEST_F(SoldierFightTest, PiercingAndOrdnanceEnterThroughTheirOwnParts) {
    // The outer key is the arm kind, 4 for archers. The 5000 lifts attack from 20 to 30, worth
    // 61.2; exterLen comes in as a separate 5, so the total is 5 + 5 + 61.2 + 17 = 88.2.
    parts.typePowers = Value::map({{"4", Value::map({{"8", 30}, {"9", 20}, {"12", 5000}})}});
    const Value record = soldier(401, 1);
    const auto values = soldiers.getFightAndWeightByItem(record);
    EXPECT_NEAR(values.exterLen, 5, 1e-9);
    EXPECT_NEAR(values.fight, 5 + 5 + 30 * 0.5 * 4.08 + 17, 1e-9) << "attack 20 at +50 %";
}

TEST_F(SoldierFightTest, OnlyAFormationOfTheKindAndGradeCountsAndTheFlagLeavesItOut) {
    shipFormations();
    heroes.formations = Value::map({{"101", 1}, {"102", 2}});
    const Value with = soldiers.getPowerListValue(401);
    // Attribute n sits at position n - 1: the pair [1,40] raises position 0 from 170 to 210, and
    // [3,2] raises position 2 from 20 to 22.
    EXPECT_EQ(with[0], Value(210)) << "170 + 40; the grade-2 row adds nothing";
    EXPECT_EQ(with[2], Value(22));
    EXPECT_EQ(with[5], Value(500)) << "attributes other than 1 and 3 add nothing";
    const Value without = soldiers.getPowerListValue(401, true);
    EXPECT_EQ(without[0], Value(170));
    EXPECT_EQ(without[2], Value(20));
    EXPECT_EQ(soldiers.getPowerListValue(402)[0], Value(1165)) << "the second row's grade";
}

TEST_F(SoldierFightTest, AMergedRecordCarriesNoValuesUntilTheNextComputation) {
    setCommand(100);
    const Value first = computed(401, 10);
    soldiers.setMaxFighAndWeight();
    EXPECT_TRUE(first.has("powerList"));
    EXPECT_NEAR(soldiers.getOneSoldierFightById(401), 62.8, 1e-9);

    // The merge puts a new object in place of the old record. The old handle keeps its values, and
    // the merge alone is enough to make the next setMaxFighAndWeight compute again.
    const Value second = computed(401, 20);
    EXPECT_FALSE(second.has("powerList")) << "the new record object has no values yet";
    EXPECT_TRUE(first.has("powerList"));
    EXPECT_NEAR(soldiers.getOneSoldierFightById(401), 62.8, 1e-9) << "the table keeps the last";
    soldiers.setMaxFighAndWeight();
    EXPECT_TRUE(second.has("powerList"));
    EXPECT_EQ(second["attack"], Value(20));
}

TEST_F(SoldierFightTest, TheSlotValueAddsTheHeroOfTheSlotAndTheCounsellor) {
    setCommand(100);
    EXPECT_EQ(soldiers.getOneSoldierFightById(401), 0) << "never computed";
    EXPECT_EQ(soldiers.getOneSoldierWeightById(401), 0);
    EXPECT_EQ(soldiers.getPosAttr(member(1, 401, 1), 1), 0);

    computed(401, 10);
    soldiers.setMaxFighAndWeight();
    EXPECT_NEAR(soldiers.getPosAttr(member(1, 401, 1), 1), 62.8, 1e-9) << "no hero, no counsellor";
    EXPECT_EQ(soldiers.getOneSoldierWeightById(401), 350);

    // Hit points 1000, hit 200, crit 300, attack 400, dodge 0, anti-crit 100.
    Value attrs = Value::list();
    // The order of this list carries the meaning, as the entries have no attribute id.
    for (int base : {1000, 200, 300, 400, 0, 100}) attrs.push(Value::map({{"base", base}}));
    heroes.onSlot = Value::map({{"2", Value::map({{"attrs", attrs}})}});
    // Hero attributes count at a hundredth: hit 2, crit 3, anti-crit 1, attack 400 as 4 × 0.5 ×
    // 4.08 = 8.16, and hit points 1000 as 10 × 0.1 = 1. With the soldier's 62.8 the slot is worth
    // 77.96.
    EXPECT_NEAR(soldiers.getPosAttr(member(2, 401, 1), 2), 62.8 + 2 + 3 + 1 + 4 * 0.5 * 4.08 + 1,
                1e-9);
    EXPECT_NEAR(soldiers.getPosAttr(member(1, 401, 1), 1), 62.8, 1e-9) << "slot 1 has no hero";
    EXPECT_NEAR(soldiers.getPosAttr(member(1, 401, 1), 1, 777), 62.8, 1e-9)
        << "a counsellor the table lacks adds nothing";
}

}  // namespace
