// The whole client from its start to the city, headless on the manual clock,
// against the development game server over loopback: the update state finds
// no patch, the login screen shows the admin centre's one server, the launch
// account logs in as a new player, the city is loaded and entered, the role
// is created as the city asks for it, and ten minutes in the city keep the
// heartbeat coming without the silence overlay. Two runs give the same frames.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "component/ComponentUtils.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "game/events/AppEvent.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/ResearchRow.h"
#include "modules/roleInfo/RoleInfoModule.h"
#include "modules/roleInfo/panel/RoleInfoPanel.h"
#include "modules/roleInfo/view/RoleInfoView.h"
#include "modules/scienceMuseum/ScienceMuseumModule.h"
#include "modules/scienceMuseum/panel/ScienceMuseumPanel.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace {

using namespace entrytest;
using engine::Value;
using game::AppEvent;

// The city's living half (standing and walking soldiers, the boat on the
// water, the bird, the buildings that bob, such as the boat at the dock)
// moves from the frame the city was shown, and the help button pulses from
// the frame the toolbar was made, which real I/O may move by a few frames;
// the frame without them must repeat exactly.
void hideTheLivingCity(engine::Node* node) {
    static const std::set<std::string> living{"soldierPanel", "movPos1", "movPos2",
                                              "movieChipPos_water", "movPos_bird",
                                              "littleHelperBtn"};
    if (living.count(node->getName()) || node->getProperty("moving").asBool())
        node->setVisible(false);
    for (const auto& child : node->getChildren()) hideTheLivingCity(child.get());
}

engine::Image renderTheStillCity(ClientRun& run, const std::string& frameName) {
    hideTheLivingCity(run.stage.director.getRunningScene());
    return run.stage.render(frameName);
}

// The frames one run renders on its way: the login screen and the city after ten minutes.
std::vector<engine::Image> playToTheCity(const std::string& frameName) {
    std::vector<engine::Image> frames;
    ClientRun run;
    EXPECT_TRUE(run.pumpUntil([&] { return run.config().serverName == "开发服务器"; }))
        << "the admin centre's list selects its one server";
    EXPECT_EQ(run.state()->liveKind(), "LoginState");
    frames.push_back(run.stage.render(frameName + "-login"));

    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    if (!role) return frames;
    // The city comes back a frame after the reply, wherever the reply's frame fell.
    EXPECT_TRUE(run.pumpUntil([&] { return run.state()->isModuleShow("MainSceneModule"); }));

    const int before = run.heartbeats;
    run.stepSeconds(600);
    run.pumpUntil([&] { return run.heartbeats - before >= 20; }, 60);
    EXPECT_EQ(run.heartbeats - before, 20) << "one heartbeat every 30 s";
    EXPECT_NE(run.state()->getLoadingType(), Value(1)) << "the silence overlay never showed";
    EXPECT_EQ(run.state()->liveKind(), "SceneState");
    run.stage.render(frameName + "-city");
    frames.push_back(renderTheStillCity(run, frameName + "-city-still"));
    return frames;
}

TEST(EntryToCityTest, TheClientPlaysFromItsStartIntoTheCityAndRepeatsExactly) {
    const std::vector<engine::Image> first = playToTheCity("entry");
    const std::vector<engine::Image> second = playToTheCity("entry-again");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), first.size());
    // The server stamps a request on the frame its bytes arrive, which real
    // I/O may move by a few frames: a countdown ring may stand that far
    // apart, and nothing else.
    constexpr double MOVING_SHARE = 0.001;
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].rgba.size(), second[i].rgba.size());
        std::size_t differing = 0;
        for (std::size_t p = 0; p + 3 < first[i].rgba.size(); p += 4)
            if (!std::equal(&first[i].rgba[p], &first[i].rgba[p] + 4, &second[i].rgba[p]))
                ++differing;
        EXPECT_LE(differing, MOVING_SHARE * first[i].width * first[i].height) << "frame " << i;
    }
}

// ---- the city against the development server

TEST(EntryToCityTest, CityAfterRoleCreation) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    run.stepSeconds(2);
    engine::Widget* command = published(run, "MainScenePanel", "buildingPanel1_1");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isVisible());
    engine::Widget* plot = published(run, "MainScenePanel", "buildingPos8");
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->getChildByName("infoPanel")->getChildByName("closeImg")->isVisible())
        << "plot 8 is empty and shows the hammer";
    run.stage.render("city-main");
}

