/*
 * Drives a running client over the world map and pairs what it draws with the development server's
 * own world state. toTheMapAroundTheCity has to come first, since the map layer and its tile nodes
 * are there only once the map module is up and loaded. After that, the city and farm tiles are
 * read from the server, while the camp is searched among the client's drawn nodes.
 * beatTheCampBeside joins these pieces and waits for the panel, the battle and the result to show
 * before it presses on.
 */
#include "WorldMapRun.h"

#include <gtest/gtest.h>

#include "component/UIWorldBuilding.h"
#include "engine/input/TouchDispatcher.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/view/MapView.h"
#include "modules/map/view/WorldMap.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorldMap.h"

namespace entrytest {

using engine::Value;

game::MapModule* mapModule(ClientRun& run) {
    return dynamic_cast<game::MapModule*>(run.state()->getModule("MapModule"));
}

game::WorldMap* worldMapLayer(ClientRun& run) {
    game::MapModule* map = mapModule(run);
    // A module that is absent or of another type casts to null, and the null is passed on so that
    // a polling caller can simply ask again.
    return map ? map->getMapView()->getWorldMap() : nullptr;
}

Tile cityOf(ClientRun& run, testsupport::DevRole& role) {
    return run.server.world().states().get<testsupport::DevCityTiles>().tileOf(role);
}

Tile farmBeside(ClientRun& run, Tile city) {
    const auto& map = run.server.world().states().get<testsupport::DevWorldMap>();
    // The first match in scan order wins, column by column from the west; a resource row of 0
    // means a tile without one.
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            if (const int row = map.resourceAt(city.first + dx, city.second + dy))
                if (map.resourceRow(row)["icon"] == Value(testsupport::DevCityTiles::FARM))
                    return {city.first + dx, city.second + dy};
    return {-1, -1};
}

component::UIWorldBuilding* campBeside(game::WorldMap& map, Tile city) {
    // Covers 7 by 7 tiles and returns the first hit, not the nearest: a camp at offset (-3, 2)
    // comes before one at (0, 1).
    for (int64_t dx = -3; dx <= 3; ++dx)
        for (int64_t dy = -3; dy <= 3; ++dy)
            if (auto* node = map.getTileNode(city.first + dx, city.second + dy))
                if (node->getBanditDungeonInfo()["eventId"] == Value(1)) return node;
    return nullptr;
}

void tapTile(ClientRun& run, const component::UIWorldBuilding* node) {
    // A failed ASSERT leaves only this helper, so the caller runs on.
    ASSERT_NE(node, nullptr);
    run.stage.director.getTouchDispatcher().tap(node->convertToWorldSpace({0, 0}));
    run.stepSeconds(0.25);
}

testsupport::DevRole* toTheMapAroundTheCity(ClientRun& run) {
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    if (!role) return nullptr;
    // Past the lock a tap puts on the toolbar's buttons.
    run.stepSeconds(1);
    press(sceneButton(run));
    // The map comes on after the module-jump transition and closes the role bar.
    EXPECT_TRUE(run.pumpUntil(
        [&] { return worldMapOnScreen(run) && !run.state()->isModuleShow("RoleInfoModule"); }, 240));
    const Tile city = cityOf(run, *role);
    EXPECT_TRUE(run.pumpUntil([&] {
        // The layer is looked up afresh in each poll, because it can still be null in the early
        // ones.
        game::WorldMap* map = worldMapLayer(run);
        component::UIWorldBuilding* own = map ? map->getTileNode(city.first, city.second) : nullptr;
        return own && own->getWorldTileInfo()["buildingInfo"]["name"] == Value(role->name) &&
               !map->isLoading();
    }, 240)) << "the tiles around the named city are drawn";
    return role;
}

bool beatTheCampBeside(ClientRun& run, testsupport::DevRole& role) {
    game::WorldMap* map = worldMapLayer(run);
    component::UIWorldBuilding* camp = map ? campBeside(*map, cityOf(run, role)) : nullptr;
    if (!camp) return false;
    tapTile(run, camp);
    framework::BasicPanel* bandit = mapModule(run)->getMapView()->getPanel(game::BanditPanel::NAME);
    const auto button = [&](const char* name) { return dynamic_cast<engine::Widget*>(bandit->getStoredWidget(name)); };
    if (!run.pumpUntil([&] { return bandit->isVisible() && button("fightBtn") && button("fightBtn")->isVisible(); }))
        return false;
    run.stepSeconds(1);
    press(button("maxFightBtn"));
    run.stepSeconds(1);
    press(button("fightBtn"));
    game::BattleModule* battle = nullptr;
    if (!run.pumpUntil([&] {
            battle = dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
            return battle && battle->isModuleVisible() && battle->getBattle();
        }))
        return false;
    game::BattleResultPanel& result = *battle->getBattleView()->getBattleResultPanel();
    if (!run.pumpUntil([&] { return result.isVisible(); }, 60 * 120)) return false;
    run.stepSeconds(2.5, 1.0 / 60);
    const bool won = result.child("mainPanel/vImg")->isVisible();
    press(result.child("mainPanel/exitBtn"));
    // The wait stands before won, so a lost battle is also left for the map before false is
    // returned.
    return run.pumpUntil([&] { return !battle->isModuleVisible() && worldMapOnScreen(run); }) && won;
}

}  // namespace entrytest
