/*
 * Checks the constant keyed tables in two ways: keys within a table must not repeat, and find must
 * give the entry for a known key and a null pointer for an unknown one. The first matters for the
 * second, because a lookup returns a single entry and would hide a duplicate.
 */
#include "game/const/GlobalConfig.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::GlobalConfig;

TEST(GlobalConfig, KeyedTablesHaveOneEntryPerKey) {
    auto unique = [](const auto& table) {
        // The tables have different key types, and decay strips a const from the member's type,
        // which std::set could not hold.
        std::set<std::decay_t<decltype(table[0].key)>> keys;
        for (const auto& e : table) keys.insert(e.key);
        return keys.size() == table.size();
    };
    EXPECT_TRUE(unique(GlobalConfig::ScenePreEffects));
    EXPECT_TRUE(unique(GlobalConfig::MainSceneBuildEffectPos));
    EXPECT_TRUE(unique(GlobalConfig::buildingInfoPos));
    EXPECT_TRUE(unique(GlobalConfig::worldMapEffects));
}

TEST(GlobalConfig, LooksUpKeyedEntries) {
    const auto* info = GlobalConfig::find(GlobalConfig::buildingInfoPos, std::string_view("1-1"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->iconScale, 1.2);
    EXPECT_EQ(info->title, (engine::Vec2{0, -100}));
    EXPECT_EQ(info->icon, (engine::Vec2{130, 100}));
    const auto* plain = GlobalConfig::find(GlobalConfig::buildingInfoPos, std::string_view("12-5"));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->icon);
    EXPECT_EQ(GlobalConfig::find(GlobalConfig::buildingInfoPos, std::string_view("99-1")), nullptr);

    EXPECT_EQ(*GlobalConfig::find(GlobalConfig::ScenePreEffects, 11), "rpg-the-sun");
    // Key 2 exists in Scene but not here: each lookup sees only the table it is given.
    EXPECT_EQ(GlobalConfig::find(GlobalConfig::ScenePreEffects, 2), nullptr);
    EXPECT_EQ(*GlobalConfig::find(GlobalConfig::Scene, 2), 2);
    EXPECT_EQ(GlobalConfig::find(GlobalConfig::worldMapEffects, 5)->effectName, "rgb-daotian");
}

}  // namespace