TEST(EntryToCityTest, CommandCentreUpgrade) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    tapBuilding(published(run, "MainScenePanel", "buildingPanel1_1"));
    ASSERT_TRUE(run.pumpUntil([&] { return panelShown(run, "BuildingUpPanel"); }));
    run.stepSeconds(1);
    run.stage.render("city-building-up-panel");

    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    testsupport::DevCity& city = role->state<testsupport::DevCity>();
    press(published(run, "BuildingUpPanel", "upBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return city.building(1, 1)->upgradeEnd > 0; }))
        << "280001 at the table's cost and time";
    std::string toast;
    run.hear(AppEvent::PROXY_EVENT, AppEvent::BUILDING_LEVEL_UP, [&] { toast = "815"; });
    // 160 s to level 2, within the 300 free seconds: the finish costs nothing.
    run.pumpUntil([&] {
        engine::Widget* quick = published(run, "BuildingUpPanel", "quickBtn");
        return quick && quick->isVisible();
    });
    press(published(run, "BuildingUpPanel", "quickBtn"));
    ASSERT_TRUE(run.pumpUntil([&] { return city.building(1, 1)->level == 2; }));
    EXPECT_TRUE(run.pumpUntil([&] { return !toast.empty(); })) << "the level-up arrives";
    EXPECT_TRUE(run.pumpUntil(
        [&] { return showsText(run.state()->getLayer("popLayer"), "官邸升级到2级！"); }, 120));

    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    ASSERT_TRUE(
        run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); }));
    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(buildings->getBuildingLevel(1, 1), 2) << "the server kept it";
}

TEST(EntryToCityTest, PlotBuiltThroughCountdown) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    testsupport::DevCity& city = role->state<testsupport::DevCity>();
    tapBuilding(published(run, "MainScenePanel", "buildingPos8"));
    ASSERT_TRUE(run.pumpUntil([&] { return panelShown(run, "BuildingCreatePanel"); }));
    run.stepSeconds(1);
    press(published(run, "BuildingCreatePanel", "createBtn1"));
    ASSERT_TRUE(run.pumpUntil([&] {
        testsupport::DevCity::Building* built = nullptr;
        for (int type = 2; type <= 6 && !built; ++type) built = city.building(type, 8);
        return built && built->upgradeEnd > 0;
    })) << "the plot is being built";
    int builtType = 0;
    for (int type = 2; type <= 6; ++type)
        if (city.building(type, 8)) builtType = type;
    // The countdown ends on the client, which confirms it with 280002.
    run.stepSeconds(120);
    ASSERT_TRUE(run.pumpUntil([&] { return city.building(builtType, 8)->level == 1; }));
    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_TRUE(run.pumpUntil([&] { return buildings->getBuildingLevel(builtType, 8) == 1; }));
    EXPECT_EQ(buildings->getBuildingUpReTime(builtType, 8), 0);
}

}  // namespace

namespace {

using namespace entrytest;

// The research row of a science in the academy's open research list.
engine::Widget* researchRow(ClientRun& run, int64_t science) {
    auto* module =
        dynamic_cast<game::ScienceMuseumModule*>(run.state()->getModule("ScienceMuseumModule"));
    if (!module) return nullptr;
    return entrytest::researchRow(*module->getScienceMuseumView()->getScienceResearchPanel(),
                                  science);
}

void openResearchList(ClientRun& run) {
    run.boot->game()->moduleJumpManager().jump("ScienceMuseumModule", "ScienceResearchPanel");
}

game::ScienceMuseumPanel* academyFrame(ClientRun& run) {
    auto* module =
        dynamic_cast<game::ScienceMuseumModule*>(run.state()->getModule("ScienceMuseumModule"));
    return module ? module->getScienceMuseumView()->getScienceMuseumPanel() : nullptr;
}

std::string rowLevel(ClientRun& run, int64_t science) {
    engine::Widget* row = researchRow(run, science);
    auto* level = row ? dynamic_cast<engine::Text*>(row->getChildByName("Label_level")) : nullptr;
    return level ? level->getString() : "";
}

TEST(EntryToCityTest, ScienceResearchedFromAcademy) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole* role = run.server.role("dev");
    ASSERT_NE(role, nullptr);
    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_NE(buildings, nullptr);

    // The academy is built: one second, then confirmed.
    buildings->onTriggerNet280001Req(Value::map(
        {{"index", 12}, {"buildingType", 8}, {"type", game::BuildingProxy::PAY_RESOURCES}}));
    ASSERT_TRUE(run.pumpUntil([&] { return buildings->getBuildingLevel(8, 12) == 1; }, 600))
        << "280001 and its 280002";

