// The quest tables as shipped: the rows the design gives, cell by cell, the
// rules the authored rows follow, and every quest's icon drawn.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GivenRows.h"
#include "ShippedTables.h"
#include "engine/io/FileUtils.h"
#include "game/manager/AtlasIndex.h"
#include "support/TestPaths.h"

using engine::Value;
using game::ConfigRow;
using testsupport::GivenTable;

namespace {

// Each test gets a fixture of its own, so the configuration is built afresh from the shipped
// tables every time.
class TaskTablesTest : public testing::Test {
protected:
    game::ConfigDataManager config{testsupport::shippedTables()};
};

TEST_F(TaskTablesTest, TheMainLineStartsWithTheGivenQuestsAndEachFirstRewardIsItsOwn) {
    GivenTable given{"MainMissionConfig",
                     {"ID", "name", "type", "showorder", "stype", "finishcond2", "fixreward", "icon", "jumpmodule", "reaches"},
                     {{1, "战胜一次黄巾贼", 1, 1, 41, 1, "[10001,9998,148,9983]", 10503, "MapModule", "MapPanel"},
                      {2, "官邸达到3级", 1, 2, 6, 3, "[10002,19005,19006,9998]", 10511, "MainSceneModule1", "BuildingUpPanel"},
                      {3, "3星通关上党", 1, 3, 10, 3, "[10003,9998,9976,9987]", 10501, "RegionModule", "CenterRegionPanel"},
                      {4, "3星通关平阳关", 1, 4, 10, 3, "[10004,9998,9976,9991]", 10501, "RegionModule", "CenterRegionPanel"},
                      {5, "3星通关襄陵", 1, 5, 10, 3, "[10005,9998,9976,9983]", 10501, "RegionModule", "CenterRegionPanel"},
                      {6, "3星通关荥阳", 1, 6, 10, 3, "[10006,9998,9976,9987]", 10501, "RegionModule", "CenterRegionPanel"},
                      {7, "1号位上阵武将", 1, 7, 38, 1, "[10007,9998,9997,9983]", 10515, "HeroModule", "HeroPanel"},
                      {8, "官邸达到4级", 1, 8, 6, 4, "[10008,9998,9976,9983]", 10511, "MainSceneModule1", "BuildingUpPanel"},
                      {9, "兵营达到4级", 1, 9, 6, 4, "[10009,9998,19301,19302]", 10523, "BarrackModule9", "BuildingUpPanel"}},
                     false};
    testsupport::expectGivenRows(config, given);
    // The given rows cover the start of the table; the loop below holds every row to the common
    // rules and gathers the groups on the way.
    std::set<int64_t> types;
    for (ConfigRow row : config.getConfigData("MainMissionConfig")) {
        // Names the row in any failure inside this pass of the loop.
        SCOPED_TRACE(row.key().toJson());
        types.insert(row.getInt("type"));
        const Value rewards = row.getJson("fixreward");
        // Stops the test before rewards[0] is read from something that is no list or is empty.
        ASSERT_TRUE(rewards.isList() && rewards.size() >= 1 && rewards.size() <= 4);
        // The first reward id is 10000 plus the quest's ID, so quest 7 starts with 10007. Together
        // with the next line this means that a new quest needs a FixRewardConfig row of its own.
        EXPECT_EQ(rewards[0].asInt(), 10000 + row.getInt("ID"));
        EXPECT_TRUE(config.getConfigById("FixRewardConfig", rewards[0]));
        // A quest whose target is zero or negative fails here.
        EXPECT_GT(row.getInt("finishcond2"), 0);
    }
    // An exact match: a missing group fails, and so does a fourth.
    EXPECT_EQ(types, (std::set<int64_t>{1, 2, 3})) << "every group has quests";
}

TEST_F(TaskTablesTest, DailyQuestsComeInFiveGradesAKindRewardedByTheStar) {
    // The reward text expected for each star, compared as written in the cell, blanks included. A
    // star outside 1..5 makes at() throw, which also fails the test.
    const std::map<int64_t, std::string> rewards = {
        {1, "[235]"}, {2, "[236,240]"}, {3, "[237,241]"}, {4, "[238,242]"}, {5, "[239,243]"}};
    // The ID is the kind times ten plus the star: 135 is kind 13 with five stars. Kinds are
    // collected here with the grades they have.
    std::map<int64_t, std::set<int64_t>> grades;
    for (ConfigRow row : config.getConfigData("DayMissionConfig")) {
        SCOPED_TRACE(row.key().toJson());
        const int64_t id = row.getInt("ID");
        EXPECT_EQ(row.getInt("star"), id % 10);
        EXPECT_EQ(row.getText("fixreward"), rewards.at(row.getInt("star")));
        EXPECT_EQ(row.getText("info"), row.getText("name"));
        grades[id / 10].insert(id % 10);
    }
    // Each kind needs all five grades, so a quest added with fewer fails here.
    for (const auto& [kind, stars] : grades) EXPECT_EQ(stars, (std::set<int64_t>{1, 2, 3, 4, 5})) << kind;
    GivenTable given{"DayMissionConfig", {"ID", "name", "star", "finishcond2", "fixreward", "icon", "jumpmodule", "reaches"},
                     {{131, "消费元宝2次", 1, 2, "[235]", 10514, "ShopModule", "ShopResourcePanel"},
                      {135, "消费元宝2次", 5, 2, "[239,243]", 10514, "ShopModule", "ShopResourcePanel"},
                      {143, "征召任意兵2个", 3, 2, "[237,241]", 10513, "BarrackModule", "BarrackRecruitPanel"}},
                     false};
    testsupport::expectGivenRows(config, given);
}

TEST_F(TaskTablesTest, TheActivityQuestsAndTiersAreTheGivenOnes) {
    GivenTable quests{"DayActiveConfig", {"ID", "name", "finishcond2", "reward", "opencond", "sort", "icon", "jumpmodule", "reaches"},
                      {{201, "完成10次关卡-战役", 10, "[255]", 0, 1, 10501, "InstanceModule", "WorkPanel"},
                       {204, "完成1次西域远征", 1, "[251]", 35, 4, 10515, "InstanceModule", "ExplorePanel"},
                       {206, "完成5次演武场挑战", 5, "[254]", 15, 6, 10502, "ArenaModule", " "},
                       {211, "领取1个军团试练箱", 1, "[249]", 10, 11, 10520, "LegionCombatCenterModule", "LegionCapterPanel"},
                       {216, "强化1次军械", 1, "[249]", 18, 16, 10519, "PartsModule", "PartsPanel"},
                       {222, "消费1次元宝", 1, "[253]", 0, 22, 10514, "ShopModule", "ShopResourcePanel"}},
                      false};
    testsupport::expectGivenRows(config, quests);
    // Collected to compare the number of different IDs and the gaps between them.
    std::set<int64_t> ids;
    for (ConfigRow row : config.getConfigData("DayActiveConfig")) {
        ids.insert(row.getInt("ID"));
        // The first reward's count is the activity points the tab shows.
        const ConfigRow points = config.getConfigById("FixRewardConfig", row.getJson("reward")[0]);
        // Stops here if the reward has no row, as the next line reads its cells.
        ASSERT_TRUE(points) << row.key().toJson();
        // The first entry must have three parts and start with 407 and 208. The third, the count,
        // is taken from the row itself and may be any value.
        EXPECT_EQ(points.getJson("reward")[0].toJson(), "[407,208," + points.getJson("reward")[0][2].toJson() + "]");
    }
    EXPECT_EQ(ids.size(), 19u);
    // 201 to 222 spans 22 numbers, and without these three 19 are left, the count checked above.
    for (int64_t missing : {205, 217, 218}) EXPECT_EQ(ids.count(missing), 0u) << missing;

    // The five tiers lie 20 points apart, and tiers 3 and 4 share reward 246.
    testsupport::expectGivenRows(
        config, {"ActiveRewardConfig", {"ID", "activeneed", "fixreward"},
                 {{1, 20, "[244]"}, {2, 40, "[245]"}, {3, 60, "[246]"}, {4, 80, "[246]"}, {5, 100, "[247,248]"}}});
}

TEST_F(TaskTablesTest, ExploitsGiveAFullDayEveryBoxAndBoxesGiveExperienceByLevel) {
    GivenTable quests{"ActiveMissionConfig",
                      {"ID", "name", "info", "finishcond2", "finishNum", "reward", "opencond", "sort", "icon", "jumpmodule", "reaches"},
                      {{1, "领取军令补给Ⅰ", "领取1次军令补给", 1, 1, 10, 1, 9, 10810, "ActivityModule", "ActivityPanel"},
                       {10, "演武场挑战", "进行5次演武场挑战", 5, 1, 10, 15, 15, 10502, "ArenaModule", Value()},
                       {17, "军团试练箱", "领取5次军团试练箱", 5, 1, 10, 12, 18, 10014, "LegionCombatCenterModule", "LegionCapterPanel"},
                       {27, "采集海量资源", "采集20M资源", 20000000, 1, 20, 40, 31, 10534, "MapModule", "MapPanel"},
                       {31, "军团福利", "领取1次军团福利", 1, 1, 5, 12, 22, 10015, "LegionWelfareModule", "LegionWelfareDailyPanel"}},
                      false};
    testsupport::expectGivenRows(config, quests);
    // What a player collects by finishing every quest as often as it counts: the sum of reward
    // times finishNum.
    int64_t day = 0;
    std::set<int64_t> sorts;
    for (ConfigRow row : config.getConfigData("ActiveMissionConfig")) {
        day += row.getInt("reward") * row.getInt("finishNum");
        sorts.insert(row.getInt("sort"));
    }
    EXPECT_EQ(day, 335);
    EXPECT_EQ(sorts.size(), 31u) << "every sort distinct";

    const auto& boxes = config.getConfigData("ActiveMissionRewardConfig");
    EXPECT_EQ(boxes.size(), 10u);
    for (ConfigRow box : boxes) {
        const int64_t id = box.getInt("ID");
        // Boxes lie 25 points apart, so the tenth needs 250. That is within the day's 335, which
        // the last check of this loop asserts for every box.
        EXPECT_EQ(box.getInt("activeneed"), 25 * id);
        // Boxes with an even ID carry the experience flag, the odd ones do not.
        EXPECT_EQ(box.getInt("expreward"), id % 2 == 0 ? 1 : 0);
        EXPECT_LE(box.getInt("activeneed"), day);
    }
    testsupport::expectGivenRows(config, {"ActiveMissionRewardConfig", {"ID", "fixreward"},
                                          {{3, "[1004,1002,1008]"}, {10, "[1013,1014]"}}, false});

    const auto& experience = config.getConfigData("ActiveExpConfig");
    EXPECT_EQ(experience.size(), 80u);
    // Looks a level up by key and gives its experience.
    auto at = [&](int64_t level) { return experience.find(Value(level)).getInt("activelv"); };
    EXPECT_EQ(at(1), 0);
    EXPECT_EQ(at(2), 13500);
    EXPECT_EQ(at(80), 919000);
    // From level 3 to 25 each level adds 500, so level 25 stands at 13500 + 23 * 500 = 25000.
    for (int64_t level = 3; level <= 25; ++level) EXPECT_EQ(at(level) - at(level - 1), 500) << level;
    // From level 28 the step itself grows by 500 a level: 1500 at 28, 2000 at 29 and 25000 at 75.
    for (int64_t level = 28; level <= 75; ++level)
        EXPECT_EQ(at(level) - at(level - 1), 1500 + 500 * (level - 28)) << level;
}

TEST_F(TaskTablesTest, EveryQuestIconIsDrawn) {
    engine::FileUtils files;
    // The search paths are set before the index is built on the same FileUtils. They name both the
    // generated resources and the source ones.
    files.setSearchPaths({testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    game::AtlasIndex atlases{files};
    for (const char* table : {"MainMissionConfig", "DayMissionConfig", "DayActiveConfig", "ActiveMissionConfig"}) {
        for (ConfigRow row : config.getConfigData(table)) {
            // The icon cell holds a bare number, and the picture's name is made from it: 10501
            // becomes images/otherIcon/10501.png.
            const std::string icon = "images/otherIcon/" + std::to_string(row.getInt("icon")) + ".png";
            // Goes on after a miss, so one run lists every icon that is lacking along with its
            // table and row.
            EXPECT_TRUE(atlases.find(icon)) << table << " " << row.key().toJson() << ": " << icon;
        }
    }
}

}  // namespace
