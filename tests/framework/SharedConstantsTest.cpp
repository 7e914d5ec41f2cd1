// The constant tables are shared with the server: every name the tables list
// is present with its number, and names that must not collide do not.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "framework/utils/Printf.h"
#include "game/const/ActivityDefine.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/const/EventConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/SoldierDefine.h"
#include "game/const/SoliderPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigData.h"

namespace {

TEST(ErrorCodeDefine, NamesTheFailuresOfEachCommandAsListed) {
    // Grouped by command, so the comparison below catches missing failures as well as extra ones.
    std::map<std::string, std::set<int>> failures;
    std::set<std::string_view> names;
    for (const auto& e : game::ErrorCodeDefine::ALL) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        // Splits a name into one leading letter, the command, an underscore and the failure
        // number; the code is that number negated. M100006_4 has its underscore at index 7, which
        // gives command 100006, failure 4 and code -4.
        auto underscore = e.name.find('_');
        std::string command(e.name.substr(1, underscore - 1));
        int n = std::stoi(std::string(e.name.substr(underscore + 1)));
        EXPECT_EQ(e.code, -n) << e.name;
        failures[command].insert(n);
    }
    auto range = [](int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i) s.insert(i);
        return s;
    };
    // The lists are exact, gaps included: 100004 goes from 4 straight to 8. A code added to the
    // table needs its entry here.
    EXPECT_EQ(failures, (std::map<std::string, std::set<int>>{{"100001", range(1, 11)},
                                                              {"100003", range(1, 3)},
                                                              {"100004", {1, 2, 3, 4, 8}},
                                                              {"100005", range(1, 2)},
                                                              {"100006", range(1, 28)},
                                                              {"100011", {1}},
                                                              {"100012", {1}},
                                                              {"340000", {2}}}));
    // The loop reads only ALL; these lines check constants that code refers to by name.
    EXPECT_EQ(game::ErrorCodeDefine::M100001_6, -6);
    EXPECT_EQ(game::ErrorCodeDefine::M100006_4, -4);
    EXPECT_EQ(game::ErrorCodeDefine::M340000_2, -2);
}

