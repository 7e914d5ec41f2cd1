// The executable's proxy registry against the proxy map: each registered
// proxy answers to its key, and every other key waits in one list.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameSetup.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/GameProxyRegistry.h"

namespace {

// Keeps three collections in step: a key of the map has either a factory or a place in the list,
// never both, and a factory's key is in the map.
TEST(GameProxyRegistryTest, EachRegisteredProxyIsNamedByItsKeyAndTheRestAreListed) {
    game::GameSetup setup;
    game::registerGameProxies(setup.proxies);
    const auto& missing = game::proxiesWithoutClass();
    for (const auto& entry : game::GameProxyMap::entries) {
        const std::string key(entry.key);
        const bool listed = std::find(missing.begin(), missing.end(), entry.key) != missing.end();
        auto factory = setup.proxies.find(key);
        if (factory == setup.proxies.end()) {
            EXPECT_TRUE(listed) << key << " has neither a class nor a place in the list";
            // Without a factory there is nothing to build, so the checks below do not apply.
            continue;
        }
        EXPECT_FALSE(listed) << key << " has a class now: take it off the list";
        // Builds the proxy to ask its name, which catches a factory filed under another proxy's
        // key.
        EXPECT_EQ(factory->second()->getProxyName(), key);
    }
    // The loop above walks the map's keys only, so a registered key unknown to the map would go
    // unnoticed without this opposite pass.
    for (const auto& [key, factory] : setup.proxies) {
        EXPECT_TRUE(std::any_of(game::GameProxyMap::entries.begin(), game::GameProxyMap::entries.end(),
                                [&](const auto& e) { return e.key == key; }))
            << key << " is not in the proxy map";
    }
}

}  // namespace
