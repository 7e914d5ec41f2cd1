// The city's buildings: widgets made from the layout's placeholders, the
// upgrade icon second by second, empty sites, closed buildings, taps, a site
// opened while the city shows, and the tutorial's site search.
#include "modules/mainScene/panel/MainScenePanel.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "component/ComponentUtils.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"

#include <cmath>
#include <functional>

namespace entrytest {
namespace {

using game::AppEvent;

// Each test logs in with a list of building records, finds a widget through the panel and reads
// its parts by node path. Taps are fed in through the widget's own callback, and the modules they
// open are collected in opened, so a case can compare the whole list.
struct MainScenePanelTest : CityFixture {
    engine::Node* bar(engine::Node* widget) { return part(widget, "infoPanel/barPanel"); }
    std::string barIcon(engine::Node* widget) {
        return urlOf(part(widget, "infoPanel/barPanel/proIcon"));
    }
    // Steps until the command centre's upgrade has `seconds` left, then ticks.
    void tickAt(int64_t seconds) {
        // The bound of 4000 steps of 0.125 s allows 500 simulated seconds, enough to bring a 400 s
        // upgrade down to 300, and it ends the loop if the countdown never moves. Eight steps make
        // exactly one second, because 0.125 has no rounding error in binary.
        for (int i = 0; i < 4000 && buildings().getBuildingUpReTime(1, 1) > seconds; ++i)
            stage.director.stepFrame(0.125);
        // This fails both when the steps ran out and when the upgrade already had less time left
        // than asked. An ASSERT in a helper returns from the helper alone, so the calling test
        // goes on.
        ASSERT_EQ(buildings().getBuildingUpReTime(1, 1), seconds);
        // The panel is updated by hand once the remaining time is known, so the icon checked next
        // belongs to that exact second.
        panel().update(1000);
    }
    // Calls the callback stored on the widget directly, so touch dispatch and hit testing play no
    // part and a tap reaches the building wherever it lies on screen. A null widget fails the test
    // before it is dereferenced.
    void tapBuilding(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        widget->getProperty("touchCallback").asFunction()(Value());
    }
    std::vector<std::string> opened;
    // Records the module name of each open event from here on. The game is dereferenced, so it has
    // to exist first: both users log in before they call this. The list keeps growing, which is
    // why the loops clear it before each tap.
    void listenOpens() {
        game->getMsgCenter().addEventListener(std::string(AppEvent::MODULE_EVENT),
                                              std::string(AppEvent::MODULE_OPEN_EVENT),
                                              engine::Callback::lambda([this](const Value& record) {
                                                  opened.push_back(record["moduleName"].asText());
                                              }));
    }
};

TEST_F(MainScenePanelTest, EveryInCityBuildingAndOpenSiteGetsItsWidget) {
    login({buildingRecord(1, 1, 1)});
    // Only the command centre has a record, so the other ids show that a building needs no record
    // from the login to get its widget. Each one must be reachable by its id and by its name.
    for (int id = 1; id <= 19; ++id) {
        ASSERT_NE(panel().getBuildingWidget(id), nullptr) << id;
        EXPECT_NE(panel().getStoredWidget(panel().getBuildingWidget(id)->getName()), nullptr)
            << "the tutorial finds it by name";
    }
    // These sites are there at command centre level 1. Site 13 marks the other side of the limit,
    // and a null widget is the expected answer for a site that is not open yet.
    for (int site = 8; site <= 12; ++site) EXPECT_NE(panel().getFieldWidget(site), nullptr) << site;
    EXPECT_EQ(panel().getFieldWidget(13), nullptr) << "command centre level 2 opens it";
    EXPECT_EQ(panel().getBuildingWidget(1)->getName(), "buildingPanel1_1");
}

// The cases lie on both sides of the limit. At 300 s the free finish shows, though the player is
// in a legion; at 301 s the icon depends on the legion and on whether help was already asked.
TEST_F(MainScenePanelTest, TheUpgradeIconOffersTheFreeFinishFromExactlyTheFreeTime) {
    // VIP level 0 finishes the last 300 s for free.
    struct Case {
        const char* what;
        int64_t legionId;
        bool asked;
        int64_t secondsLeft;
        const char* icon;
        bool touchable;
    };
    for (const Case& c : {
             Case{"free time exactly", 7, false, 300, "images/mainScene/buildFreeIcon.png", true},
             Case{"a second more, in a legion", 7, false, 301, "images/mainScene/needHelp.png",
                  true},
             Case{"a second more, help asked", 7, true, 301, "images/mainScene/buildIcon.png",
                  false},
             Case{"a second more, no legion", 0, false, 301, "images/mainScene/buildIcon.png",
                  false},
         }) {
        SCOPED_TRACE(c.what);
        // Each case starts a new upgrade with 400 s left, so tickAt has 100 s to run down for the
        // first case and 99 s for the others.
        login({buildingRecord(1, 1, 1, 400)}, {{P::POWER_LegionId, c.legionId}});
        // The legion is a precondition of the expected icon, so a wrong role stops the test here
        // instead of showing up as a wrong picture.
        ASSERT_EQ(role().hasLegion(), c.legionId > 0);
        ASSERT_NE(helpPtr, nullptr);
        // The request is marked as made directly in the helper's set, under the same pair {1, 1}
        // that names the upgrade, so no message to the legion is needed.
        if (c.asked) helpPtr->asked.insert({1, 1});
        tickAt(c.secondsLeft);
        engine::Node* widget = panel().getBuildingWidget(1);
        EXPECT_TRUE(bar(widget)->isVisible());
        EXPECT_EQ(barIcon(widget), c.icon);
        // The bar takes touches only while it offers something: the free finish or the call for
        // help. With the plain build icon it just shows progress and must let touches be.
        EXPECT_EQ(dynamic_cast<engine::Widget*>(bar(widget))->isTouchEnabled(), c.touchable);
        // Ends this login so that the next case begins with its own role, upgrade and help set.
        endGame();
    }
}

TEST_F(MainScenePanelTest, AskingTheLegionShowsNoToastBeforeTheServerAnswers) {
    login({buildingRecord(1, 1, 1, 400)}, {{P::POWER_LegionId, 7}});
    // 390 s is above the free 300 s, and the player is in a legion and has not asked yet, so the
    // help icon is the one that stands there to be tapped.
    tickAt(390);
    engine::Node* widget = panel().getBuildingWidget(1);
    ASSERT_EQ(barIcon(widget), "images/mainScene/needHelp.png");
    tap(bar(widget));
    // No answer from the server is fed in between the tap and this check, so a toast here could
    // come only from the tap itself.
    EXPECT_FALSE(toastShown(game::MainScenePanel::HELP_ASKED_TOAST));
}

TEST_F(MainScenePanelTest, EmptySitesNearTheCentreHaveTheirOwnImage) {
    // The records give type, index and level. Type 0 at level 0 stands for an empty site, so sites
    // 1, 2 and 8 are empty while site 9 holds a type 4 building of level 2.
    login({buildingRecord(1, 1, 3), buildingRecord(0, 1, 0), buildingRecord(0, 2, 0),
           buildingRecord(0, 8, 0), buildingRecord(4, 9, 2)});
    struct Case {
        int site;
        const char* image;
    };
    // The picture follows the type: type 4 on site 9 gives building_4.png and type 0 on site 8
    // gives building_0.png. Among the empty sites here, site 2 is the exception with
    // building_0_0.png.
    for (const Case& c :
         {Case{1, "images/mainScene/building_0.png"}, Case{2, "images/mainScene/building_0_0.png"},
          Case{8, "images/mainScene/building_0.png"}, Case{9, "images/mainScene/building_4.png"}}) {
        SCOPED_TRACE(c.site);
        engine::Node* widget = panel().getFieldWidget(c.site);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(imageOf(widget), c.image);
        EXPECT_EQ(part(widget, "infoPanel/closeImg")->isVisible(), c.site != 9)
            << "an empty site shows the hammer";
    }
}

TEST_F(MainScenePanelTest, AClosedLevelZeroWarehouseIsDimmedAndGetsItsHammerOnceOpen) {
    // The first warehouse opens at command centre level 4.
    for (int64_t command : {3, 4}) {
        SCOPED_TRACE(command);
        // No record is given for the warehouse, so it counts as level zero in both rounds, and
        // only the command centre's level changes between them.
        login({buildingRecord(1, 1, command)});
        engine::Node* warehouse = panel().getBuildingWidget(9);
        ASSERT_NE(warehouse, nullptr);
        // 70 % of the full opacity 255 is 178.5, which is cut to 178. The warehouse stays dimmed
        // at command centre level 4 too, since being open does not make it built.
        EXPECT_EQ(part(warehouse, "buildingBtn")->getOpacity(), 178) << "70 %";
        engine::Node* hammer = part(warehouse, "infoPanel/closeImg");
        EXPECT_EQ(hammer->isVisible(), command == 4);
        // The hammer has to move as well as show: without a running action it would pass the
        // visibility check alone. At level 3 it must be hidden and idle.
        EXPECT_EQ(hammer->getNumberOfRunningActions() > 0, command == 4);
        endGame();
    }
}

TEST_F(MainScenePanelTest, TapsOpenTheBuildingsScreenOrSayWhyNot) {
    login({buildingRecord(1, 1, 5)});
    listenOpens();
    struct Case {
        int id;
        const char* toast;
        std::vector<std::string> opens;
    };
    // A null toast skips the toast check, while the list of opened modules is compared for each
    // case. Building 4 asks for command centre level 13 and the login gives 5, so its tap must
    // name the level and open nothing.
    for (const Case& c :
         {Case{8, "军事大厅尚未开放，敬请期待！", {}}, Case{4, "官邸达到13级后开放", {}},
          Case{5, "军事大厅尚未开放，敬请期待！", {}}, Case{2, nullptr, {"BarrackModule"}},
          Case{12, nullptr, {"ScienceMuseumModule"}}, Case{6, nullptr, {"HeroHallModule"}}}) {
        SCOPED_TRACE(c.id);
        opened.clear();
        step(3);  // the last toast has gone
        tapBuilding(panel().getBuildingWidget(c.id));
        if (c.toast) {
            EXPECT_TRUE(toastShown(c.toast));
        }
        // Comparing the whole list catches a refused tap that still opens a screen, and an
        // accepted one that opens two.
        EXPECT_EQ(opened, c.opens);
    }
    // The command centre stands outside the table because its tap is checked through the building
    // data: it must make type 1 the current building.
    tapBuilding(panel().getBuildingWidget(1));
    EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"].asInt(), 1)
        << "the command centre becomes the viewed building for its upgrade panel";
}

TEST_F(MainScenePanelTest, TheLegionHallOpensTheJoinWindowOutsideALegionAndTheBaseInsideOne) {
    constexpr int LEGION_HALL_SITE = 14;
    login({buildingRecord(1, 1, 5)});
    listenOpens();
    struct Case {
        int64_t legionId;
        const char* toast;
        std::vector<std::string> opens;
    };
    // Ids 0 and -1 both mean no legion and lead to the join window. With 42 the tap gives a toast
    // and opens the legion's scene as well.
    for (const Case& c : {Case{0, nullptr, {"LegionApplyModule"}}, Case{-1, nullptr, {"LegionApplyModule"}},
                          Case{42, "正在前往军团驻地……", {"LegionSceneModule"}}}) {
        SCOPED_TRACE(c.legionId);
        opened.clear();
        step(3);  // the last toast has gone
        // The login leaves the role below the level this test needs, or at least does not set it,
        // so it is set before the tap; otherwise the level could refuse the tap before the legion
        // matters.
        role().setRoleAttrValue(game::PlayerPowerDefine::POWER_level, 12);  // the hall opens at level 12
        // One login serves all three cases, so the tap has to follow the role's current legion id,
        // not the one it had when the city was made.
        role().setRoleAttrValue(game::PlayerPowerDefine::POWER_LegionId, c.legionId);
        tapBuilding(panel().getBuildingWidget(LEGION_HALL_SITE));
        if (c.toast) {
            EXPECT_TRUE(toastShown(c.toast));
        }
        EXPECT_EQ(opened, c.opens);
    }
}

TEST_F(MainScenePanelTest, SitesAndTheCommandCentreOpenTheCreateOrUpgradePanel) {
    login({buildingRecord(1, 1, 3), buildingRecord(0, 8, 0), buildingRecord(4, 9, 2)});
    struct Case {
        const char* what;
        engine::Node* widget;
        const char* panel;
        int viewedType;
    };
    // The table is built before the first tap, so the three widgets are looked up once and must
    // outlive the panels that open and close over the city in between.
    for (const Case& c :
         {Case{"empty site", panel().getFieldWidget(8), "BuildingCreatePanel", -1},
          Case{"built site", panel().getFieldWidget(9), "BuildingUpPanel", 4},
          Case{"command centre", panel().getBuildingWidget(1), "BuildingUpPanel", 1}}) {
        SCOPED_TRACE(c.what);
        tapBuilding(c.widget);
        step(1);
        framework::BasicPanel* opened = view().getPanel(c.panel);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(panel().isVisible()) << "the panel covers the city";
        // An empty site has no building to view, so its type of -1 skips this check. For the
        // others it proves that the tap chose the building before the panel opened: type 4 for
        // site 9, type 1 for the command centre.
        if (c.viewedType >= 0) {
            EXPECT_EQ(buildings().getCurBuildingInfo()["buildingType"].asInt(), c.viewedType);
        }
        opened->hide();
        step(1);
        // Hiding the panel must bring the city back by itself. It is an ASSERT because the next
        // case starts from a visible city.
        ASSERT_TRUE(panel().isVisible());
    }
}

TEST_F(MainScenePanelTest, ResearchRingsCountOneUnitAndTroopRingsEveryUnit) {
    // Builds a level 3 building with a single production line of order 1, the same order that the
    // remaining time is asked for below.
    auto producing = [](int type, int id, int64_t typeId, int64_t num, int64_t remain) {
        Value record = buildingRecord(type, id, 3);
        record.set("productionInfos", Value::list({Value::map({{"typeid", typeId},
                                                               {"num", num},
                                                               {"state", 1},
                                                               {"remainTime", remain},
                                                               {"order", 1}})}));
        return record;
    };
    // Science 1 from level 1 takes 360 s; a foot soldier 3 s a head.
    login({buildingRecord(1, 1, 10), producing(8, 12, 1, 1, 180), producing(9, 2, 101, 100, 150)});
    // The rings are drawn by the panel's update, so it runs once before they are read.
    panel().update(1000);
    struct Case {
        int type, id;
        double unit;
        int64_t count;
        const char* icon;  // the science's icon, the soldier kind
    };
    for (const Case& c : {Case{8, 12, 360, 1, "images/productIcon/10001.png"},
                          Case{9, 2, 3, 100, "images/productIcon/101.png"}}) {
        SCOPED_TRACE(c.type);
        engine::Node* product = part(panel().getBuildingWidget(c.id), "infoPanel/productPanel");
        ASSERT_TRUE(product && product->isVisible());
        engine::ProgressTimer* ring = nullptr;
        // The ring is found by its class among the direct children, not by a name. If there were
        // several, the last would be taken.
        for (const auto& node : product->getChildren())
            if (auto* timer = dynamic_cast<engine::ProgressTimer*>(node.get())) ring = timer;
        ASSERT_NE(ring, nullptr);
        const double rate = buildings().getBuildingInfo(c.type, c.id)["speedRate"].asReal();
        // The speed rate shortens one unit, and the result is rounded up before it is multiplied
        // by the count. At a rate of 20, 3 s become 2.5 and then 3, so 100 soldiers still take 300
        // s, while 360 s of research become 300. Rounding the total instead would give 250 s for
        // the soldiers.
        const double unit = rate != 0 ? std::ceil(c.unit / (1 + rate / 100)) : c.unit;
        const double total = unit * static_cast<double>(c.count);
        const double left = static_cast<double>(buildings().getBuildingProLineReTime(c.id, 1));
        ASSERT_GT(left, 0);
        // The ring shows the part that is done. At rate 0, research with 180 of 360 s left stands
        // at 50 %, and so do 100 soldiers with 150 of 300 s left. Taking one soldier's 3 s as the
        // total would make the share negative.
        EXPECT_NEAR(ring->getPercentage(), (total - left) / total * 100, 1e-9);
        EXPECT_NE(part(product, "proIcon"), nullptr);
        EXPECT_FALSE(part(product, "proIcon")->getChildren().empty()) << "the product's icon";
        const engine::ImageView* picture = nullptr;
        // The picture may sit at any depth below the icon holder, so the whole subtree is walked.
        // The function captures itself by reference to recurse, which a plain auto lambda could
        // not do here.
        std::function<void(engine::Node*)> find = [&](engine::Node* node) {
            if (auto* image = dynamic_cast<engine::ImageView*>(node); image && urlOf(image) == c.icon)
                picture = image;
            for (const auto& child : node->getChildren()) find(child.get());
        };
        find(part(product, "proIcon"));
        ASSERT_NE(picture, nullptr) << c.icon;
        // The search matched the name that was asked for. This compares the name of the image
        // really in use, which would differ if another picture had been put in its place.
        EXPECT_EQ(picture->getImage().name, c.icon) << "its own frame, not the fallback";
        EXPECT_FALSE(engine::Sprite::createWithSpriteFrameName(c.icon)->isPlaceholder());
    }
}

TEST_F(MainScenePanelTest, ASiteOpenedByACommandCentreLevelGetsItsWidgetAtOnce) {
    login({buildingRecord(1, 1, 1)});
    ASSERT_EQ(panel().getFieldWidget(13), nullptr);
    // Feeds in the server's message as if it had just arrived: command centre 1 is now level 2. No
    // frame is stepped before the site is looked up, so the widget has to be made within this very
    // call.
    buildings().syncNetRecv(
        280016,
        Value::map({{"buildingShortInfos", Value::list({Value::map({{"rs", 0},
                                                                    {"buildingType", 1},
                                                                    {"index", 1},
                                                                    {"level", 2},
                                                                    {"levelTime", 0}})})}}));
    engine::Node* site = panel().getFieldWidget(13);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(imageOf(site), "images/mainScene/building_0.png");
    // The new site must also be registered by name, as the buildings made at login are, or a
    // lookup by name would miss it.
    EXPECT_NE(panel().getStoredWidget("buildingPos13"), nullptr);
}

TEST_F(MainScenePanelTest, TheTutorialFindsAnEmptySiteOnTheAskedSide) {
    struct Case {
        std::vector<int> emptySites;
        int asked;
        int side;
        int any;
    };
    // With sites 2 and 9 empty, asking for 3 gives 2 and asking for 20 gives 9, so the answer
    // stays on the asked side. If that side has no empty site, the asked number comes back: only 9
    // is empty, and 3 gives 3. The search without a side takes the first empty site, or 8 when
    // there is none.
    for (const Case& c :
         {Case{{2, 9}, 3, 2, 2}, Case{{2, 9}, 20, 9, 2}, Case{{9}, 3, 3, 9}, Case{{}, 3, 3, 8}}) {
        SCOPED_TRACE(c.asked);
        // Command centre level 10 opens sites 1, 2 and 8 to 17.
        std::vector<Value> records{buildingRecord(1, 1, 10)};
        for (int site : {1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
            const bool empty =
                std::find(c.emptySites.begin(), c.emptySites.end(), site) != c.emptySites.end();
            // Every open site gets a record, so a site is empty only where the case says so. The
            // others hold a type 2 building of level 1.
            records.push_back(empty ? buildingRecord(0, site, 0) : buildingRecord(2, site, 1));
        }
        login(records);
        EXPECT_EQ(panel().getOneOfAllLand(c.asked), c.side);
        EXPECT_EQ(panel().getOneOfAllLand2(), c.any);
        endGame();
    }
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

TEST_F(MainScenePanelTest, TheCityIsDrawnWithAnUpgradeAndAnEmptySite) {
    login({buildingRecord(1, 1, 3, 600), buildingRecord(0, 8, 0), buildingRecord(4, 9, 2),
           buildingRecord(9, 2, 2)});
    // The scene is entered as in the running game, and a second passes before the picture is
    // taken.
    send(AppEvent::SCENE_EVENT, AppEvent::SCENE_ENTER_EVENT, Value::map());
    step(1);
    const engine::Image frame = stage.render("MainScenePanel-city");
    engine::Node* command = panel().getBuildingWidget(1);
    // These checks say that the two things named in the test were visible in the state that was
    // drawn; the frame itself is only checked for having a width.
    ASSERT_TRUE(part(command, "infoPanel/barPanel")->isVisible()) << "the upgrade ring shows";
    EXPECT_TRUE(part(panel().getFieldWidget(8), "infoPanel/closeImg")->isVisible());
    EXPECT_GT(frame.width, 0);
}

}  // namespace
}  // namespace entrytest

namespace entrytest {
namespace {

// The name plates of built, open buildings show from the city's creation
// until a finger lifts from the city, and again while one is on it; a
// building not built yet and a decorative one never show theirs.
TEST_F(MainScenePanelTest, NamesShowFromTheCitysCreationUntilATouchEndsAndWhileAFingerIsOnIt) {
    // Index 9 appears twice on purpose: type 7 is the warehouse inside the city and type 4 the
    // mine on field site 9. They are told apart by getBuildingWidget and getFieldWidget.
    login({buildingRecord(1, 1, 5), buildingRecord(9, 2, 3), buildingRecord(8, 12, 2),
           buildingRecord(7, 9, 0), buildingRecord(19, 16, 1), buildingRecord(4, 9, 2)});
    struct Plate {
        const char* what;
        engine::Node* widget;
        bool shows;
    };
    // The widgets are looked up once and checked after each touch, so showing or hiding the names
    // must not replace them.
    const Plate plates[] = {
        {"command centre", panel().getBuildingWidget(1), true},
        {"barracks", panel().getBuildingWidget(2), true},
        {"academy", panel().getBuildingWidget(12), true},
        {"warehouse not built", panel().getBuildingWidget(9), false},
        {"statue", panel().getBuildingWidget(16), false},
        {"iron mine", panel().getFieldWidget(9), true},
    };
    auto expectNames = [&](bool shown, const char* when) {
        for (const Plate& p : plates) {
            SCOPED_TRACE(std::string(p.what) + ", " + when);
            ASSERT_NE(p.widget, nullptr);
            engine::Node* names = part(p.widget, "infoPanel/namePanel");
            ASSERT_NE(names, nullptr);
            // A plate that never shows must stay hidden in both states, so the expected value is
            // true only if names are shown now and this building has one to show.
            EXPECT_EQ(names->isVisible(), shown && p.shows);
        }
    };
    auto touch = [&](engine::TouchPhase phase) {
        // A queued touch is handled in the next frame, so each phase is followed by a short step.
        // The finger keeps the same id and position, which makes Began and Ended one gesture.
        stage.director.getTouchDispatcher().queueTouches(phase, {engine::TouchPoint{0, {320, 480}}});
        stage.director.stepFrame(0.010);
    };
    // This must come before the first touch: once a finger has lifted, the state from the city's
    // creation does not come back without another touch.
    expectNames(true, "created");
    auto* level = dynamic_cast<engine::Text*>(part(panel().getBuildingWidget(2), "infoPanel/namePanel/lvTxt"));
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->getString().empty()) << "the plate names the level";
    touch(engine::TouchPhase::Began);
    expectNames(true, "finger down");
    touch(engine::TouchPhase::Ended);
    expectNames(false, "finger up");
    touch(engine::TouchPhase::Began);
    expectNames(true, "finger down again");
    touch(engine::TouchPhase::Ended);
    expectNames(false, "finger up again");
}

}  // namespace
}  // namespace entrytest