TEST(PlayerPowerDefine, NamesAreUniqueAndIdsAreTheProtocolsOwn) {
    std::set<std::string_view> names;
    std::set<int> ids;
    for (const auto& e : game::PlayerPowerDefine::ALL) {
        // insert() reports false for a name already seen, so a duplicate fails at its own entry
        // and is printed.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    }
    // With duplicates ruled out above, the size of the set is the number of entries.
    EXPECT_EQ(names.size(), 62u);
    EXPECT_EQ(game::PlayerPowerDefine::POWER_level, 110);
    EXPECT_EQ(game::PlayerPowerDefine::POWER_vipLevel, 114);
    EXPECT_EQ(game::PlayerPowerDefine::POWER_gold, 206);
    EXPECT_EQ(game::PlayerPowerDefine::POWER_LegionId, 216);
    EXPECT_EQ(game::PlayerPowerDefine::NOR_POWER_technologyResSpeedAdd, 518);
}

TEST(PlayerPowerDefine, MapsTheFiveResourcesToTheirBuildings) {
    using game::PlayerPowerDefine::getBuildTypeByResType;
    // The pairs don't follow the order of the ids: 203 gives 3 but 202 gives 4, so no fixed offset
    // could replace the mapping.
    EXPECT_EQ(getBuildTypeByResType(201), 2);
    EXPECT_EQ(getBuildTypeByResType(203), 3);
    EXPECT_EQ(getBuildTypeByResType(202), 4);
    EXPECT_EQ(getBuildTypeByResType(204), 5);
    EXPECT_EQ(getBuildTypeByResType(205), 6);
    // Other power ids give nothing instead of a default building, even 206, which directly follows
    // the five and is POWER_gold. Callers have to test the result before using it.
    EXPECT_EQ(getBuildTypeByResType(206), std::nullopt);
    EXPECT_EQ(getBuildTypeByResType(110), std::nullopt);
}

TEST(SoliderPowerDefine, NumbersLikeTheSoldierAttributes) {
    namespace S = game::SoldierDefine;
    namespace P = game::SoliderPowerDefine;
    // The two tables name one attribute differently, as life and POWER_hpMax or weight and
    // POWER_load, but the numbers must agree, because a value stored under one may be read under
    // the other.
    EXPECT_EQ(P::life, S::POWER_hpMax);
    EXPECT_EQ(P::attack, S::POWER_atk);
    EXPECT_EQ(P::Kbao, S::POWER_defRate);
    EXPECT_EQ(P::POWER_archerHpatk, S::POWER_archerHpatk);
    EXPECT_EQ(P::weight, S::POWER_load);
    EXPECT_EQ(S::TOTAL_FIGHT_POWER, S::POWER_damder);
    EXPECT_EQ(P::equipAttribute(12), "atkRate");
    EXPECT_EQ(P::equipAttribute(11), "hpRate");
    EXPECT_EQ(P::equipAttribute(3), std::nullopt);
}

TEST(ConfigData, NamesEveryTableOnceAndEachNameIsItsFile) {
    std::set<std::string_view> keys, tables;
    for (const auto& e : game::ConfigData::ALL) {
        EXPECT_TRUE(keys.insert(e.key).second) << e.key;
        EXPECT_TRUE(tables.insert(e.table).second) << e.table;
        // The single key that differs from its table: the table is spelled FightvalueConfig, with
        // a small v. The spelling matters where file names are case-sensitive.
        if (e.key != "FightValueConfig") {
            EXPECT_EQ(e.key, e.table);
        }
    }
    EXPECT_EQ(keys.size(), 115u);
    EXPECT_EQ(game::ConfigData::FightValueConfig, "FightvalueConfig");
    EXPECT_EQ(game::ConfigData::ChatFaceConfig, "ChatFaceConfig");
}

TEST(EventConfig, GivesPreloadStepsOnlyForThePreloadedModules) {
    using game::EventConfig::getPreLoadModuleId;
    EXPECT_EQ(getPreLoadModuleId("RoleInfoModule"), 102);
    EXPECT_EQ(getPreLoadModuleId("ToolbarModule"), 103);
    EXPECT_EQ(getPreLoadModuleId("MainSceneModule"), 104);
    // A module without a preload step gives nullopt and not a number, so a caller can tell it from
    // a real step.
    EXPECT_EQ(getPreLoadModuleId("MapModule"), std::nullopt);
    EXPECT_EQ(getPreLoadModuleId("MailModule"), std::nullopt);
}

TEST(ActivityDefine, OpensTheModuleOfEachActivity) {
    using game::ActivityDefine::getModuleName;
    EXPECT_EQ(getModuleName(107), "DayTurntableModule");
    EXPECT_EQ(getModuleName(101), "PullBarActivityModule");
    EXPECT_EQ(getModuleName(202), "WarlordsModule");
    // An id without a module gives nullopt, so there is no name to open by mistake.
    EXPECT_EQ(getModuleName(100), std::nullopt);
    EXPECT_EQ(getModuleName(110), std::nullopt);
}

TEST(TextWords, GivesTheTextOfAnIdOrNothing) {
    using game::TextWords::getTextWord;
    EXPECT_EQ(getTextWord(1), "");
    EXPECT_EQ(getTextWord(999999), std::nullopt);
    EXPECT_EQ(getTextWord(100), "确定");
    EXPECT_EQ(getTextWord(102), "这操作好像有点不对劲~");
    EXPECT_EQ(getTextWord(114), "正在热更新->%s 文件：%.2fM 进度:%2d%%");
    EXPECT_EQ(getTextWord(330005), "下轮日期：%s");
    // Runs the text through the formatter to cover its three forms: %.2f turns 2.5 into 2.50, %2d
    // pads 7 to two places, which leaves the space after the colon, and %% prints one percent
    // sign.
    EXPECT_EQ(framework::formatPrintf(*getTextWord(114), {"a.zip", 2.5, 7}),
              "正在热更新->a.zip 文件：2.50M 进度: 7%");
    for (int id : {20, 21, 22, 23, 24, 25, 26, 338, 812, 821, 280139}) {
        // ASSERT ends the test at an unknown id, because the next line dereferences the optional.
        ASSERT_TRUE(getTextWord(id).has_value()) << id;
        EXPECT_FALSE(getTextWord(id)->empty()) << id;
    }
}

}  // namespace
