// The shipped tutorial scripts: every guide record and step record reads,
// every guide can run from its first step to its last, and every widget a
// step points at is published by its screen under the step's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

#include "BarrackFixture.h"
#include "DungeonScreenFixture.h"
#include "HeroScreenFixture.h"
#include "WorldMapFixture.h"
#include "engine/io/FileUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/guide/GuideScripts.h"
#include "game/manager/guide/action/AreaClickAction.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/TaskProxy.h"
#include "modules/mainScene/panel/MainScenePanel.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

namespace fs = std::filesystem;
namespace P = game::PlayerPowerDefine;
using engine::Value;

// A widget the guides' steps name: the module and panel that publish it and
// the name they publish it under.
struct Target {
    // Together these make up the key of the map that holds the target, in the form keyOf gives.
    std::string module, panel, name;
    // The step points at an empty city plot chosen when its guide starts
    // (docs/guide-data.md): each choice asked for.
    std::set<int64_t> plots;
    bool pressed = false;  // an area click presses it, so it needs a tap handler
    std::string steps;     // the steps that name it
};

// Stands in the table for a plot not known beforehand. Published plots end in a number, such as
// buildingPos8, so this text cannot be mistaken for one; namesOf replaces it with the plots the
// city chooses.
constexpr const char* EMPTY_PLOT = "buildingPos<empty plot>";
// The role's own tile. The bandit camp is set one tile beside it, at 101, 100, and the tiles
// pushed to the world map are centred on it, so the three must move together.
constexpr int64_t CITY_X = 100, CITY_Y = 100;

// The table in screens() writes most of its keys out by hand in this form, so another separator or
// order here would leave those entries without a match.
std::string keyOf(const std::string& module, const std::string& panel, const std::string& name) {
    return module + " " + panel + " " + name;
}

class GuideDataTest : public CityScreenFixture {
protected:
    // The world map rows look for widgets published by MapModule and its panels, so the setting is
    // made here, before enterCity starts a game.
    GuideDataTest() { mapStandIn = false; }

    static std::string root() { return testsupport::sourceDir() + "/res"; }

    // Every step record file, by the name a guide lists it under.
    static std::vector<std::string> stepNames() {
        // The file action/newD/GuideAction401.json becomes "newD.GuideAction401", and a file
        // directly under action keeps its bare name. Only one folder level gives the dotted form,
        // because a deeper path would keep its slash.
        std::vector<std::string> names;
        const fs::path actions = root() + "/guideData/action";
        for (const auto& entry : fs::recursive_directory_iterator(actions)) {
            if (entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), actions);
            const std::string folder = relative.parent_path().string();
            names.push_back((folder.empty() ? "" : folder + ".") + relative.stem().string());
        }
        // Directory iteration has no fixed order; sorting keeps the order of failures the same
        // from run to run.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The widgets the steps of the shipped guides name, by keyOf. The
    // battle-exit step's own target, the result screen's exit button, is the
    // battle screen's (BattleModuleTest).
    std::map<std::string, Target> namedTargets() {
        std::map<std::string, Target> targets;
        // The range has a gap between 104 and 201. Ids without a record are passed over here, and
        // the test of the guide records checks that the expected ones exist.
        for (int id = 101; id <= 231; ++id) {
            const std::optional<game::GuideRecord> guide = scripts.loadGuide(id);
            if (!guide) continue;
            for (const std::string& name : guide->steps) {
                // A step without a module or a panel, such as a plain dialogue, points at no
                // widget. A step that does not load is skipped as well and is reported by the test
                // of the step records.
                const game::GuideStepData* step = scripts.loadStep(name);
                if (!step || !step->moduleName || !step->panelName) continue;
                // Several steps may name one widget, so their demands are merged: the plots are
                // gathered, and one pressing step is enough to require a tap handler even if other
                // steps only look for the widget.
                const auto add = [&](const std::string& published, bool pressed) {
                    Target& t = targets[keyOf(*step->moduleName, *step->panelName, published)];
                    t.module = *step->moduleName;
                    t.panel = *step->panelName;
                    t.name = published;
                    if (step->emptyPlot) t.plots.insert(*step->emptyPlot);
                    t.pressed = t.pressed || pressed;
                    // Guides repeat steps, as guide 104 does with newD.GuideAction438 six times,
                    // and the list in the failure message should hold such a step once.
                    if (t.steps.find(name) == std::string::npos)
                        t.steps += (t.steps.empty() ? "" : ", ") + name;
                };
                const bool click = step->kind == "AreaClickAction";
                if (step->emptyPlot) add(EMPTY_PLOT, click);
                if (step->widgetName) add(*step->widgetName, click);
                // A marker that passes the step over: present, never pressed.
                if (step->nextWidget) add(*step->nextWidget, false);
            }
        }
        return targets;
    }

