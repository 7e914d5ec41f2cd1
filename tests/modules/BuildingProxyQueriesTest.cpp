// What the screens ask of the building store: opening tests, the growth list
// and the running upgrades.
#include <gtest/gtest.h>

#include "BuildingFixture.h"

namespace {

using engine::Value;
using entrytest::buildingRecord;
namespace P = game::PlayerPowerDefine;

class BuildingProxyQueriesTest : public modulestest::BuildingFixture {};

// With the command centre at 3 and the commander at 5, a building whose demand is higher stays
// closed and names the level needed. The silent flag drops the text but never changes the answer:
// 7_9 is closed both ways.
TEST_F(BuildingProxyQueriesTest, OpeningTestsByKind) {
    login({buildingRecord(1, 1, 3)});
    role.setRoleAttrValue(P::POWER_level, 5);
    struct Case {
        int type, index;
        bool silent, open;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {18, 15, false, false, {}},  // never opens
        {17,
         14,
         false,
         false,
         {"主公等级达到12级后开放军团大厅，加入军团共同发展"}},  // the legion hall's own text
        {15, 8, false, false, {"主公等级达到24级后开放军师府"}},
        {16, 13, true, false, {}},
        {7, 9, false, false, {"官邸达到4级后开放"}},
        {7, 9, true, false, {}},
        {11, 11, false, false, {"官邸达到7级后开放"}},
        {12, 5, false, true, {}},
        {9, 2, false, true, {}},
        {9, 7, false, false, {}},  // no such row
    };
    for (const Case& c : cases) {
        // toasts() reads the whole call log, so the texts of earlier rows have to be cleared
        // first.
        game.state.calls.clear();
        EXPECT_EQ(buildings.isBuildingOpen(c.type, c.index, c.silent), c.open)
            << c.type << "_" << c.index;
        EXPECT_EQ(toasts(), c.toasts) << c.type << "_" << c.index;
    }
    EXPECT_TRUE(buildings.isBuildingModuelOpen("ChatModule"));
    EXPECT_FALSE(buildings.isBuildingModuelOpen("WarehouseModule"));
}

TEST_F(BuildingProxyQueriesTest, GrowthListAndRunningUpgrades) {
    // Before any login the summary has no building to name: count 0, with -1 for type and index.
    EXPECT_EQ(buildings.buildingLvNum().count, 0);
    EXPECT_EQ(buildings.buildingLvNum().buildingType, -1);
    EXPECT_EQ(buildings.buildingLvNum().index, -1);
    // Level-3 academy upTime 230 vs level-3 barracks 320; the iron mine's construction is level 0.
    login({buildingRecord(1, 1, 80), buildingRecord(9, 2, 5), buildingRecord(9, 3, 3),
           buildingRecord(8, 12, 3), buildingRecord(2, 8, 4, 300), buildingRecord(3, 9, 6, 100),
           buildingRecord(4, 10, 0, 20), buildingRecord(13, 6, 2)});
    std::vector<std::string> order;
    // Type and index together, as either alone can repeat: barracks 9 stands at both 2 and 3.
    for (const Value& record : buildings.getPersonBuildingDetailInfos())
        order.push_back(record["buildingType"].toJson() + "_" + record["index"].toJson());
    // The running upgrades lead, 100 s left before 300 s; idle ones follow, level 3 before 5, and
    // equal levels by upTime, 230 before 320. The iron mine under construction is left out too.
    EXPECT_EQ(order, (std::vector<std::string>{"3_9", "2_8", "8_12", "9_3", "9_2"}))
        << "the highest-level command centre and type 13 stay out";
    // Sorted by type here, not by time left, and again without the level-0 construction.
    EXPECT_EQ(buildings.getBuildingUpGradeList().toJson(),
              R"([{"buildingIndex":8,"buildingType":2},{"buildingIndex":9,"buildingType":3}])");
    const auto summary = buildings.buildingLvNum();
    // The summary does count the construction, hence 3, and names the iron mine, which has the
    // least time left (20 s).
    EXPECT_EQ(summary.count, 3);
    EXPECT_EQ(summary.buildingType, 4);
    EXPECT_EQ(summary.index, 10);
}

}  // namespace
