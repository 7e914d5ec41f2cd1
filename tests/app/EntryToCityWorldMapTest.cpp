// The world map against the development server: the scene button takes a
// new role from its city to the map around it, and a team sent to the farm
// beside the city marches there on the map and in the march queue, collects,
// comes home and brings the food into the role bar; the farm saved as a
// bookmark is there again at the next login; a camp beside the city is
// beaten and rests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ClientRun.h"
#include "WorldMapRun.h"
#include "component/UIWorldBuilding.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Text.h"
#include "framework/utils/StringUtils.h"
#include "game/const/ClientCacheType.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/battle/BattleModule.h"
#include "modules/battle/panel/BattleResultPanel.h"
#include "modules/battle/view/BattleView.h"
#include "modules/map/MapDef.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/panel/MapPanel.h"
#include "modules/map/view/MapView.h"
#include "modules/map/view/WorldMap.h"
#include "modules/roleInfo/RoleInfoModule.h"
#include "modules/roleInfo/panel/RoleInfoPanel.h"
#include "modules/roleInfo/view/RoleInfoView.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/LogCapture.h"
#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevMarches.h"
#include "support/devserver/DevSystemRules.h"
#include "support/devserver/DevWorldMap.h"

namespace {

using namespace entrytest;
using engine::Value;

// The attribute id under which the server's role holds its food.
constexpr int FOOD = 205;
// The type the troop set-up must report when it was opened for an attack on the map.
constexpr int WORLD_ATTACK = 0;

// Null only tells that the module is not loaded; unlike the screen lookups polled elsewhere, this
// does not check that the toolbar is visible.
game::ToolbarPanel* toolbarPanel(ClientRun& run) {
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(run.state()->getModule("ToolbarModule"));
    return toolbar ? toolbar->getToolbarView()->getToolbarPanel() : nullptr;
}

TEST(EntryToCityTest, WorldMapAroundTheCity) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    game::WorldMap& map = *worldMapLayer(run);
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

    // A finger drags the map three tiles along its x axis: the window around
    // the new centre is asked for and its far column drawn.
    const int64_t farColumn = city.first + 3 + testsupport::DevWorldMap::RADIUS;
    // Three rows are checked because the drag may settle the centre one row above or below the
    // city's. Whichever row the centre ends on, its tile in the far column is then known to have
    // been absent before the drag.
    for (int64_t dy = -1; dy <= 1; ++dy)
        ASSERT_EQ(map.getTileNode(farColumn, city.second + dy), nullptr) << "beyond the first window";
    const engine::Vec2 from{320, 520};
    // The finger moves against the way the centre goes: the vector from tile (3, 0) to tile (0, 0)
    // pulls the tile three columns further on to where the city's tile stood, so the centre's x
    // grows by 3.
    const engine::Vec2 threeTiles = game::MapDef::worldTileToScreen(0, 0) - game::MapDef::worldTileToScreen(3, 0);
    run.stage.director.getTouchDispatcher().drag(from, from + threeTiles, 6);
    run.stepSeconds(0.25);
    // Where the map really settled is read back, and the wait below uses it in place of a computed
    // tile, since the row may differ by one.
    const game::MapDef::Tile centre = map.getCurTilePos();
    EXPECT_EQ(centre.x, city.first + 3);
    EXPECT_LE(std::abs(centre.y - city.second), 1) << "the centre may stand on a row's edge";
    // All three must hold together: the last request was for this centre, the far tile has its
    // node, and no load is still running. The node check also guards the read of that tile below.
    ASSERT_TRUE(run.pumpUntil([&] {
        return map.getReqTilePos() == centre && map.getTileNode(farColumn, centre.y) && !map.isLoading();
    }, 240)) << "80000 asked for the window around the new centre and its tiles are drawn";
    EXPECT_EQ(map.getTileNode(farColumn, centre.y)->getWorldTileInfo()["x"].asInt(), farColumn);
    run.stepSeconds(1);
    run.stage.render("city-world-map-dragged");
    // Puts the map back on the city before the toolbar checks and the second picture.
    map.gotoTileXY(city.first, city.second);
    run.stepSeconds(1);