    // The city of a role that has come some way: every building the guides
    // point at, empty plots 1, 8 and 12 among built ones, an order in the
    // barracks, the recruit book, three heroes off the troop positions, a
    // finished main quest, a bandit camp beside the city's tile and chapter
    // 101 with nine cities won. The command centre upgrades for as many
    // seconds as given.
    void enterCity(int64_t centreUpgrade = 0) {
        // The order matters: the game starts, the login answer fills the stores, the chapter data
        // is put in place, and only then do the modules open and draw from it.
        start();
        Value actor = actorRecord("赵云", {{P::POWER_level, 30},
                                           {P::POWER_command, 1000},
                                           {P::POWER_energy, 20},
                                           {P::POWER_gold, 100000},
                                           {P::POWER_crusadeEnergy, 10},
                                           {P::POWER_militaryRank, 10}});
        actor.set("worldTileX", CITY_X);
        actor.set("worldTileY", CITY_Y);
        // The first two numbers of a record are the building's type and its site, and they
        // reappear in the widget names: type 9 on site 2 is pressed as buildingPanel9_2. Changing
        // either number here breaks the routes and keys that use that name.
        std::vector<Value> buildings{
            buildingRecord(1, 1, 20, centreUpgrade),
            buildingRecord(9, 2, 15, 0, Value::list({productionOrder(401, 5, 1, 100, 1)})),
            buildingRecord(8, 12, 5), buildingRecord(13, 6, 5), buildingRecord(17, 14, 5)};
        // Type 0 makes an empty plot, which the city publishes as buildingPos with the site's
        // number. Site 12 is listed twice on purpose of the targets: the building above gives
        // buildingPanel8_12 and the empty record gives buildingPos12.
        for (int site : {1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
            const bool empty = site == 1 || site == 8 || site == 12;
            buildings.push_back(empty ? buildingRecord(0, site, 0) : buildingRecord(2, site, 1));
        }
        // The quest must be finished for the quests screen to offer its rewardBtn1.
        const Value finishedQuest = Value::map({{"tableType", int64_t{game::TaskProxy::MAIN}},
                                                {"typeId", 1},
                                                {"num", 1},
                                                {"state", 1},
                                                {"accept", 0},
                                                {"finishTimes", 0}});
        // Much of this answer exists for a single target: item 4051 for the bag's item4051, the
        // three heroes for the hero list's trainBtn1 to trainBtn3, and the camp for the map's
        // banditDungeon. Removing an entry takes its screen's widget away.
        game->netChannel().deliver(
            2, 20000,
            Value::map(
                {{"actorInfo", actor},
                 {"buildingInfos", buildingList(buildings)},
                 {"itemList", Value::list({Value::map({{"typeid", 4051}, {"num", 1}})})},
                 {"soldierList", Value::list({Value::map({{"typeid", 401}, {"num", 300}})})},
                 {"heroInfo", Value::list({HeroScreenFixture::hero(1, 1, 0), HeroScreenFixture::hero(2, 3, 0),
                                           HeroScreenFixture::hero(3, 8, 0)})},
                 {"taskList", Value::map({{"taskInfos", Value::list({finishedQuest})},
                                          {"dayliynum", 0},
                                          {"dayActivityId", 1},
                                          {"hasGetMaxId", 0},
                                          {"exploitHasget", Value::list()}})},
                 {"banditDungeonInfos", Value::list({Value::map({{"id", 1},
                                                                 {"x", CITY_X + 1},
                                                                 {"y", CITY_Y},
                                                                 {"eventId", 1},
                                                                 {"remainRestTime", 0}})})},
                 {"itemBuffInfo", Value::list()}}));
        // Lets the login answer reach the stores before the chapter list is set on top of it.
        step(0.25);
        auto* dungeons = dynamic_cast<game::DungeonProxy*>(game->getProxy("Dungeon"));
        // In a helper an ASSERT leaves only the helper: the test itself goes on, and its later
        // checks then fail as well.
        ASSERT_NE(dungeons, nullptr);
        // Written straight into the proxy, without a server message. The 27 stars agree with the
        // chapter record below: nine cities at 3 stars each.
        dungeons->setDungeonListInfos(Value::map(
            {{"dungeoInfos", Value::list({Value::map(
                                 {{"id", 101}, {"star", 27}, {"totalStar", 27}, {"haveBox", 0}})})},
             {"dungeoExplore", Value::list()}}));
        const Value chapter = dungeonRecord(101, std::vector<int64_t>(9, 3));
        // Registered before any route opens the chapter, since its cities come from this answer.
        // The record is captured by value because the handler is called long after this function
        // has returned.
        gameServer.answer(6, 60001,
                          [this, chapter](const testsupport::TestGameServer::Message&, const Value&) {
                              return std::vector<testsupport::TestGameServer::Message>{
                                  gameServer.message(6, 60001, chapter)};
                          });
        // These three stay open in every run and are where the routes start; the other modules are
        // reached by pressing.
        for (const char* module : {"MainSceneModule", "ToolbarModule", "RoleInfoModule"}) open(module);
        step(2);
    }
    // Each screen gets a city of its own, so no open panel or changed store carries over to the
    // next. The module list in setup is left alone, because the main test still reads it to decide
    // which screens it can check.
    void leaveCity() {
        endGame();
        journal.clear();
        setup.proxies.clear();
    }

    // The widget a module's shown panel publishes under the name, waited for
    // as a step waits for its target; null when it does not come.
    engine::Node* published(const std::string& module, const std::string& panel,
                            const std::string& name) {
        // The module is looked up again on each turn, as it may be created only while the wait is
        // running. If the turns run out, the last null is returned.
        engine::Node* widget = nullptr;
        pumpUntil([&] {
            framework::BasicModule* owner = state()->getModule(module);
            widget = owner ? owner->getWidget(panel, name, false) : nullptr;
            return widget != nullptr;
        }, 300);
        return widget;
    }
    // Presses a published widget as the tutorial does, on the way to a screen.
    void press(const std::string& module, const std::string& panel, const std::string& name,
               const Value& arg = Value()) {
        // A failed press is reported but does not stop the route, so the targets of that screen
        // will be reported as missing too; the first "on the way" message is the one to follow.
        EXPECT_TRUE(game::pressTarget(published(module, panel, name), arg))
            << "on the way: " << keyOf(module, panel, name);
        // Gives the panel that the press opens time to appear before the next press or lookup.
        step(0.5);
    }
    void pressInCity(const std::string& name, const Value& arg = Value()) {
        press("MainSceneModule", "MainScenePanel", name, arg);
    }
    void pressOnToolbar(const std::string& name, const Value& arg = Value()) {
        press("ToolbarModule", "ToolbarPanel", name, arg);
    }

    // The published names a target stands for: its own, or the plots the
    // city chooses for its empty-plot steps.
    std::vector<std::string> namesOf(const Target& t) {
        // A target without plot choices is published under its own name, so only the empty-plot
        // entry goes on to ask the city.
        if (t.plots.empty()) return {t.name};
        std::vector<std::string> names;
        framework::BasicModule* city = state()->getModule(t.module);
        auto* panel = city ? dynamic_cast<game::MainScenePanel*>(city->getPanel(t.panel)) : nullptr;
        // Without the city panel the placeholder itself is returned. Nothing is published under
        // it, so the caller reports a missing widget instead of reading through a null panel.
        if (!panel) return {t.name};
        for (int64_t wanted : t.plots) {
            // A wanted value of 0 uses the choice that takes no argument, and any other value is
            // handed to the city as it is. If the city answers 8, the name becomes buildingPos8.
            const int plot = wanted == 0 ? panel->getOneOfAllLand2()
                                         : panel->getOneOfAllLand(static_cast<int>(wanted));
            names.push_back("buildingPos" + std::to_string(plot));
        }
        return names;
    }
    // The target is found as its step finds it: published on its shown panel.
    void expectPublished(const Target& t) {
        for (const std::string& name : namesOf(t)) {
            engine::Node* widget = published(t.module, t.panel, name);
            EXPECT_NE(widget, nullptr) << keyOf(t.module, t.panel, name)
                                       << " is not published (named by " << t.steps << ")";
            // A missing widget has been reported just above, so the handler is asked for only on
            // one that was found and that some area click presses.
            if (widget && t.pressed && !onlyShown(t)) {
                EXPECT_TRUE(widget->getProperty("touchCallback").asFunction())
                    << keyOf(t.module, t.panel, name) << " has no tap handler to press (named by "
                    << t.steps << ")";
            }
        }
    }

    // A screen the guides point into, reached as the tutorial reaches it,
    // and the targets it publishes there.
    struct Screen {
        // One row of the table: its route runs in a freshly entered city, and its targets are keys
        // as keyOf writes them. An empty module name means that the screen has to be there; a
        // filled one lets the row be skipped when the build lacks that module.
        const char* how;
        void (GuideDataTest::*reach)();
        std::vector<std::string> targets;
        int64_t centreUpgrade = 0;  // seconds the command centre has still to upgrade
        // The screen's module, when the build may not have it yet.
        std::string module = "";
    };

    // Only pointed at: the first skill row is shown to the player, who then
    // presses its upgrade button himself.
    static bool onlyShown(const Target& t) {
        // Some area click names this row, so it counts as pressed, and without the exception the
        // missing handler would be reported.
        return keyOf(t.module, t.panel, t.name) == "PersonInfoModule PersonInfoSkillPanel item1";
    }

    // Nothing to press, because enterCity already shows the city, the toolbar and the role bar.
    // All three rows use it.
    void city() {}
    // Site 8 is one of the plots left empty by enterCity.
    void buildList() { pressInCity("buildingPos8"); }
    void commandCentre() { pressInCity("buildingPanel1_1"); }
    // Its row asks for a command centre with 36000 seconds, ten hours, still to upgrade, so
    // quickBtn is pressed during a long upgrade.
    void speedUpDialog() {
        pressInCity("buildingPanel1_1");
        press("MainSceneModule", "BuildingUpPanel", "quickBtn");
    }
    void barracks() { pressInCity("buildingPanel9_2"); }
    // Routes build on one another: this one passes through the barracks, and recruitCount passes
    // through this one. A change to an early route therefore moves every screen behind it.
    void recruitTab() {
        barracks();
        press("BarrackModule", "BarrackPanel", "tabBtn2");
    }
    void recruitCount() {
        recruitTab();
        // The argument reaches the row's tap handler, as a step's callbackArg does.
        press("BarrackModule", "BarrackRecruitPanel", "itemPanel1", Value(10));
    }
    void queueTab() {
        barracks();
        press("BarrackModule", "BarrackPanel", "tabBtn3");
    }
    void academy() { pressInCity("buildingPanel8_12"); }
    void bag() { pressOnToolbar("btnItem5"); }
    void heroes() { pressOnToolbar("btnItem8"); }
    void heroList() {
        heroes();
        press("HeroModule", "HeroPanel", "btnItem1");
    }
    void quests() { pressOnToolbar("btnItem3"); }
    void settings() { pressOnToolbar("btnItem10"); }
    void treasure() { pressOnToolbar("treasureBtn"); }
    void commander() { press("RoleInfoModule", "RoleInfoPanel", "headBtn"); }
    void skills() {
        commander();
        press("PersonInfoModule", "PersonInfoPanel", "tabBtn2");
    }
    void regions() { pressOnToolbar("btnItem1"); }
    void chapter() {
        regions();
        press("RegionModule", "CenterRegionPanel", "panel101");
    }
    void stage() {
        chapter();
        press("DungeonModule", "DungeonMapPanel", "city1", Value(true));
    }
    void starBox() {
        chapter();
        press("DungeonModule", "DungeonMapPanel", "boxBtn1");
    }
    void worldMap() {
        pressOnToolbar("sceneBtn");
        // The module can exist before it can be seen, so both its own visibility and the module's
        // are waited for. On failure only this function is left, and banditCamp would still try
        // its press.
        ASSERT_TRUE(pumpUntil([this] {
            framework::BasicModule* map = state()->getModule("MapModule");
            return map && map->isModuleVisible() && map->isVisible();
        }, 120));
        step(0.5);
        // Pushed without a request and only once the map is shown. The tiles are centred on the
        // role's city, which the map's targets depend on.
        gameServer.push(8, 80000,
                        Value::map({{"rs", 0}, {"worldTileInfos", modulestest::square(CITY_X, CITY_Y, 2)}}));
    }
    // Presses the camp that the login answer put beside the city.
    void banditCamp() {
        worldMap();
        press("MapModule", "MapPanel", "banditDungeon");
    }

    const std::vector<Screen>& screens() {
        // Built once and kept for all calls. The routes are pointers to members and hold no
        // fixture, so the caller supplies the object when it runs one. A key may stand in one row
        // only, and each must be named by some step; the test below checks both.
        static const std::vector<Screen> table = {
            {"the city", &GuideDataTest::city,
             {"MainSceneModule MainScenePanel buildingPanel1_1", "MainSceneModule MainScenePanel buildingPanel8_12",
              "MainSceneModule MainScenePanel buildingPanel9_2", "MainSceneModule MainScenePanel buildingPanel13_6",
              "MainSceneModule MainScenePanel buildingPanel17_14", "MainSceneModule MainScenePanel buildingPos1",
              "MainSceneModule MainScenePanel buildingPos8", "MainSceneModule MainScenePanel buildingPos12",
              keyOf("MainSceneModule", "MainScenePanel", EMPTY_PLOT)}},
            {"an empty plot's build list", &GuideDataTest::buildList,
             {"MainSceneModule BuildingCreatePanel createBtn1"}},
            {"the command centre's upgrade panel", &GuideDataTest::commandCentre,
             {"MainSceneModule BuildingUpPanel upBtn", "MainSceneModule BuildingUpPanel quickBtn",
              "MainSceneModule BuildingUpPanel nextWidget", "MainSceneModule BuildingUpPanel nextAccWidget"}},
            {"the speed-up dialog of a long upgrade", &GuideDataTest::speedUpDialog,
             {"MainSceneModule BuildingUpPanel accUpBtn", "MainSceneModule BuildingUpPanel accQuickBtn"},
             36000},
            {"the barracks", &GuideDataTest::barracks,
             {"BarrackModule BarrackPanel tabBtn2", "BarrackModule BarrackPanel closeBtn",
              "BarrackModule BarrackBuildPanel upBtn", "BarrackModule BarrackBuildPanel quickBtn"}},
            {"the barracks' recruit tab", &GuideDataTest::recruitTab,
             {"BarrackModule BarrackRecruitPanel itemPanel1", "BarrackModule BarrackRecruitPanel itemPanel2"}},
            {"the recruit count", &GuideDataTest::recruitCount, {"BarrackModule BarrackProductPanel sureBtn"}},
            {"the barracks' queue", &GuideDataTest::queueTab, {"BarrackModule RecruitingPanel quickBtn1"}},
            {"the academy", &GuideDataTest::academy, {"ScienceMuseumModule ScienceMuseumPanel tabBtn2"}},
            {"the toolbar", &GuideDataTest::city,
             {"ToolbarModule ToolbarPanel btnItem1", "ToolbarModule ToolbarPanel btnItem3",
              "ToolbarModule ToolbarPanel btnItem8", "ToolbarModule ToolbarPanel sceneBtn",
              "ToolbarModule ToolbarPanel taskTips", "ToolbarModule ToolbarPanel activBtn",
              "ToolbarModule ToolbarPanel openServerGiftBtn", "ToolbarModule ToolbarPanel treasureBtn"}},
            {"the role bar", &GuideDataTest::city,
             {"RoleInfoModule RoleInfoPanel headBtn", "RoleInfoModule RoleInfoPanel warehouseBtn"}},
            {"the bag", &GuideDataTest::bag, {"BagModule BagAllItemPanel item4051"}},
            {"the heroes", &GuideDataTest::heroes,
             {"HeroModule HeroPanel btnItem1", "HeroModule HeroPanel btnItem2", "HeroModule HeroPanel btnItem3"}},
            {"the hero list", &GuideDataTest::heroList,
             {"HeroModule HeroPanel trainBtn1", "HeroModule HeroPanel trainBtn2", "HeroModule HeroPanel trainBtn3"}},
            {"the quests", &GuideDataTest::quests,
             {"TaskModule TaskPanel tabBtn2", "TaskModule MainTaskPanel rewardBtn1"}},
            {"the settings", &GuideDataTest::settings, {"SettingModule SettingPanel headBtn"}},
            {"the treasure hunt", &GuideDataTest::treasure, {"TreasureModule TreasurePanel tabBtn3"}, 0,
             "TreasureModule"},
            {"the commander", &GuideDataTest::commander,
             {"PersonInfoModule PersonInfoPanel closeBtn", "PersonInfoModule PersonInfoPanel tabBtn2",
              "PersonInfoModule PersonInfoDetailsPanel btn3"}},
            {"the commander's skills", &GuideDataTest::skills, {"PersonInfoModule PersonInfoSkillPanel item1"}},
            {"the campaign's regions", &GuideDataTest::regions, {"RegionModule CenterRegionPanel panel101"}},
            {"chapter 101", &GuideDataTest::chapter,
             {"DungeonModule DungeonMapPanel city1", "DungeonModule DungeonMapPanel city2",
              "DungeonModule DungeonMapPanel city3", "DungeonModule DungeonMapPanel city4",
              "DungeonModule DungeonMapPanel city5", "DungeonModule DungeonMapPanel city6",
              "DungeonModule DungeonMapPanel city7", "DungeonModule DungeonMapPanel city8",
              "DungeonModule DungeonMapPanel city9", "DungeonModule DungeonMapPanel exitBtn",
              "DungeonModule DungeonMapPanel boxBtn1"}},
            {"a stage's team", &GuideDataTest::stage, {"DungeonModule DungeonCityPanel fightBtn"}},
            {"a star box", &GuideDataTest::starBox, {"DungeonModule DungeonRewardPanel rewardBtn"}},
            {"the world map", &GuideDataTest::worldMap,
             {"MapModule MapPanel selfBuilding", "MapModule MapPanel banditDungeon",
              "MapModule MapInfoPanel searchBtn"}},
            {"a bandit camp", &GuideDataTest::banditCamp,
             {"MapModule BanditPanel maxFightBtn", "MapModule BanditPanel fightBtn"}},
        };
        return table;
    }

    // The file access comes from the base fixture, which is constructed before this member.
    game::GuideScripts scripts{files};
};

TEST_F(GuideDataTest, EveryGuideRecordLoadsAndItsChainRuns) {
    std::set<int> ids;
    for (const auto& entry : fs::directory_iterator(root() + "/guideData/guide")) {
        const std::string stem = entry.path().stem().string();
        // Checked before the number is read: "Guide104" gives 104 from its sixth character on,
        // while a name without the prefix could make stoi throw.
        ASSERT_EQ(stem.rfind("Guide", 0), 0u) << stem;
        ids.insert(std::stoi(stem.substr(5)));
    }
    // Four long guides and 31 topics, 35 in all. Comparing whole sets catches a missing record as
    // well as an unexpected one.
    std::set<int> expected = {101, 102, 103, 104};
    for (int id = 201; id <= 231; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected);
    for (int id : ids) {
        std::optional<game::GuideRecord> guide = scripts.loadGuide(id);
        ASSERT_TRUE(guide) << id;
        EXPECT_FALSE(guide->steps.empty()) << id;
        std::string why;
        // The chain is checked from the records alone; no game is started for it.
        EXPECT_TRUE(scripts.checkChain(*guide, &why)) << id << ": " << why;
    }
}

TEST_F(GuideDataTest, EveryStepRecordLoadsAndNamesWhatItsKindNeeds) {
    const std::vector<std::string> names = stepNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::string why;
        const game::GuideStepData* step = scripts.loadStep(name, &why);
        // Stops at the first step that does not load, as the checks below read through the
        // pointer.
        ASSERT_TRUE(step) << name << ": " << why;
        // An area click needs a screen and something on it, either a named widget or a request for
        // an empty plot.
        if (step->kind == "AreaClickAction") {
            EXPECT_TRUE(step->moduleName && step->panelName) << name;
            EXPECT_TRUE(step->widgetName || step->emptyPlot) << name << " points at nothing";
        }
        // GuideAction105 is the one step allowed to have no text.
        if (step->kind == "DialogueAction" || step->kind == "AreaClickAction") {
            EXPECT_TRUE(!step->info.empty() || name == "GuideAction105") << name << " has no text";
        }
        // The marker only decides whether a step is passed over, so the step must still have a
        // widget of its own to point at.
        if (step->nextWidget) {
            EXPECT_TRUE(step->widgetName) << name;
        }
    }
}

