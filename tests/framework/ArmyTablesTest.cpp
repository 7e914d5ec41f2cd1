// The soldier kinds table as shipped: the archer line exactly as given, and a
// row, with the quality that colours its name, for every product the barracks
// and the drill ground make.
#include <gtest/gtest.h>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using testsupport::GivenTable;

namespace {

class ArmyTablesTest : public testing::Test {
protected:
    // Built anew for each test from the shipped tables.
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(ArmyTablesTest, TheArcherLineIsShippedAsGiven) {
    // Values are matched to columns by position, so this order and the one in the lambda below
    // must change together.
    const std::vector<std::string> columns = {
        "ID",   "name",      "type", "gradation", "color",     "hpmax",   "atk",   "critRate",
        "load", "worldneed", "sort", "hitRate",   "dodgeRate", "defRate", "wreck", "defend"};
    // Fills in what the five rows share: type 4, the grade used for both gradation and color, and
    // zeros for the last five columns. Row 401 thus has gradation 1, color 1, hpmax 170 and atk
    // 20.
    auto archer = [](int id, const char* name, int grade, int hp, int atk, int crit, int load,
                     int world, int sort) {
        return std::vector<Value>{id,   name,  4,    grade, grade, hp, atk, crit,
                                  load, world, sort, 0,     0,     0,  0,   0};
    };
    testsupport::expectGivenRows(
        config, GivenTable{"ArmKindsConfig",
                           columns,
                           {archer(401, "弓兵", 1, 170, 20, 500, 350, 1, 33),
                            archer(402, "长弓兵", 2, 665, 95, 1000, 1900, 10, 29),
                            archer(403, "重弓兵", 3, 1365, 195, 1500, 6700, 20, 25),
                            archer(404, "劲弩兵", 4, 2590, 370, 2000, 16000, 50, 21),
                            archer(405, "神机营", 5, 3990, 570, 2500, 18000, 100, 17)},
                           false});
}

TEST_F(ArmyTablesTest, EveryProductHasASoldierKind) {
    for (const char* table : {"ArmProductConfig", "ArmRemouldConfig"}) {
        for (const game::ConfigRow& product : config.getConfigDataBySortId(table)) {
            // A product and its soldier kind share one ID; there is no separate link column.
            const game::ConfigRow kind = config.getConfigById("ArmKindsConfig", product.get("ID"));
            // Ends the test at the first product without a kind, since the checks below read from
            // that row.
            ASSERT_TRUE(kind) << table << " " << product.getInt("ID");
            EXPECT_EQ(kind.getText("name"), product.getText("name")) << product.getInt("ID");
            EXPECT_GE(kind.getInt("color"), 1);
            // The kind's model must in turn name a row of the model table.
            EXPECT_TRUE(config.getConfigById("ModelGroConfig", kind.get("model")))
                << "model of " << product.getInt("ID");
        }
    }
}

}  // namespace
