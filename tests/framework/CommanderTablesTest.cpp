// The commander's tables as shipped: the rows the design gives, cell by cell,
// the rules the rest of each table follows, and the relations the readers of
// the role tables rely on.
#include <gtest/gtest.h>

#include <limits>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "game/manager/ConfigData.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// Gives each test a manager of its own over the shipped tables.
class CommanderTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(CommanderTablesTest, CommandLevelsHoldTheGivenRowsAndGrowByTheirSteps) {
    // The false at the end goes with a selection of rows: six are written out here, while the
    // table has 81. The loop below covers the others by their rule.
    GivenTable given{"CommandLvConfig",
                     {"ID", "commandlv", "command", "captainLv", "price", "rate"},
                     {{1, 0, 0, 1, 28, 1000},
                      {8, 7, 14, 8, 28, 750},
                      {12, 11, 23, 12, 28, 500},
                      {54, 53, 221, 54, 28, 10},
                      {80, 79, 412, 80, 28, 10},
                      {81, 80, 420, 0, 0, 0}},
                     false};
    testsupport::expectGivenRows(config, given);
    const game::ConfigTable& table = config.getConfigData("CommandLvConfig");
    ASSERT_EQ(table.size(), 81u);
    // Starts at 0, the command of level 0, so the first step is measured from there.
    int64_t previous = 0;
    for (ConfigRow row : table) {
        const int64_t level = row.getInt("commandlv");
        SCOPED_TRACE(level);
        EXPECT_EQ(row.getInt("ID"), level + 1);
        // Level 0 has no level before it to step from. The rest of the loop relies on the rows
        // coming in rising order of level.
        if (level == 0) continue;
        // The steps add up to the given rows: ten of 2 make 20 at level 10, then 50, 90, 140 and
        // 200 at levels 20 to 50, 340 at level 70 and 420 at level 80.
        const int64_t step = level <= 10 ? 2 : level <= 20 ? 3 : level <= 30 ? 4 : level <= 40 ? 5 : level <= 50 ? 6 : level <= 70 ? 7 : 8;
        EXPECT_EQ(row.getInt("command") - previous, step);
        previous = row.getInt("command");
        // Level 80 is the top, and its captainLv, price and rate are 0 in the given row, so the
        // rules for a further step stop at 79.
        if (level < 80) {
            EXPECT_EQ(row.getInt("captainLv"), level + 1);
            EXPECT_EQ(row.getInt("price"), 28);
            EXPECT_GT(row.getInt("rate"), 0);
        }
    }
    // Points at the ends of the bands: level 6 still has 1000, while the given row for level 7
    // already has 750. The key is the level plus one, so {52, 20} reads row 53.
    const std::pair<int64_t, int64_t> rates[] = {{6, 1000}, {9, 750}, {14, 500}, {19, 400}, {24, 300}, {29, 250},
                                                 {34, 200}, {39, 150}, {44, 100}, {49, 50},  {50, 40},  {51, 30},
                                                 {52, 20},  {79, 10}};
    for (auto [level, rate] : rates) {
        EXPECT_EQ(config.getConfigById("CommandLvConfig", Value(level + 1)).getInt("rate"), rate) << level;
    }
}

TEST_F(CommanderTablesTest, PrestigeLevelsStartWhereThePreviousEnds) {
    // A row's needmax is needmin plus prestigeneed less one, as 100 + 200 - 1 gives 299 for level
    // 1. The top level needs nothing more, so both its bounds are 324000.
    GivenTable given{"PrestigeLvConfig",
                     {"ID", "prestigelv", "prestigeneed", "needmin", "needmax"},
                     {{1, 0, 100, 0, 99},
                      {2, 1, 200, 100, 299},
                      {11, 10, 1100, 5500, 6599},
                      {80, 79, 8000, 316000, 323999},
                      {81, 80, 0, 324000, 324000}},
                     false};
    testsupport::expectGivenRows(config, given);
    const game::ConfigTable& table = config.getConfigData("PrestigeLvConfig");
    ASSERT_EQ(table.size(), 81u);
    int64_t start = 0;
    for (ConfigRow row : table) {
        SCOPED_TRACE(row.key().toJson());
        EXPECT_EQ(row.getInt("ID"), row.getInt("prestigelv") + 1);
        // The running sum has to equal needmin before this row's own need is added. For level 10
        // the needs 100 to 1000 add up to 5500. A gap or an overlap between two levels fails at
        // the first row after it.
        EXPECT_EQ(row.getInt("needmin"), start);
        start += row.getInt("prestigeneed");
    }
}