TEST_F(GuideDataTest, TheNewPlayerTutorialRunsItsNinetyEightStepsWithTheirRepeats) {
    std::optional<game::GuideRecord> guide = scripts.loadGuide(104);
    ASSERT_TRUE(guide);
    // Stops here on a wrong length, because front() and back() are undefined on an empty list.
    ASSERT_EQ(guide->steps.size(), 98u);
    EXPECT_EQ(guide->steps.front(), "newD.GuideAction401");
    EXPECT_EQ(guide->steps.back(), "newD.GuideAction458");
    // Counts the places in the guide where a step is listed, so a repeat lost from the script
    // shows even if another step took its place and the length stayed 98.
    const auto count = [&](const std::string& name) {
        return std::count(guide->steps.begin(), guide->steps.end(), name);
    };
    EXPECT_EQ(count("newD.GuideAction418"), 5);
    EXPECT_EQ(count("newD.GuideAction438"), 6);
    EXPECT_EQ(count("BattleAutoExitAction"), 7);
    // The long guides' lengths, and the step the gather topic was missing.
    for (const auto& [id, length] : std::vector<std::pair<int, std::size_t>>{{101, 6}, {102, 41}, {103, 72}}) {
        ASSERT_TRUE(scripts.loadGuide(id)) << id;
        EXPECT_EQ(scripts.loadGuide(id)->steps.size(), length) << id;
    }
    const std::vector<std::string> gather = {"GuideAction2211", "GuideAction2212", "GuideAction2213"};
    EXPECT_EQ(scripts.loadGuide(221)->steps, gather);
    EXPECT_EQ(scripts.loadStep("GuideAction2212")->kind, "DialogueAction");
}

