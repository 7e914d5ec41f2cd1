// The legion tables as shipped: the rows the design gives, the rules the
// contribution, level and tech-experience rows follow, and the welfare
// rewards' links to the fixed rewards.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GivenRows.h"
#include "ShippedTables.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// Each test reads the shipped tables through a config manager of its own.
class LegionTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(LegionTablesTest, ContributionsCostByTheirPlaceInTheDay) {
    // Indexed by place minus one: the first contribution of the day needs 10000 and the sixth
    // 40000000.
    const int64_t needs[] = {10000, 100000, 800000, 6400000, 16000000, 40000000};
    const auto& resources = config.getConfigData("ResContributeConfig");
    EXPECT_EQ(resources.size(), 30u);
    // Five resource types times six places make the 30 rows. With both ranges checked and no pair
    // seen twice, the row count proves that every pair is present.
    std::set<std::pair<int64_t, int64_t>> seen;
    for (ConfigRow row : resources) {
        const int64_t num = row.getInt("num");
        SCOPED_TRACE(row.key().toJson());
        // This has to be an ASSERT, because num indexes needs below and a value outside 1 to 6
        // would read past the array.
        ASSERT_TRUE(num >= 1 && num <= 6);
        EXPECT_TRUE(row.getInt("restype") >= 201 && row.getInt("restype") <= 205);
        EXPECT_TRUE(seen.insert({row.getInt("restype"), num}).second);
        EXPECT_EQ(row.getInt("reqneed"), needs[num - 1]);
        for (const char* gain : {"contribute", "score", "LegSciexp"}) EXPECT_EQ(row.getInt(gain), num) << gain;
    }
    const auto& gold = config.getConfigData("GoldContibuteConfig");
    EXPECT_EQ(gold.size(), 30u);
    // The samples sit at the edges of blocks of five. Going from 5 to 6 raises the price from 5 to
    // 10 gold and the gain from 1 to 2, and 25 to 26 does the same from 25 to 30 gold. The price
    // is five times the gain in each sample.
    struct Case { int64_t num, gold, gain; } cases[] = {{1, 5, 1}, {5, 5, 1}, {6, 10, 2}, {25, 25, 5}, {26, 30, 6}, {30, 30, 6}};
    for (const Case& c : cases) {
        ConfigRow row = gold.find(Value(c.num));
        ASSERT_TRUE(row) << c.num;
        EXPECT_EQ(row.getInt("num"), c.num);
        EXPECT_EQ(row.getInt("goldneed"), c.gold) << c.num;
        for (const char* gain : {"contribute", "score", "LegSciexp"}) EXPECT_EQ(row.getInt(gain), c.gain) << c.num;
    }
}

TEST_F(LegionTablesTest, LegionLevelsGiveHelpsMembersAndScores) {
    const auto& levels = config.getConfigData("LegionConfig");
    EXPECT_EQ(levels.size(), 30u);
    // In these samples the helps go up at odd levels and the members at even ones: level 3 gives 3
    // helps and 16 members, level 4 gives 3 and 17. Level 30 is the last row and asks for a score
    // of 0.
    struct Case { int64_t level, help, persons, score; } cases[] = {
        {1, 2, 15, 100}, {2, 2, 16, 150}, {3, 3, 16, 200}, {4, 3, 17, 250}, {5, 4, 17, 500},
        {6, 4, 18, 1050}, {7, 5, 18, 1200}, {29, 16, 29, 4500}, {30, 16, 30, 0}};
    for (const Case& c : cases) {
        ConfigRow row = levels.find(Value(c.level));
        ASSERT_TRUE(row) << c.level;
        EXPECT_EQ(row.getInt("level"), c.level);
        EXPECT_EQ(row.getInt("helpNum"), c.help) << c.level;
        EXPECT_EQ(row.getInt("personNum"), c.persons) << c.level;
        EXPECT_EQ(row.getInt("reqScore"), c.score) << c.level;
    }
}