TEST_F(CommanderTablesTest, BestowalsAndSkillStepsAreTheGivenOnes) {
    testsupport::expectGivenRows(config, GivenTable{"PrestigeGiveConfig",
                                                    {"ID", "icon", "name", "prestige", "price"},
                                                    {{1, 10201, "五品封赏(50声望)", 50, "[201,10000]"},
                                                     {2, 10202, "三品封赏(100声望)", 100, "[206,10]"},
                                                     {3, 10203, "一品封赏(400声望)", 400, "[206,40]"},
                                                     {4, 10204, "帝王封赏(1200声望)", 1200, "[206,100]"}}});
    const game::ConfigTable& skills = config.getConfigData("SkillLevelConfig");
    ASSERT_EQ(skills.size(), 81u);
    for (ConfigRow row : skills) {
        const int64_t id = row.getInt("ID");
        SCOPED_TRACE(id);
        EXPECT_EQ(row.getInt("skilllevel"), id - 1);
        // Row 5 is skill level 4, with captainlv 5 and the cost [4012,5]. Row 81 is the top level,
        // which has no next step and so has 0 and an empty list.
        EXPECT_EQ(row.getInt("captainlv"), id == 81 ? 0 : id);
        EXPECT_EQ(row.getText("itemneed"), id == 81 ? "[]" : "[4012," + std::to_string(id) + "]");
    }
}

TEST_F(CommanderTablesTest, FightValueRowsRateEachAreaAndLeadToItsScreen) {
    // The name is passed as a bare pointer, so the constant has to end in a null character, as one
    // made from a literal does. Rows 6 and 7 have the number 0 in reaches instead of a panel name.
    GivenTable given{game::ConfigData::FightValueConfig.data(),
                     {"ID", "type", "sort", "name", "icon", "lvneed", "linktype", "reaches", "itempower"},
                     {{1, 1, 1, "统率等级", 10401, 3, "PersonInfoModule", "PersonInfoDetailsPanel", "[401,4013]"},
                      {2, 2, 2, "战法等级", 10402, 3, "PersonInfoModule", "PersonInfoSkillPanel", "[401,4012]"},
                      {3, 3, 3, "武将品质", 10403, 3, "HeroModule", "HeroPanel", "[]"},
                      {4, 4, 4, "武将升级", 10404, 3, "HeroModule", "HeroPanel", "[]"},
                      {5, 5, 5, "军械品质", 10405, 18, "RegionModule", "RegionPanel", "[]"},
                      {6, 6, 6, "军械强化", 10406, 18, "PartsModule", 0, "[]"},
                      {7, 7, 7, "军械改造", 10407, 18, "PartsModule", 0, "[]"},
                      {8, 8, 8, "科研等级", 10408, 0, "ScienceMuseumModule", "ScienceResearchPanel", "[]"},
                      {9, 9, 9, "主力部队", 10409, 0, "BarrackModule", "BarrackRecruitPanel", "[]"},
                      {10, 10, 10, "部队满编", 10410, 0, "BarrackModule", "BarrackRecruitPanel", "[]"},
                      {11, 11, 11, "繁荣战力", 10411, 3, "PersonInfoModule", "PersonInfoBuildPanel", "[]"}}};
    testsupport::expectGivenRows(config, given);
    // Only the long texts of four rows are compared here. Row 9 takes a text and then a number in
    // info2, so the order of %s and %d is part of the data, as are the line breaks in clickinfo.
    GivenTable advice{game::ConfigData::FightValueConfig.data(),
                      {"ID", "info1", "info2", "info3", "clickinfo"},
                      {{4, "没有升级材料", "武将可升级", "武将已满级", "当所有部队上阵武将等级等于主公等级\n此项可达100%"},
                       {8, "太学院等级过低,马上前往升级", "有可升级战斗科技", "战斗科技已满级",
                        "当8项战斗科技（攻击和生命）等级等于主公等级\n此项可达100%"},
                       {9, "提升兵营等级,开启更高级兵种生产", "最强制造兵种:%s,还差%d个", "提升兵营等级,开启更高级兵种生产",
                        "当一支部队每个部队位为最强兵种最大带兵数\n此项可达100%"},
                       {10, "还差%d个满编", "还差%d个满编", "兵贵多，继续生产和改装吧！", "可出战多支部队全部满编\n此项可达100%"}},
                      false};
    testsupport::expectGivenRows(config, advice);
}