TEST_F(GuideDataTest, EveryWidgetAStepPointsAtIsPublishedOnItsScreen) {
    const std::map<std::string, Target> named = namedTargets();
    ASSERT_FALSE(named.empty());
    // The table places every named target on one screen, and names no other.
    std::set<std::string> placed;
    // The table and the scripts are compared in both directions before any city is entered, so a
    // new step without a row, or a row whose step is gone, is reported by name.
    for (const Screen& screen : screens()) {
        for (const std::string& key : screen.targets) {
            // insert gives false for a key already present, which catches a widget listed under
            // two screens.
            EXPECT_TRUE(placed.insert(key).second) << key << " stands on two screens";
            EXPECT_TRUE(named.count(key)) << key << " is named by no step";
        }
    }
    for (const auto& [key, target] : named) {
        EXPECT_TRUE(placed.count(key)) << key << " (named by " << target.steps
                                       << ") is on no screen of the table";
    }
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.how);
        // Only a row that names its module can be skipped, as the treasure hunt does. The printed
        // note keeps the gap visible in a run that passes.
        if (!screen.module.empty() && !setup.modules.count(screen.module)) {
            std::cout << "[ NOTE     ] " << screen.module << " is not in this build: " << screen.how
                      << " is not checked\n";
            continue;
        }
        // Every row starts from a new login, with the upgrade time it asks for, so the order of
        // the rows does not matter.
        enterCity(screen.centreUpgrade);
        (this->*screen.reach)();
        for (const std::string& key : screen.targets) {
            // A key that no step names has already been reported above, so it is passed over here
            // without a second failure.
            if (auto it = named.find(key); it != named.end()) expectPublished(it->second);
        }
        leaveCity();
    }
}

}  // namespace
}  // namespace entrytest