TEST_F(LegionTablesTest, EveryTechHasAnExperienceRowPerLevel) {
    // The sort column does not follow the ID throughout: tech 13 has place 6, between techs 5 and
    // 6, which hold places 5 and 7.
    GivenTable sciences{"LegionScienceConfig", {"ID", "type", "seciencelv", "sort", "icon"},
                        {{1, 1, 1, 1, 10801}, {2, 2, 1, 2, 10802}, {3, 3, 2, 3, 10803}, {4, 4, 3, 4, 10804},
                         {5, 5, 4, 5, 10805}, {6, 6, 5, 7, 10015}, {7, 7, 6, 8, 10511}, {8, 8, 7, 9, 10808},
                         {9, 9, 8, 10, 10809}, {10, 10, 9, 11, 10504}, {11, 11, 10, 12, 10602},
                         {12, 12, 12, 13, 10604}, {13, 13, 5, 6, 10809}}};
    testsupport::expectGivenRows(config, sciences);
    const char* names[][2] = {{"1", "负重技术"}, {"6", "仓储技术"}, {"12", "火线支援"}, {"13", "战功经验"}};
    // The ids are text because they share an array with the names, and are turned into numbers to
    // serve as row keys.
    for (auto [id, name] : names)
        EXPECT_EQ(config.getConfigById("LegionScienceConfig", Value(std::stoll(id))).getText("name"), name);

    const auto& levels = config.getConfigData("LegionLevelConfig");
    // Thirteen techs with levels 0 to 30, which is 31 rows for each.
    EXPECT_EQ(levels.size(), 13u * 31u);
    // Keyed by type and level, so the rule below does not depend on row ids. The two lookups after
    // it pin the layout: row 1 is level 0 of the first tech and row 32 opens tech 2.
    std::map<std::pair<int64_t, int64_t>, int64_t> need;
    for (ConfigRow row : levels) need[{row.getInt("type"), row.getInt("level")}] = row.getInt("reqexp");
    EXPECT_EQ(levels.find(Value(1)).getInt("level"), 0);
    EXPECT_EQ(levels.find(Value(32)).getInt("type"), 2);
    for (ConfigRow tech : config.getConfigData("LegionScienceConfig")) {
        const int64_t type = tech.getInt("type");
        for (int64_t level = 0; level <= 30; ++level) {
            const auto row = need.find({type, level});
            ASSERT_NE(row, need.end()) << type << " " << level;
            // Tech 3 at level 4 needs 50 * 3 * 5 = 750. Level 30 is the top, so its row must hold
            // 0.
            EXPECT_EQ(row->second, level == 30 ? 0 : 50 * type * (level + 1)) << type << " " << level;
        }
    }
}

TEST_F(LegionTablesTest, TheShopsAreAsGiven) {
    // Only five rows are spelled out, which the closing false allows, and the size check below
    // covers the count of all 18.
    GivenTable fixed{"LegionFixShopConfig", {"ID", "type", "typeID", "num", "contributeneed", "exchangemax", "legionlv"},
                     {{1, 401, 3092, 1, 150, 3, 1}, {4, 401, 4046, 1, 360, 2, 2}, {11, 409, 105, 1, 400, 10, 14},
                      {12, 401, 4017, 10, 500, 1, 15}, {18, 401, 3085, 1, 1600, 1, 26}}, false};
    testsupport::expectGivenRows(config, fixed);
    EXPECT_EQ(config.getConfigData("LegionFixShopConfig").size(), 18u);
    // Again a partial list, five of 26 rows. Row 21 differs from the other four in legexchamax,
    // with 1 instead of 5.
    GivenTable treasure{"LegionRandShopConfig",
                        {"ID", "type", "typeID", "num", "contributeneed", "exchangemax", "legionlv", "legexchamax"},
                        {{1, 401, 3092, 1, 90, 1, 1, 5}, {14, 401, 4018, 1000, 600, 1, 1, 5},
                         {20, 409, 108, 1, 2700, 1, 1, 5}, {21, 401, 1045, 1, 10800, 1, 1, 1},
                         {26, 401, 4050, 1, 1800, 1, 1, 5}}, false};
    testsupport::expectGivenRows(config, treasure);
    EXPECT_EQ(config.getConfigData("LegionRandShopConfig").size(), 26u);
}

TEST_F(LegionTablesTest, WelfareAndActivityRows) {
    const char* rewards[] = {"[361,366]", "[361,366,371]", "[362,367,371]", "[362,367,372]", "[363,367,373]",
                             "[363,368,373]", "[364,368,374]", "[364,369,374]", "[365,369,375]", "[365,370,376]"};
    GivenTable welfare{"WelfareRewardConfig", {"ID", "welfarelvmin", "welfarelvmax", "contrineed", "reward"}, {}};
    // Builds ten bands of three levels: the first covers 1 to 3 and the last 28 to 30, so levels 1
    // to 30 are covered without gap or overlap.
    for (int64_t i = 0; i < 10; ++i) welfare.rows.push_back({i + 1, 3 * i + 1, 3 * i + 3, 5, rewards[i]});
    testsupport::expectGivenRows(config, welfare);
    for (ConfigRow row : config.getConfigData("WelfareRewardConfig")) {
        // The reward text decodes to a list of ids, and each must have a row among the fixed
        // rewards.
        for (const Value& reward : row.getJson("reward").items())
            EXPECT_TRUE(config.getConfigById("FixRewardConfig", reward)) << reward.toJson();
    }
    GivenTable missions{"LegActMissionConfig", {"ID", "icon", "max", "reward"},
                        {{1, 10516, 500, 1}, {2, 10504, 100, 2}, {3, 10517, 30, 5}, {4, 10518, 30, 5}}};
    testsupport::expectGivenRows(config, missions);
    GivenTable activity{"LegionActiveConfig", {"ID", "level", "activeneed", "dailydeduct"},
                        {{1, 1, 500, 50}, {2, 2, 2500, 200}, {3, 3, 5500, 300}, {4, 4, 9500, 400}, {5, 5, 120000, 600}}};
    testsupport::expectGivenRows(config, activity);
}

}  // namespace