TEST_F(CommanderTablesTest, VipRowsAreKeyedByLevelPlusOne) {
    const game::ConfigTable& vip = config.getConfigData("VipDataConfig");
    ASSERT_EQ(vip.size(), 13u);
    for (ConfigRow row : vip) {
        // Levels start at 0 and keys at 1, so the 13 rows run to level 12 under key 13. Passing a
        // level as the key would give the row of the level below.
        EXPECT_EQ(row.key().asInt(), row.getInt("level") + 1);
        // A search by the level column has to reach the very row that the shifted key belongs to.
        EXPECT_EQ(config.getInfoFindByOneKey("VipDataConfig", "level", row.getInt("level")), row);
        EXPECT_EQ(row.getJson("value")[0], Value(103));
    }
    EXPECT_EQ(config.getConfigById("VipDataConfig", 13).getJson("value")[1], Value(1000000));
}

TEST_F(CommanderTablesTest, CommanderLevelsRiseInCommandAndFitThirtyTwoBits) {
    const game::ConfigTable& levels = config.getConfigData("CommanderConfig");
    ASSERT_EQ(levels.size(), 80u);
    int64_t lastCommand = 0;
    // Here the key is the level itself, with no shift, and there is no row for level 0.
    for (int64_t level = 1; level <= 80; ++level) {
        ConfigRow row = config.getConfigById("CommanderConfig", level);
        ASSERT_TRUE(row) << level;
        EXPECT_EQ(config.getInfoFindByOneKey("CommanderConfig", "leve", level), row);
        EXPECT_GT(row.getInt("command"), lastCommand) << level;
        EXPECT_LE(row.getInt("exp"), std::numeric_limits<int32_t>::max()) << level;
        // A need of 0 marks the top level and may stand nowhere else, since a reader could not
        // tell such a row from the end of the table.
        EXPECT_EQ(row.getInt("exp") == 0, level == 80) << level;
        lastCommand = row.getInt("command");
    }
    struct Telling {
        int64_t level, exp, command;
    };
    // The largest need, 1262093333 at level 79, still lies below the 32-bit limit of 2147483647.
    for (Telling t :
         {Telling{1, 80, 5}, Telling{5, 600, 10}, Telling{10, 2300, 21}, Telling{40, 6806800, 192},
          Telling{79, 1262093333, 678}, Telling{80, 0, 693}}) {
        ConfigRow row = config.getConfigById("CommanderConfig", t.level);
        EXPECT_EQ(row.getInt("exp"), t.exp) << t.level;
        EXPECT_EQ(row.getInt("command"), t.command) << t.level;
    }
    // Level 9 to 11 with the experience going from 500 to 100.
    const int64_t gain = config.getConfigById("CommanderConfig", 9).getInt("exp") +
                         config.getConfigById("CommanderConfig", 10).getInt("exp") + 100 - 500;
    // Leaving level 9 takes its need less the 500 already held, then comes the whole of level 10,
    // 2300, and 100 into level 11. The total of 2900 holds only if level 9 needs 1000.
    EXPECT_EQ(gain, 2900);
}

TEST_F(CommanderTablesTest, HeadsAndPendantsAreKeyedByIdWithTheirOwnIcon) {
    for (const char* name : {"HeadPortraitConfig", "PendantConfig"}) {
        const game::ConfigTable& table = config.getConfigData(name);
        EXPECT_EQ(table.size(), std::string(name) == "PendantConfig" ? 12u : 10u) << name;
        for (ConfigRow row : table) {
            // The key, the id and the icon are one number, so a lookup by key and a search by id
            // give the same row.
            EXPECT_EQ(row.key(), row["id"]) << name;
            EXPECT_EQ(row["icon"], row["id"]) << name;
            // Type 1 asks for nothing, and the other types ask for [114,5].
            EXPECT_EQ(row.getText("useneed"), row.getInt("type") == 1 ? "[]" : "[114,5]") << name;
        }
    }
    EXPECT_EQ(config.getInfoFindByOneKey("HeadPortraitConfig", "id", 201).getInt("gender"), 2);
    // An unknown id gives an empty row, which the caller has to test before reading from it.
    EXPECT_FALSE(config.getInfoFindByOneKey("HeadPortraitConfig", "id", 999));
}

