// The module tables: the proxy map against the proxy names, the url rule of
// the Scene state's screen modules, their sub-package groups, and the
// requests that may be resent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/const/ModuleConfig.h"

namespace {

using namespace game;

// There are 40 proxy names and 39 map entries; OpenServer is the name without one. A new proxy
// therefore needs a name, an entry and new totals here.
TEST(ModuleConfigTest, ProxyMapHasEveryProxyNameButOpenServerWithItsClassPath) {
    EXPECT_EQ(GameProxys::all.size(), 40u);
    EXPECT_EQ(GameProxyMap::entries.size(), 39u);
    std::set<std::string_view> keys;
    for (const auto& e : GameProxyMap::entries) {
        // The insert reports false for a key seen before, so a duplicate entry fails under its own
        // name.
        EXPECT_TRUE(keys.insert(e.key).second) << e.key;
        EXPECT_EQ(e.path, "game.proxy." + std::string(e.key) + "Proxy");
    }
    // Goes the other way, from names to entries, so a name left out of the map is found even when
    // the totals agree.
    for (auto name : GameProxys::all) EXPECT_EQ(keys.count(name), name == "OpenServer" ? 0u : 1u) << name;
}

TEST(ModuleConfigTest, EverySceneModuleUrlIsItsFolderAndClass) {
    std::set<std::string_view> names;
    for (const auto& e : SceneModuleMap::entries) {
        EXPECT_TRUE(names.insert(e.moduleName).second) << e.moduleName;
        const std::string name(e.moduleName);
        // Guards the substr calls below: size - 6 would wrap round for a shorter name, and the
        // folder needs at least one letter before "Module".
        ASSERT_GT(name.size(), 6u);
        ASSERT_EQ(name.substr(name.size() - 6), "Module");
        std::string folder = name.substr(0, name.size() - 6);
        // Only the first letter is lowered: LegionScienceTechModule gives
        // modules.legionScienceTech.LegionScienceTechModule.
        folder[0] = static_cast<char>(std::tolower(folder[0]));
        EXPECT_EQ(e.url, "modules." + folder + "." + name);
        // The class is the url's third part.
        EXPECT_EQ(std::string(e.url).substr(std::string(e.url).rfind('.') + 1), name);
    }
    EXPECT_EQ(names.count("LoaderModule"), 1u);
    EXPECT_EQ(names.count("LoginModule"), 0u) << "the login screen belongs to the login state";
    EXPECT_EQ(std::string(ModuleName::LegionScienceTechModule), "LegionScienceTechModule");
}

TEST(ModuleConfigTest, SubPackageGroupsListTheirModules) {
    struct Group {
        int key;
        std::set<std::string_view> modules;
    };
    const Group groups[] = {
        {1, {"LegionWelfareModule", "LegionSceneModule", "LegionScienceTechModule", "LegionApplyModule",
             "LegionModule", "LegionHallModule", "LegionShopModule", "LegionAdviceModule",
             "LegionCombatCenterModule", "DungeonXModule"}},
        {2, {"PartsModule", "PartsWarehouseModule", "PartsStrengthenModule"}},
        {3, {"ConsigliereModule", "ConsigliereImgModule", "ConsigliereRecruitModule"}},
        {11, {"ActivityCenterModule", "ActivityModule"}},
        {15, {"MailModule"}},
        {16, {"HeroPokedexModule"}},
    };
    for (const auto& e : SceneModuleMap::entries) {
        // A module in none of the groups must have 0, so moving a module into a group means
        // changing this table too.
        int expected = 0;
        for (const auto& g : groups) {
            if (g.modules.count(e.moduleName)) expected = g.key;
        }
        EXPECT_EQ(e.isExtras, expected) << e.moduleName;
    }
}

TEST(ModuleConfigTest, OnlyRequestsSafeToRepeatAreResent) {
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_NE(NetWaitingMap::find(20000), nullptr);
    EXPECT_GT(NetWaitingMap::find(20000)->waitTime, 0);
    // A resend repeats the body: creating a role twice must not happen.
    for (int64_t command : {20008}) EXPECT_EQ(NetWaitingMap::find(command), nullptr);
}

}  // namespace