    // A tap on it in the city opens the academy on its build tab; the research tab is next.
    tapBuilding(published(run, "MainScenePanel", "buildingPanel8_12"));
    ASSERT_TRUE(run.pumpUntil([&] {
        game::ScienceMuseumPanel* frame = academyFrame(run);
        return frame && frame->isVisible() && frame->getStoredWidget("tabBtn2");
    }));
    press(dynamic_cast<engine::Widget*>(academyFrame(run)->getStoredWidget("tabBtn2")));
    ASSERT_TRUE(run.pumpUntil([&] { return rowLevel(run, 1) == "Lv.0"; }, 120));
    auto* start =
        dynamic_cast<engine::Widget*>(researchRow(run, 1)->getChildByName("Button_upgrate"));
    ASSERT_NE(start, nullptr);
    component::ComponentUtils::touch(start, engine::TouchEventType::Ended);
    ASSERT_TRUE(run.pumpUntil([&] { return rowLevel(run, 1) == "Lv.0->Lv.1"; }, 120))
        << "280006 started the research";
    ASSERT_TRUE(run.pumpUntil(
        [&] {
            return role->state<testsupport::DevCity>().science(1) == 1 &&
                   rowLevel(run, 1) == "Lv.1";
        },
        900))
        << "its countdown ended and 280007 was confirmed";

    // A new client reads the level from the academy record of the next 20000.
    run.stop();
    run.sceneEntries = 0;
    run.start();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    openResearchList(run);
    ASSERT_TRUE(run.pumpUntil([&] { return rowLevel(run, 1) == "Lv.1"; }, 120));
    run.stepSeconds(1);
    run.stage.render("city-science-research");
}

}  // namespace

namespace {

using namespace entrytest;

std::string textIn(game::ToolbarPanel* panel, const std::string& path) {
    auto* label = panel ? dynamic_cast<engine::Text*>(panel->getChildByName(path)) : nullptr;
    return label ? label->getString() : "";
}

// Whether a label under the node shows the text.
bool says(engine::Node* node, const std::string& text) {
    if (!node) return false;
    if (auto* label = dynamic_cast<engine::Text*>(node))
        if (label->getString() == text) return true;
    for (const auto& child : node->getChildren())
        if (says(child.get(), text)) return true;
    return false;
}

bool anyGroupShown(game::ToolbarPanel* panel) {
    return visibleIn(panel, "funcPanel1") || visibleIn(panel, "funcPanel2") ||
           visibleIn(panel, "funcPanel3");
}

// The share of a frame's pixels that are not black.
double litShare(const engine::Image& frame) {
    std::size_t lit = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t* p = frame.pixel(x, y);
            if (p[0] > 16 || p[1] > 16 || p[2] > 16) ++lit;
        }
    return frame.width > 0 ? double(lit) / (double(frame.width) * frame.height) : 0;
}

// Role creation opens the world map behind it, before and after the name is
// accepted: once the name is taken the new role sees the world map around its
// city, with the toolbar in its map form and no role bar, and the toolbar's
// scene button lands it in the city, without the function groups.
TEST(EntryToCityTest, NewRoleLandsInTheCity) {
    ClientRun run;
    ASSERT_NE(createTheRole(run), nullptr);
    game::ToolbarPanel* toolbar = toolbarOf(run);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(textIn(toolbar, "mainPanel/sceneBtn/nameTxt"), "世界");
    EXPECT_FALSE(run.state()->isModuleShow("MainSceneModule"));
    EXPECT_FALSE(run.state()->isModuleShow("RoleInfoModule"));

    press(sceneButton(run));
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 120))
        << "the scene button leads into the city";
    EXPECT_FALSE(run.state()->isModuleShow("MapModule"));
    EXPECT_EQ(textIn(toolbar, "mainPanel/sceneBtn/nameTxt"), "主城");
    EXPECT_TRUE(run.pumpUntil([&] { return anyGroupShown(toolbar); }, 120))
        << "the new-player gift, claimed as the tutorial is passed by, shows the groups";
    run.stepSeconds(1);
    const engine::Image frame = run.stage.render("city-after-role-creation");
    EXPECT_GT(litShare(frame), 0.5) << "the frame is not black";
}

TEST(EntryToCityTest, HudOnTheNextRun) {
    ClientRun run;
    ASSERT_NE(enterTheCityAsANewRole(run), nullptr);
    run.stop();
    run.sceneEntries = 0;
    run.start();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    EXPECT_FALSE(run.config().isNewPlayer) << "the login answered 0";
    game::ToolbarPanel* toolbar = toolbarOf(run);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] { return visibleIn(toolbar, "funcPanel1"); }));
    EXPECT_TRUE(visibleIn(toolbar, "funcPanel3"));
    const std::string builders = "funcPanel1/queuePanel/buildingBtn/";
    EXPECT_EQ(textIn(toolbar, builders + "numTxt"), "2") << "two free builders";
    EXPECT_EQ(textIn(toolbar, builders + "stateRTxt"), "2");
    run.stepSeconds(1);
    run.stage.render("city-hud");

    auto tap = [&](engine::Node* node) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        ASSERT_NE(widget, nullptr);
        component::ComponentUtils::touch(widget, engine::TouchEventType::Ended);
    };
    tap(toolbar->getChildByName("funcPanel1/queuePanel/vipBuildBtn/btn"));
    EXPECT_TRUE(run.pumpUntil(
        [&] { return says(run.state()->getLayer("popLayer"), "提升VIP等级可以购买更多建筑队列"); },
        120))
        << "VIP 0 allows no further build queue";

    auto* roleBar = dynamic_cast<game::RoleInfoModule*>(run.state()->getModule("RoleInfoModule"));
    ASSERT_NE(roleBar, nullptr);
    tap(roleBar->getRoleInfoView()->getRoleInfoPanel()->getChildByName("Panel_1/resPanel/resBtn"));
    EXPECT_TRUE(run.pumpUntil([&] { return run.state()->isModuleShow("WarehouseModule"); }, 600))
        << "the resource button opens the warehouse";
}

