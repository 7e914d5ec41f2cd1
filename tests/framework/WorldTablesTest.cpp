// The world map's tables as shipped: the silver mines and the first bandit
// camps exactly as given, and the other resource kinds by their one rule.
#include <gtest/gtest.h>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

class WorldTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(WorldTablesTest, TheSilverMinesAndTheFirstCampsAreShippedAsGiven) {
    // Indexed by n - 1, as the mines are numbered from 1 to 20.
    const int product[] = {5,  6,   9,   12,  18,  24,  33,  44,  57,  73,
                           91, 112, 136, 163, 194, 229, 267, 310, 356, 408};
    GivenTable mines{"ResourcePointConfig",
                     {"ID", "icon", "level", "product", "restype", "size"},
                     {},
                     false};
    for (int n = 1; n <= 20; ++n)
        mines.rows.push_back({n, 1, 2 * n, product[n - 1], 201, 2 * n <= 28 ? 86 : 90});
    testsupport::expectGivenRows(config, mines);

    GivenTable camps{"PanditMonsterConfig",
                     {"ID", "lv", "monstergroup", "star", "icon", "firstreward", "fixreward",
                      "randreward"},
                     {},
                     false};
    for (int n = 1; n <= 7; ++n)
        camps.rows.push_back({n, n + 3, 3000 + n, 1, 1, n == 1 ? "[1101,1107]" : "[1102]", "[1102]",
                              "[5001,5005]"});
    testsupport::expectGivenRows(config, camps);
}

TEST_F(WorldTablesTest, EveryCampNamesAnEnemyGroupThatExists) {
    // The group is a reference into another table, so a camp added or renumbered without its group
    // fails here.
    const auto& camps = config.getConfigData("PanditMonsterConfig");
    EXPECT_EQ(camps.size(), 20u);
    for (game::ConfigRow camp : camps)
        EXPECT_TRUE(config.getConfigById("MonsterGroupConfig", camp["monstergroup"]))
            << "camp " << camp.getInt("ID");
}

TEST_F(WorldTablesTest, EveryKindHasTwentyLevelsYieldingAFixedMultipleOfTheSilverMine) {
    const int multiple[] = {1, 2, 3, 3, 4};
    const auto& table = config.getConfigData("ResourcePointConfig");
    EXPECT_EQ(table.size(), 100u);
    for (int kind = 1; kind <= 5; ++kind) {
        for (int n = 1; n <= 20; ++n) {
            // Ids run in blocks of twenty per kind. Kind 3 at n = 5 is id 45, level 10, and yields
            // 18 * 3 = 54.
            game::ConfigRow row = table.find(Value((kind - 1) * 20 + n));
            game::ConfigRow silver = table.find(Value(n));
            // The silver row needs no check of its own: the first pass, where both ids are equal,
            // has already asserted ids 1 to 20.
            ASSERT_TRUE(row);
            EXPECT_EQ(row.getInt("restype"), 200 + kind);
            EXPECT_EQ(row.getInt("icon"), kind);
            EXPECT_EQ(row.getInt("level"), 2 * n);
            EXPECT_EQ(row.getInt("product"), silver.getInt("product") * multiple[kind - 1]);
            EXPECT_EQ(row.getInt("size"), silver.getInt("size"));
        }
    }
}

}  // namespace
