// The world map against the development server: the scene button takes a
// new role from its city to the map around it, and a team sent to the farm
// beside the city marches there on the map and in the march queue, collects,
// comes home and brings the food into the role bar.
#include <gtest/gtest.h>

#include <cmath>

#include "ClientRun.h"
#include "modules/team/TeamModule.h"
#include "component/UIWorldBuilding.h"
#include "engine/ui/Text.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/MapPanel.h"
#include "modules/map/view/MapView.h"
#include "modules/map/view/WorldMap.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/LogCapture.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevMarches.h"
#include "support/devserver/DevWorldMap.h"

namespace {

using namespace entrytest;
using engine::Value;
using Tile = std::pair<int64_t, int64_t>;

constexpr int FOOD = 205;

game::MapModule* mapModule(ClientRun& run) {
    return dynamic_cast<game::MapModule*>(run.state()->getModule("MapModule"));
}

game::WorldMap* layer(ClientRun& run) {
    game::MapModule* map = mapModule(run);
    return map ? map->getMapView()->getWorldMap() : nullptr;
}

Tile cityOf(ClientRun& run, testsupport::DevRole& role) {
    return run.server.world().states().get<testsupport::DevCityTiles>().tileOf(role);
}

// The farm beside the city, as the server's world has it.
Tile farmBeside(ClientRun& run, Tile city) {
    const auto& map = run.server.world().states().get<testsupport::DevWorldMap>();
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            if (const int row = map.resourceAt(city.first + dx, city.second + dy))
                if (map.resourceRow(row)["icon"] == Value(testsupport::DevCityTiles::FARM))
                    return {city.first + dx, city.second + dy};
    return {-1, -1};
}

game::ToolbarPanel* toolbarPanel(ClientRun& run) {
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(run.state()->getModule("ToolbarModule"));
    return toolbar ? toolbar->getToolbarView()->getToolbarPanel() : nullptr;
}

// From role creation into the city, then by the scene button onto the map
// around the city, its tiles drawn.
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
        game::WorldMap* map = layer(run);
        component::UIWorldBuilding* own = map ? map->getTileNode(city.first, city.second) : nullptr;
        return own && own->getWorldTileInfo()["buildingInfo"]["name"] == Value(role->name) &&
               !map->isLoading();
    }, 240)) << "the tiles around the named city are drawn";
    return role;
}

TEST(EntryToCityTest, WorldMapAroundTheCity) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    game::WorldMap& map = *layer(run);
    const Tile city = cityOf(run, *role);
    component::UIWorldBuilding* own = map.getTileNode(city.first, city.second);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getWorldTileInfo()["buildingInfo"]["name"], Value(role->name));
    EXPECT_EQ(map.getCurTilePos(), (game::MapDef::Tile{int(city.first), int(city.second)}))
        << "centred on the city";
    const Tile farm = farmBeside(run, city);
    ASSERT_NE(map.getTileNode(farm.first, farm.second), nullptr);
    EXPECT_EQ(map.getTileNode(farm.first, farm.second)->getTileType(), 2);
    EXPECT_GE(map.getTileNodeCount(), 81u) << "the whole window";

    game::ToolbarPanel* toolbar = toolbarPanel(run);
    ASSERT_NE(toolbar, nullptr);
    auto* name = dynamic_cast<engine::Text*>(toolbar->getChildByName("mainPanel/sceneBtn/nameTxt"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "世界");
    EXPECT_FALSE(run.state()->isModuleShow("RoleInfoModule")) << "the map's bar replaces the role bar";
    engine::Node* queue = toolbar->getChildByName("mainPanel/queueBtnBg/queueBtn");
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->isVisible()) << "the march queue frames the map";
    run.stepSeconds(1);
    run.stage.render("city-world-map");

    // And back into the city.
    press(sceneButton(run));
    EXPECT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 120));
    EXPECT_TRUE(run.state()->isModuleShow("RoleInfoModule"));
}

// A tap on the farm opens its goal panel, and its collect opens the troop
// screen on a world attack of the farm; the test then sends the team as the
// screen would, 80001 {team, x, y}.
TEST(EntryToCityTest, ResourcePointCollected) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    game::WorldMap& map = *layer(run);
    const Tile city = cityOf(run, *role), farm = farmBeside(run, city);
    component::UIWorldBuilding* node = map.getTileNode(farm.first, farm.second);
    ASSERT_NE(node, nullptr);

    game::MapPanel& panel = *mapModule(run)->getMapView()->getMapPanel();
    node->onClickEvent();
    framework::BasicPanel* goal = mapModule(run)->getMapView()->getPanel("MapGoalInfoPanel");
    ASSERT_TRUE(run.pumpUntil([&] { return goal->isVisible(); })) << "the farm's goal panel opens";
    auto* name = goal->child<engine::Text>("mainPanel/nameTxt");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "农田");
    panel.onAttckResourceTouch(node->getWorldTileInfo());
    ASSERT_TRUE(run.pumpUntil([&] { return run.state()->isModuleShow("TeamModule"); }))
        << "the troop screen is asked for";
    auto* troops = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(troops->getWorldTarget()["tileX"].asInt(), farm.first);
    EXPECT_EQ(troops->getWorldTarget()["tileY"].asInt(), farm.second);
    run.boot->game()->getMsgCenter().sendNotification(
        std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_CLOSE_EVENT),
        Value::map({{"moduleName", "TeamModule"}}));
    run.stepSeconds(1);

    const int64_t food = role->attr(FOOD);
    run.boot->game()->getMsgCenter().sendNotification(
        std::string(game::AppEvent::NET_EVENT), std::string(game::AppEvent::NET_SEND_DATA),
        Value::map({{"moduleId", 8},
                    {"cmdId", 80001},
                    {"obj", Value::map({{"team", Value::list({Value::map(
                                                     {{"post", 1}, {"typeid", 101}, {"num", 1}})})},
                                        {"x", farm.first},
                                        {"y", farm.second}})}}));
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getTaskTeamInfo().size() == 1; }))
        << "the march arrives as a task team";
    EXPECT_TRUE(run.pumpUntil([&] { return map.getLines().size() == 1; })) << "and is drawn";

    EXPECT_EQ(idleMarchesInTheQueue(run), 2) << "one of the three marches of VIP 0 is out";
    run.stepSeconds(1);
    run.stage.render("world-map-march");

    // Out, collecting its load, and back.
    const int64_t march = testsupport::DevMarches::marchSeconds(city, farm);
    const int64_t load = soldiers->getTaskTeamInfo().at(0)["load"].asInt();
    const auto& world = run.server.world().states().get<testsupport::DevWorldMap>();
    const int64_t product = world.resourceRow(world.resourceAt(farm.first, farm.second))["product"].asInt();
    run.stepSeconds(double(march) * 2 + std::ceil(double(load) / double(product)) + 2);
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getTaskTeamInfo().size() == 0; }))
        << "the team came home";
    EXPECT_EQ(role->attr(FOOD), food + load);
    EXPECT_EQ(soldiers->getSoldierCountById(101), 120) << "the soldier rejoined";

    press(sceneButton(run));
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 120));
    auto* roleProxy = dynamic_cast<game::RoleProxy*>(run.boot->game()->getProxy("Role"));
    ASSERT_NE(roleProxy, nullptr);
    EXPECT_EQ(roleProxy->getRoleAttrValue(FOOD), food + load) << "the food is in the role bar's store";
}

}  // namespace