// Whether the node's box, in window pixels, lies within the frame.
::testing::AssertionResult wholeInTheFrame(ClientRun& run, engine::Node* node,
                                           const std::string& what) {
    if (!node) return ::testing::AssertionFailure() << what << " is missing";
    const engine::Size& size = node->getContentSize();
    const engine::Rect world =
        node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    const engine::Director& director = run.stage.director;
    const engine::Vec2 a = director.designToFrame(world.origin);
    const engine::Vec2 b = director.designToFrame({world.getMaxX(), world.getMaxY()});
    const engine::Size frame = director.getFrameSize();
    constexpr double SLACK = 1;
    if (std::min(a.x, b.x) < -SLACK || std::min(a.y, b.y) < -SLACK ||
        std::max(a.x, b.x) > frame.width + SLACK || std::max(a.y, b.y) > frame.height + SLACK)
        return ::testing::AssertionFailure()
               << what << " spans (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
               << ") in a frame of " << frame.width << " x " << frame.height;
    return ::testing::AssertionSuccess();
}

// No screen opens the opening story; a module event that names it does, in
// the city too: it types over everything and its end leads to role creation.
TEST(EntryToCityTest, TheOpeningStoryShowsWhenAModuleEventNamesIt) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    run.openModule("DramaModule");
    run.stepSeconds(10, 0.05);
    ASSERT_TRUE(run.state()->isModuleShow("DramaModule"));
    EXPECT_TRUE(showsText(run.stage.director.getRunningScene(), "一统天下，就从这座小城开始！"))
        << "the last line is typed";
    run.stage.render("opening-story");
}

// A launch that names its new role: role creation confirms the drawn name by
// itself, and the run reaches the world map around the city without a tap.
TEST(EntryToCityTest, ALaunchAccountNamesItsNewRoleByItself) {
    ClientRun run;
    run.build.createLaunchRole = true;
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    EXPECT_TRUE(run.config().isNewPlayer);
    ASSERT_TRUE(run.pumpUntil([&] {
        testsupport::DevRole* role = run.server.role("dev");
        return role && !role->name.empty() && worldMapOnScreen(run);
    })) << "20008 went out with the drawn name";
    EXPECT_EQ(run.config().actorName, run.server.role("dev")->name);
}

// A window of another shape than the phone's shows the whole HUD, with bars beside the game.
TEST(EntryToCityTest, WideWindowKeepsTheWholeHud) {
    ClientRun run(1280, 1024);
    ASSERT_NE(enterTheCityAsANewRole(run), nullptr);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600));
    game::ToolbarPanel* toolbar = toolbarOf(run);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] { return visibleIn(toolbar, "funcPanel1"); }));
    auto* roleBar = dynamic_cast<game::RoleInfoModule*>(run.state()->getModule("RoleInfoModule"));
    ASSERT_NE(roleBar, nullptr);
    run.stepSeconds(1);
    const engine::Image frame = run.stage.render("city-hud-wide");

    engine::Node* bar = roleBar->getRoleInfoView()->getRoleInfoPanel()->getChildByName("Panel_1");
    EXPECT_TRUE(wholeInTheFrame(run, bar, "the role bar"));
    for (const char* part : {"mainPanel/bottomBg", "mainPanel/btnListView", "mainPanel/sceneBtn",
                             "funcPanel1", "funcPanel3", "funcPanel4"}) {
        ASSERT_TRUE(visibleIn(toolbar, part)) << part;
        EXPECT_TRUE(wholeInTheFrame(run, toolbar->getChildByName(part), part));
    }
    // The bars beside the game stay clear; the game between them is drawn.
    EXPECT_TRUE(testsupport::pixelNear(frame, 4, 512, testsupport::BLACK));
    EXPECT_TRUE(testsupport::pixelNear(frame, 1275, 512, testsupport::BLACK));
    EXPECT_GT(litShare(frame), 0.4);
}

}  // namespace