    game::ToolbarPanel* toolbar = toolbarPanel(run);
    ASSERT_NE(toolbar, nullptr);
    auto* name = dynamic_cast<engine::Text*>(toolbar->getChildByName("mainPanel/sceneBtn/nameTxt"));
    ASSERT_NE(name, nullptr);
    // The scene button's label as it reads while the map is on screen.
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

// The farm saved as a bookmark from its goal panel goes to the server's
// client cache and comes back with the next login's role data.
TEST(EntryToCityTest, BookmarkKeptAcrossLogins) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    const Tile farm = farmBeside(run, cityOf(run, *role));
    component::UIWorldBuilding* node = worldMapLayer(run)->getTileNode(farm.first, farm.second);
    ASSERT_NE(node, nullptr);
    tapTile(run, node);
    framework::BasicPanel* goal = mapModule(run)->getMapView()->getPanel("MapGoalInfoPanel");
    ASSERT_TRUE(run.pumpUntil([&] { return goal->isVisible(); }));
    // The order matters: the collect button is pressed first and the save button second, each
    // after a second of running, and the saved entry is awaited only after both.
    for (const char* button : {"mainPanel/collectBtn", "mainPanel/saveBtn"}) {
        run.stepSeconds(1);
        press(goal->child<engine::Widget>(button));
    }
    // The restart must wait until the server holds the entry, because the new login can only bring
    // back what had reached the server by then.
    ASSERT_TRUE(run.pumpUntil([&] {
        return role->state<testsupport::DevClientCache>().entries.count(game::ClientCacheType::WORLD_COLLECTION) == 1;
    })) << "30101 carried the bookmarks";

    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    auto* friends = dynamic_cast<game::FriendAccess*>(run.boot->game()->getProxy("Friend"));
    ASSERT_NE(friends, nullptr);
    const Value kept = friends->getWorldCollectionsByIsPerson(1);
    // One entry, no more: a bookmark that was lost or stored twice fails here, before entry 0 is
    // read.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.at(0)["name"], Value("农田"));
    EXPECT_EQ(kept.at(0)["tileX"].asInt(), farm.first);
    EXPECT_EQ(kept.at(0)["tileY"].asInt(), farm.second);
}

