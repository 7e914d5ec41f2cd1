// The legion dungeon's tables as shipped: the chapters and the first
// chapter's events as the design gives them, every event at its id's place
// with an enemy group, and a price only on the fifth box.
#include <gtest/gtest.h>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// Each test gets a fixture of its own, and with it a config manager over the shipped tables.
class LegionDungeonTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(LegionDungeonTablesTest, TheChaptersAndTheFirstChaptersEventsAreTheGivenRows) {
    testsupport::expectGivenRows(config, GivenTable{"LegionCapterConfig", {"ID", "icon", "name", "sort", "star"},
                                                    {{1, 307, "讨伐倭寇", 1, 1},
                                                     {2, 306, "讨伐高丽", 2, 2},
                                                     {3, 309, "讨伐百济", 3, 3},
                                                     {4, 320, "讨伐新罗", 4, 4},
                                                     {5, 308, "讨伐扶余", 5, 5}}});
    // The closing false goes with a partial list: the table holds 25 events and only the first
    // chapter's five are given here. The price is compared as its stored JSON text, so a box
    // without one is "[]".
    testsupport::expectGivenRows(
        config, GivenTable{"LegionEventConfig",
                           {"ID", "chapter", "sort", "name", "boxname", "icon", "openprice", "monstergroup"},
                           {{1, 1, 1, "倭寇先锋军", "1级试练箱", 1101, "[]", 1001},
                            {2, 1, 2, "倭寇后援军", "2级试练箱", 1102, "[]", 1002},
                            {3, 1, 3, "倭寇精英军", "3级试练箱", 1103, "[]", 1003},
                            {4, 1, 4, "倭寇主力军", "4级试练箱", 1104, "[]", 1004},
                            {5, 1, 5, "倭寇王牌军", "5级试练箱", 1107, "[407,302,5]", 1005}},
                           false});
    // The info columns are nested lists, and a segment is the innermost list. The checks take the
    // first segment of the second element of info1 and the first segment of info2.
    const Value segment = Value::list({"大量经验", 18, "#eed6aa"});
    EXPECT_EQ(config.getConfigById("LegionEventConfig", 1)["info1"][1][0], segment);
    EXPECT_EQ(config.getConfigById("LegionEventConfig", 1)["info2"][0][0],
              Value::list({"击杀奖励:", 18, "#ee6aa"}));
}

TEST_F(LegionDungeonTablesTest, EveryEventSitsAtItsIdsPlaceWithAGroupAndOnlyTheFifthBoxHasAPrice) {
    const game::ConfigTable& events = config.getConfigData("LegionEventConfig");
    ASSERT_EQ(events.size(), 25u);
    for (int64_t chapter = 1; chapter <= 5; ++chapter) {
        ASSERT_TRUE(config.getConfigById("LegionCapterConfig", chapter)) << chapter;
        for (int64_t place = 1; place <= 5; ++place) {
            // Ids run through the chapters in blocks of five, so chapter 3, place 2 is event 12
            // and chapter 5, place 5 is event 25, the last row.
            const ConfigRow row = config.getConfigById("LegionEventConfig", (chapter - 1) * 5 + place);
            ASSERT_TRUE(row) << chapter << " " << place;
            EXPECT_EQ(row.getInt("chapter"), chapter);
            EXPECT_EQ(row.getInt("sort"), place);
            // The cell is used as the key into the group table, so an event that names a group
            // with no row fails here.
            EXPECT_TRUE(config.getConfigById("MonsterGroupConfig", row["monstergroup"])) << row.key().toJson();
            // The text decodes to a list, so "[407,302,5]" has size 3 and "[]" has size 0.
            const Value price = row.getJson("openprice");
            EXPECT_EQ(price.size(), place == 5 ? 3u : 0u) << row.key().toJson();
        }
    }
}

}  // namespace