TEST_F(CommanderTablesTest, UnlockEntriesAndPresentationTables) {
    const game::ConfigTable& unlocks = config.getConfigData("NewFunctionOpenConfig");
    ASSERT_EQ(unlocks.size(), 43u);
    for (ConfigRow row : unlocks) {
        EXPECT_EQ(row.getJson("nextid"), Value::list({0}));
        EXPECT_NE(row.getText("info").find('\n'), std::string::npos) << "two lines";
    }
    // Two entries share level 8 and type 1, so a search that returns a single row would miss one.
    // Level 7 has none, and its list is empty.
    EXPECT_EQ(config.getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", 8, "type", 1).size(),
              2u);
    EXPECT_TRUE(
        config.getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", 7, "type", 1).empty());
    EXPECT_EQ(config.getConfigById("NewFunctionOpenConfig", 43).getInt("need"), 58);
    EXPECT_EQ(config.getConfigById("NewFunctionOpenConfig", 17)["icon"], Value("Icon_heart"));

    struct Listed {
        const char* table;
        std::size_t rows;
        const char* first;
        const char* last;
    };
    for (Listed l : {Listed{"NoFlyModuleConfig", 20, "TreasureModule", "PartsModule"},
                     Listed{"ItemshowConfig", 15, "PullBarActivityModule", "HeroTrainModule"},
                     Listed{"ItemflyConfig", 20, "PullBarActivityModule", "PartsModule"}}) {
        const game::ConfigTable& table = config.getConfigData(l.table);
        EXPECT_EQ(table.size(), l.rows) << l.table;
        EXPECT_EQ(config.getConfigById(l.table, 1)["module"], Value(l.first)) << l.table;
        // Keys run from 1 without a gap, so the row count is also the key of the last row.
        EXPECT_EQ(config.getConfigById(l.table, static_cast<int64_t>(l.rows))["module"],
                  Value(l.last))
            << l.table;
    }
    const game::ConfigTable& goods = config.getConfigData("FlyGoodsConfig");
    // The given item rows come first: 101 to 126, 201 to 211 and 221 to 225.
    std::vector<int64_t> given;
    for (int64_t id = 1; id <= 42; ++id) {
        EXPECT_EQ(config.getConfigById("FlyGoodsConfig", id)["powertype"], Value(401)) << id;
        given.push_back(config.getConfigById("FlyGoodsConfig", id)["typeID"].asInt());
    }
    EXPECT_EQ(given.front(), 101);
    // The list counts from 0: the 26 ids from 101 fill places 0 to 25, the 11 from 201 fill 26 to
    // 36, and the 5 from 221 fill 37 to 41. Only the ends of the three runs are compared.
    EXPECT_EQ(given[25], 126);
    EXPECT_EQ(given[26], 201);
    EXPECT_EQ(given[36], 211);
    EXPECT_EQ(given[37], 221);
    EXPECT_EQ(given.back(), 225);
    // Nine rows follow the 42 item rows, and the six resources looked up next are among them.
    EXPECT_EQ(goods.size(), 51u);
    // The numbers 201 to 206 also occur as items under powertype 401, so typeID alone does not
    // identify a row and both columns are needed.
    for (int64_t resource = 201; resource <= 206; ++resource)
        EXPECT_TRUE(
            config.getInfoFindByTwoKey("FlyGoodsConfig", "powertype", 407, "typeID", resource))
            << resource;
    EXPECT_EQ(config.getConfigData("DayLandConfig").size(), 28u);
    EXPECT_EQ(config.getConfigById("DayLandConfig", 28)["rewardId"], Value("[214,220,230,262]"));
}

}  // namespace