// A tap on the farm opens its goal panel, and its attack opens the troop
// screen on a world attack of the farm; the set-up's best line-up goes out
// by its fight button and the screen turns to its marches.
TEST(EntryToCityTest, ResourcePointCollected) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    game::WorldMap& map = *worldMapLayer(run);
    const Tile city = cityOf(run, *role), farm = farmBeside(run, city);
    component::UIWorldBuilding* node = map.getTileNode(farm.first, farm.second);
    ASSERT_NE(node, nullptr);

    tapTile(run, node);
    framework::BasicPanel* goal = mapModule(run)->getMapView()->getPanel("MapGoalInfoPanel");
    ASSERT_TRUE(run.pumpUntil([&] { return goal->isVisible(); })) << "the farm's goal panel opens";
    auto* name = goal->child<engine::Text>("mainPanel/nameTxt");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "农田");
    run.stepSeconds(1);
    press(goal->child<engine::Widget>("mainPanel/attackBtn"));
    // Both are declared outside the wait because its lambda fills them and the steps after it go
    // on using them.
    game::TeamModule* troops = nullptr;
    game::UITeamMiPanel* setUp = nullptr;
    // The set-up is looked up only while the module is visible; otherwise it is reset to null, so
    // a module that exists but is hidden does not end the wait.
    ASSERT_TRUE(run.pumpUntil([&] {
        troops = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
        setUp = troops && troops->isModuleVisible()
                    ? troops->getTeamView()->getTeamSetPanel()->getSetUp()
                    : nullptr;
        return setUp && setUp->isVisible();
    })) << "the troop screen opens on its set-up";
    // The target must be the tapped farm's tile, which shows that the goal panel passed its own
    // tile on to the troop screen.
    EXPECT_EQ(troops->getWorldTarget()["tileX"].asInt(), farm.first);
    EXPECT_EQ(troops->getWorldTarget()["tileY"].asInt(), farm.second);
    EXPECT_EQ(setUp->getType(), WORLD_ATTACK);
    run.stepSeconds(1);
    EXPECT_FALSE(goal->isVisible()) << "the goal panel closed behind the troop screen";

    // The food is read from the server's role and the soldiers from the client, both before the
    // team leaves, as the base for the checks after its return.
    const int64_t food = role->attr(FOOD);
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(run.boot->game()->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    const int64_t owned = soldiers->getSoldierCountById(101);
    press(setUp->getChildByName("DownPanel/maxFightBtn"));
    run.stepSeconds(1);
    const Value team = setUp->getMemberList();
    // An empty line-up stops the test here, before the fight button is pressed with nobody in the
    // slots.
    ASSERT_FALSE(team.items().empty()) << "the best line-up stands in the slots";
    press(setUp->getChildByName("DownPanel/fightBtn"));
    // The wait for exactly one task team also makes the read of entry 0 below valid.
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getTaskTeamInfo().size() == 1; }))
        << "80001 went out and the march arrives as a task team";
    const Value sent = soldiers->getTaskTeamInfo().at(0);
    EXPECT_EQ(sent["x"].asInt(), farm.first);
    EXPECT_EQ(sent["y"].asInt(), farm.second);
    EXPECT_TRUE(troops->getTeamView()->getPanel("TeamWorkPanel")->isVisible())
        << "the screen stays open on its marches";
    // The troop screen is closed first, as the checks that follow look at the map and its march
    // queue.
    press(dynamic_cast<engine::Widget*>(troops->getTeamView()->getTeamPanel()->getCloseBtn()));
    ASSERT_TRUE(run.pumpUntil([&] { return !run.state()->isModuleShow("TeamModule"); }));

    EXPECT_TRUE(run.pumpUntil([&] { return map.getLines().size() == 1; })) << "and is drawn";
    run.stage.render("world-map-march");

    EXPECT_EQ(idleMarchesInTheQueue(run), 2) << "one of the three marches of VIP 0 is out";
    run.stepSeconds(1);
    run.stage.render("world-map-march-queue");

    // Out, collecting its load, and back.
    const int64_t march = testsupport::DevMarches::marchSeconds(city, farm);
    // The load has to be read while the team is out: its entry is gone from the task teams once it
    // is home.
    const int64_t load = soldiers->getTaskTeamInfo().at(0)["load"].asInt();
    const auto& world = run.server.world().states().get<testsupport::DevWorldMap>();
    const int64_t product = world.resourceRow(world.resourceAt(farm.first, farm.second))["product"].asInt();
    // The march out and back, the collecting time and two seconds to spare. A march of 10 seconds
    // with a load of 100 at a product of 30 gives 20 + 4 + 2 = 26 seconds. The division is done in
    // doubles and rounded up; in whole numbers 100 / 30 would give 3 and cut the last part of the
    // collecting.
    run.stepSeconds(double(march) * 2 + std::ceil(double(load) / double(product)) + 2);
    ASSERT_TRUE(run.pumpUntil([&] { return soldiers->getTaskTeamInfo().size() == 0; }))
        << "the team came home";
    // An exact match: the role's food must grow by the load and by nothing else between the two
    // reads.
    EXPECT_EQ(role->attr(FOOD), food + load);
    EXPECT_EQ(soldiers->getSoldierCountById(101), owned) << "the soldiers rejoined";
    const std::string brought = framework::StringUtils::formatNumberByK3(Value(food + load));
    // The bars show a formatted number, so the amounts before and after must differ as text too.
    // If both came out the same, a bar that never refreshed would pass the checks below.
    ASSERT_NE(brought, framework::StringUtils::formatNumberByK3(Value(food)));
    framework::BasicPanel* bar = mapModule(run)->getMapView()->getPanel("MapInfoPanel");
    EXPECT_TRUE(run.pumpUntil([&] {
        auto* shown = bar->child<engine::Text>("mainPanel/resPanel/res5/number");
        return shown && shown->getString() == brought;
    })) << "the map's bar shows the food brought home";

    // The role bar is not shown over the map, so the test goes back to the city before it reads
    // the food there.
    press(sceneButton(run));
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 120));
    auto* roleBar = dynamic_cast<game::RoleInfoModule*>(run.state()->getModule("RoleInfoModule"));
    ASSERT_NE(roleBar, nullptr);
    auto* shown = roleBar->getRoleInfoView()->getRoleInfoPanel()->child<engine::Text>(
        "Panel_1/resPanel/res5/number");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getString(), brought) << "the role bar shows the food brought home";
}

// A tap on the camp beside the city opens its set-up; the best line-up
// attacks it, the battle replays to its result with the camp's rewards, and
// back on the map the camp rests under its countdown.
TEST(EntryToCityTest, BanditCampFought) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    game::WorldMap& map = *worldMapLayer(run);
    component::UIWorldBuilding* camp = campBeside(map, cityOf(run, *role));
    ASSERT_NE(camp, nullptr) << "a new city has its camps beside it";
    // The camp's record is kept from before the fight. Its x and y find the tile again afterwards,
    // and its id tells whether the same camp still stands there.
    const Value record = camp->getBanditDungeonInfo();
    EXPECT_FALSE(camp->isBanditRest());

    tapTile(run, camp);
    framework::BasicPanel* bandit = mapModule(run)->getMapView()->getPanel(game::BanditPanel::NAME);
    // Visibility of the panel alone is not enough: the fight button must exist and be shown as
    // well before the test goes on.
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* fight = dynamic_cast<engine::Widget*>(bandit->getStoredWidget("fightBtn"));
        return bandit->isVisible() && fight && fight->isVisible();
    })) << "the camp's set-up opens with its fight button";
    run.stepSeconds(1);
    press(dynamic_cast<engine::Widget*>(bandit->getStoredWidget("maxFightBtn")));
    run.stepSeconds(1);
    // Read after the line-up is set and right before the attack, so that the difference of one
    // below is the cost of this fight alone.
    const int64_t energy = role->attr(testsupport::DevBanditRules::CRUSADE_ENERGY);
    press(dynamic_cast<engine::Widget*>(bandit->getStoredWidget("fightBtn")));

    // The module being visible is not enough; the replay counts as open only once it holds a
    // battle.
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* battle = dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
        return battle && battle->isModuleVisible() && battle->getBattle();
    })) << "the attack's battle opened the replay";
    EXPECT_FALSE(bandit->isVisible()) << "the camp's screen made way";
    EXPECT_EQ(role->attr(testsupport::DevBanditRules::CRUSADE_ENERGY), energy - 1);
    game::BattleModule& screen = *dynamic_cast<game::BattleModule*>(run.state()->getModule("BattleModule"));
    game::BattleResultPanel& result = *screen.getBattleView()->getBattleResultPanel();
    ASSERT_TRUE(run.pumpUntil([&] { return result.isVisible(); }, 60 * 120)) << "the replay reached its result";
    // The result gets some more time after it appears, before its victory image and reward items
    // are read.
    run.stepSeconds(2.5, 1.0 / 60);
    EXPECT_TRUE(result.child("mainPanel/vImg")->isVisible()) << "the best line-up beat the camp";
    // The first victory over the camp's row gives its first and fixed rewards.
    EXPECT_TRUE(result.child("mainPanel/rewardPanel/item1")->isVisible()) << "the reward row shows the camp's rewards";
    EXPECT_TRUE(result.child("mainPanel/rewardPanel/item4")->isVisible());
    EXPECT_NE(result.child("mainPanel/rewardPanel/item1/Icon"), nullptr);
    run.stage.render("battle-result-bandit-camp-rewards");
    press(result.child("mainPanel/exitBtn"));
    // Both are required: the replay has closed and the map is on screen again.
    ASSERT_TRUE(run.pumpUntil([&] { return !screen.isModuleVisible() && worldMapOnScreen(run); }))
        << "back on the map";

    component::UIWorldBuilding* resting = nullptr;
    // The node is looked up anew by the saved tile on every poll instead of using the pointer from
    // before the fight, and a tile without a node just means another try.
    ASSERT_TRUE(run.pumpUntil([&] {
        resting = map.getTileNode(record["x"].asInt(), record["y"].asInt());
        return resting && resting->isBanditRest();
    })) << "the beaten camp shows its rest";
    // The same id as before the fight: the beaten camp itself rests here, not another one put on
    // its tile.
    EXPECT_EQ(resting->getBanditDungeonInfo()["id"], record["id"]);
    EXPECT_TRUE(resting->getCountNode()->isVisible()) << "under its countdown";
    run.stepSeconds(1);
    run.stage.render("world-map-bandit-rest");
}

}  // namespace
