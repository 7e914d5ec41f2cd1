// What a new player meets in the first minutes against the development
// server: the HUD's groups once the role is created, without a restart; a buff
// item's strength in the gains screen; a development recharge's box and the
// VIP standing it brings; the role bar's power rising with the troops; the
// map's set-ups opening empty and filled from the saved defence team; and
// taps on screens the client lacks, each of which says so.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ClientRun.h"
#include "WorldMapRun.h"
#include "component/UIWorldBuilding.h"
#include "component/team/UITeamDetailPanel.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "game/states/SceneState.h"
#include "modules/bag/BagModule.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/view/BagView.h"
#include "modules/gain/GainModule.h"
#include "modules/gain/panel/GainInfoPanel.h"
#include "modules/gain/view/GainView.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/view/MapView.h"
#include "modules/map/view/WorldMap.h"
#include "modules/recharge/RechargeModule.h"
#include "modules/recharge/panel/RechargePanel.h"
#include "modules/recharge/view/RechargeView.h"
#include "modules/roleInfo/RoleInfoModule.h"
#include "modules/roleInfo/panel/RoleInfoPanel.h"
#include "modules/roleInfo/view/RoleInfoView.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "support/LogCapture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTroops.h"

namespace {

using namespace entrytest;

// The HUD groups a named role's city shows: the queue column, the helper and the event buttons.
constexpr const char* GROUPS[] = {"funcPanel1", "funcPanel2", "funcPanel3"};

// All the groups have to be visible at the same moment; a single hidden one makes the answer
// false, so waits can poll this while the toolbar is still filling.
bool groupsShown(ClientRun& run) {
    game::ToolbarPanel* toolbar = toolbarOf(run);
    for (const char* group : GROUPS)
        if (!visibleIn(toolbar, group)) return false;
    return true;
}

// The label at a path under a widget, or "" when there is none.
std::string labelAt(engine::Widget* root, const std::string& path) {
    auto* label = dynamic_cast<engine::Text*>(framework::BasicPanel::child(root, path));
    return label ? label->getString() : "";
}

// The toast on screen, or "".
// Earlier toasts stay on the layer hidden: the one shown is the visible one.
std::string visibleToastUnder(engine::Node* node) {
    // A hidden node ends the search of its whole branch. A label can be marked visible itself
    // while the toast around it is hidden, and such a text must not be reported.
    if (!node || !node->isVisible()) return "";
    // The label is recognised by type and name together. The search goes depth first in child
    // order, so the first visible toast with a text wins, and an empty label lets the search go
    // on.
    if (auto* text = dynamic_cast<engine::Text*>(node); text && node->getName() == "contentTxt") return text->getString();
    for (const auto& child : node->getChildren())
        if (std::string shown = visibleToastUnder(child.get()); !shown.empty()) return shown;
    return "";
}

// Only the pop layer is searched, so a message shown on another layer reads as "".
std::string toastShown(ClientRun& run) { return visibleToastUnder(run.state()->getLayer("popLayer")); }

// The screen's panel once its module shows it, or null.
template <typename Module, typename View, typename Panel>
Panel* shownPanel(ClientRun& run, const char* moduleName, View* (Module::*view)() const,
                  Panel* (View::*panel)()) {
    // The two accessors are passed as member pointers, from which the view and panel types are
    // deduced. Each step passes a null on, so the call can be polled before the module, its view
    // or its panel exists, and a hidden panel also counts as null.
    auto* module = dynamic_cast<Module*>(run.state()->getModule(moduleName));
    View* v = module ? (module->*view)() : nullptr;
    Panel* p = v ? (v->*panel)() : nullptr;
    return p && p->isVisible() ? p : nullptr;
}

// The role holds the items the next role data brings, in its city.
bool withItemsInTheCity(ClientRun& run, std::initializer_list<std::pair<int, int64_t>> items) {
    testsupport::DevRole* dev = run.server.role("dev");
    if (!dev) return false;
    // The items go straight into the server's role, which the client does not see by itself; the
    // restart after the loop makes it load them with the role data.
    for (const auto& [id, num] : items) dev->setItem(id, num);
    run.restart();
    // The scene must be entered before the building is waited for. False means that one of the two
    // waits ran out, which the caller has to assert on.
    return run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600) &&
           run.pumpUntil([&] { return published(run, "MainScenePanel", "buildingPanel1_1"); });
}

// The admin centre's development recharge of the launch account.
long recharge(ClientRun& run, int64_t gold) {
    // The client, the response and the callback's captures all live in this call, so the function
    // pumps here until the answer has come and does not return with the request merely sent.
    engine::HttpClient http(run.stage.director);
    std::optional<engine::HttpResponse> response;
    engine::HttpRequest request;
    request.url = run.server.adminCentre() + "?service=Dev.Recharge&account=dev&gold=" +
                  std::to_string(gold);
    http.get(request, [&](const engine::HttpResponse& r) { response = r; });
    run.pumpUntil([&] { return response.has_value(); }, 400);
    // 0 stands for no answer within the wait, which cannot be mistaken for an HTTP status; callers
    // compare with 200.
    return response ? response->status : 0;
}

// A set-up's members as "post:type:num", in slot order.
std::string members(const engine::Value& list) {
    // An empty set-up gives "", and two members give for example "1:401:50 2:101:60": 50 soldiers
    // of type 401 on post 1 and 60 of type 101 on post 2. The order is that of the list, nothing
    // is sorted.
    std::string out;
    for (const engine::Value& m : list.items())
        out += (out.empty() ? "" : " ") + std::to_string(m["post"].asInt()) + ":" +
               std::to_string(m["typeid"].asInt()) + ":" + std::to_string(m["num"].asInt());
    return out;
}

// Whether the set-up's best-fight button glows.
template <class SetUp>
bool glowing(SetUp& setUp) {
    // A template, because the camp's and the collect screen's set-ups are different classes that
    // both offer getChildByName.
    engine::Node* button = setUp.getChildByName("DownPanel/maxFightBtn");
    if (!button) return false;
    // The light is a child node of the button. A button that has no such child and one whose light
    // is hidden both count as not glowing.
    for (const auto& node : button->getChildren())
        if (node->getName() == "rpg_button_light") return node->isVisible();
    return false;
}

}  // namespace

// The first half stays within the run that created the role; the second logs in again without a
// restart, so whatever the client keeps in memory has to survive the login.
TEST(EntryToCityTest, HudGroupsShowWithoutARestart) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    ASSERT_TRUE(run.pumpUntil([&] { return groupsShown(run); }, 240))
        << "the new-player gift's claim shows the groups in the same run";
    // Read from the server's role, so it proves that the claim arrived and not just that the
    // client drew the groups.
    EXPECT_TRUE(role->tutorialRewarded) << "the claim went out as the tutorial's skip sends it";
    EXPECT_FALSE(run.config().isNewPlayer);
    run.stepSeconds(1);
    run.stage.render("city-hud-new-role");

    // A second login in the same run, as after a reconnect, finds a role.
    auto* scene = dynamic_cast<game::SceneState*>(run.state());
    ASSERT_NE(scene, nullptr);
    scene->sceneReLogin();
    // The city is already on screen when the second login starts, so the wait below could succeed
    // at once on the old scene; the three seconds let the login get under way first.
    run.stepSeconds(3);
    ASSERT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 240));
    EXPECT_FALSE(run.config().isNewPlayer);
    EXPECT_TRUE(groupsShown(run)) << "the groups stay after the second login";
}

// The item is used from the bag as a player would, then the gains screen is opened, so the
// strength shown has come through the server and back.
TEST(EntryToCityTest, BuffShownAtItsStrength) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    ASSERT_TRUE(withItemsInTheCity(run, {{3091, 1}}));  // 攻击提升[30M]: 部队伤害提高20%
    testsupport::DevRole& dev = *run.server.role("dev");

    run.openModule("BagModule");
    engine::Widget* cell = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* bag = dynamic_cast<game::BagModule*>(run.state()->getModule("BagModule"));
        auto* tab = bag && bag->getBagView() ? dynamic_cast<game::BagAllItemPanel*>(
                                                   bag->getBagView()->getPanel(
                                                       game::BagAllItemPanel::NAME))
                                             : nullptr;
        // The bag stores each cell under "item" followed by the item's id. The cell stays null
        // until the tab is visible and has built it, and that is what the wait polls for.
        cell = tab && tab->isVisible()
                   ? dynamic_cast<engine::Widget*>(tab->getStoredWidget("item3091"))
                   : nullptr;
        return cell != nullptr;
    }));
    run.stepSeconds(1);
    press(cell);
    // This reads the server's count, so the gains screen is opened only after the server has taken
    // the item and the buff can be expected there.
    ASSERT_TRUE(run.pumpUntil([&] { return dev.item(3091) == 0; })) << "the single piece is used";

    run.openModule("GainModule");
    game::GainInfoPanel* gains = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        gains = shownPanel(run, "GainModule", &game::GainModule::getGainView,
                           &game::GainView::getGainInfoPanel);
        // The panel can be visible before its rows are built, so the wait asks for the buff's
        // entry as well; the lines below use that entry without a null check.
        return gains && gains->getEntry(11);
    }));
    run.stepSeconds(1);
    EXPECT_EQ(labelAt(gains->getEntry(11), "Label_desc"), "增加己方部队的伤害20%");
    engine::Node* progress = gains->getEntry(11)->getChildByName("Panel_progress");
    EXPECT_TRUE(progress && progress->isVisible()) << "the row runs the buff's countdown";
    run.stage.render("GainPanel-after-use");
}

// The recharge goes to the admin centre and not through the client, so the client learns of it
// only from what the server sends.
TEST(EntryToCityTest, RechargeCreditedAndShown) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    run.openModule("RechargeModule");
    game::RechargePanel* screen = nullptr;
    // The lambda sets screen again on each call. It is used for both openings, so the second half
    // works with the panel of the reopened screen and not with a pointer from the first.
    auto rechargeScreen = [&] {
        screen = shownPanel(run, "RechargeModule", &game::RechargeModule::getRechargeView,
                            &game::RechargeView::getRechargePanel);
        return screen && screen->getTopPanel();
    };
    ASSERT_TRUE(run.pumpUntil(rechargeScreen));
    run.stepSeconds(1);
    EXPECT_EQ(screen->getTopPanel()->getName(), "Panel_top_0") << "a first recharge's header";

    // A refused or unanswered request stops the test here, before the wait for a box that could
    // not come.
    ASSERT_EQ(recharge(run, 5000), 200);
    EXPECT_TRUE(run.pumpUntil([&] {
        // The box may stand on either of two layers, so both are searched for its text.
        return showsText(run.state()->getLayer("popLayer"), "成功购买5000元宝") ||
               showsText(run.state()->getLayer("uiTopLayer"), "成功购买5000元宝");
    })) << "the box names the gold credited";
    EXPECT_EQ(screen->getTopPanel()->getName(), "Panel_top_0") << "the open screen stays as it was";

    // The open screen keeps its old header, as just checked, so the module has to be closed and
    // opened again before the new standing can be read.
    run.boot->game()->getMsgCenter().sendNotification(
        std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_CLOSE_EVENT),
        engine::Value::map({{"moduleName", "RechargeModule"}}));
    run.stepSeconds(1);
    run.openModule("RechargeModule");
    ASSERT_TRUE(run.pumpUntil(rechargeScreen));
    run.stepSeconds(1);
    EXPECT_EQ(screen->getTopPanel()->getName(), "Panel_top") << "the VIP standing's header";
    EXPECT_EQ(labelAt(screen->getTopPanel(), "Image_vip/vipTxt"), "5");
    // The bar sets the 5000 gold just credited against a goal of 10000.
    EXPECT_EQ(labelAt(screen->getTopPanel(), "barbg/ProgressBar_5/bartxt"), "5000/10000");
}

// Below lord level 8 the open-server gift and the treasure hunts are locked,
// and the web pages (the recharge screen's VIP privileges too) have no view
// on the desktop: each of these taps opens no screen and says why, in a
// toast or a logged line naming the page.
TEST(EntryToCityTest, TapsThatOpenNoScreenSayWhy) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    run.restart();  // a returning player's city, with every HUD group
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && groupsShown(run); }, 3600));
    run.stepSeconds(1);
    // Capturing starts once the city stands, so warnings from the login and the loading are not
    // among the lines; it lasts to the end of the test.
    testsupport::LogCapture log(engine::LogLevel::Warn);
    game::ToolbarPanel* toolbar = toolbarOf(run);
    auto* roleBar = dynamic_cast<game::RoleInfoModule*>(run.state()->getModule("RoleInfoModule"));
    ASSERT_NE(roleBar, nullptr);
    framework::BasicPanel* bar = roleBar->getRoleInfoView()->getRoleInfoPanel();
    const std::string LOCKED = "主公等级达到8级开放";
    const std::string NO_WEB_VIEW = "showWebHtmlView: no web view on this platform for ";
    // An empty toast is still checked, and means that no toast may be visible, while an empty
    // logged text and a null module leave out their checks.
    struct Case {
        const char* what;
        framework::BasicPanel* panel;
        const char* path;
        std::string toast;   // or empty
        std::string logged;  // a part of a new line, or empty
        const char* module;  // the screen it would open, or null
    };
    const Case cases[] = {
        {"the role bar's VIP crown", bar, "Panel_1/vipBtn", "", NO_WEB_VIEW + "html/vip.html", nullptr},
        {"the toolbar's help", toolbar, "btnItem11", "", NO_WEB_VIEW + "html/help.html", nullptr},
        {"the notices", toolbar, "funcPanel3/noticeBtn/btn", "", "service=Notice.GetNotice", nullptr},
        {"the open-server gift", toolbar, "funcPanel3/openServerBtn", LOCKED, "", "TigerMachineModule"},
        {"the treasure hunts", toolbar, "funcPanel3/treasureBtn/btn", LOCKED, "", "TreasureModule"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure in this round of the loop, since all the cases
        // share the same checks.
        SCOPED_TRACE(c.what);
        // Some paths lead through the node tree and others are only keys of stored widgets, so the
        // tree is tried first and the stored widgets second.
        engine::Node* node = c.panel->getChildByName(c.path);
        if (!node) node = c.panel->getStoredWidget(c.path);
        ASSERT_NE(node, nullptr) << c.path;
        // Marks where this case's lines begin. Two cases expect the same kind of line, and only
        // lines from this index on count: with 3 lines already logged, the search starts at index
        // 3.
        const std::size_t before = log.lines().size();
        press(dynamic_cast<engine::Widget*>(node));
        run.stepSeconds(0.5);
        EXPECT_EQ(toastShown(run), c.toast);
        if (!c.logged.empty()) {
            bool found = false;
            for (std::size_t i = before; i < log.lines().size(); ++i)
                found = found || log.lines()[i].text.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << "a line holding " << c.logged;
        }
        if (c.module) {
            // getModule must give null, so even a module that was created and stayed hidden fails
            // the case.
            EXPECT_EQ(run.state()->getModule(c.module), nullptr) << c.module;
        }
        // The last two cases expect the same words, so a toast left over from the first would let
        // the second pass without having shown one.
        run.stepSeconds(4);  // the toast goes
    }

    run.openModule("RechargeModule");
    game::RechargePanel* screen = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        screen = shownPanel(run, "RechargeModule", &game::RechargeModule::getRechargeView,
                            &game::RechargeView::getRechargePanel);
        return screen && screen->getTopPanel();
    }));
    run.stepSeconds(1);
    const std::size_t before = log.lines().size();
    press(dynamic_cast<engine::Widget*>(screen->getTopPanel()->getChildByName("Button_14")));
    // No time is stepped after the press, so the line has to be logged while the tap is being
    // handled. Any new warning is enough here; its text is not compared.
    EXPECT_GT(log.lines().size(), before) << "the recharge screen's VIP特权 logs its page";
}

// The power is followed along its whole way: first the server's own value, then the client's copy
// of it, last the label on the role bar.
TEST(EntryToCityTest, PowerRisesWithTheTroops) {
    ClientRun run;
    ASSERT_TRUE(reachTheNamedCity(run));
    testsupport::DevRole& dev = *run.server.role("dev");
    constexpr int HIGHEST_CAPACITY = game::PlayerPowerDefine::POWER_highestCapacity;
    // Taken from the server before the recruiting, as the value that the new highest has to
    // exceed.
    const int64_t before = dev.attr(HIGHEST_CAPACITY);
    EXPECT_GT(before, 0) << "a new role's soldiers already make a line-up";

    ASSERT_GT(recruitArchersInTheBarracks(run), 0);
    auto* role = dynamic_cast<game::RoleProxy*>(run.boot->game()->getProxy("Role"));
    ASSERT_NE(role, nullptr);
    EXPECT_GT(dev.attr(HIGHEST_CAPACITY), before) << "the archers strengthen the best line-up";
    ASSERT_TRUE(run.pumpUntil([&] {
        // Both sides are read again on each poll, so the wait ends when the client agrees with the
        // server's current value, not with one noted earlier.
        return role->getRoleAttrValue(HIGHEST_CAPACITY) == dev.attr(HIGHEST_CAPACITY);
    })) << "20002 told the client";
    auto* roleBar = dynamic_cast<game::RoleInfoModule*>(run.state()->getModule("RoleInfoModule"));
    ASSERT_NE(roleBar, nullptr);
    engine::Widget* fight = dynamic_cast<engine::Widget*>(
        roleBar->getRoleInfoView()->getRoleInfoPanel()->getChildByName("Panel_1"));
    EXPECT_TRUE(run.pumpUntil([&] {
        // The expected text is made with the client's own number formatter, so the shortened form
        // on the label need not be written out here.
        return labelAt(fight, "fightBtn/fightTxt") ==
               framework::StringUtils::formatNumberByK3(engine::Value(dev.attr(HIGHEST_CAPACITY)));
    })) << "the role bar shows the new highest";
}

// Two screens with different set-up classes are led through the same steps: open empty with the
// glow on, fill from the defence team, compare the members. Both have to give the same line-up.
TEST(EntryToCityTest, SetUpsFillFromTheDefenceTeam) {
    ClientRun run;
    testsupport::DevRole* role = toTheMapAroundTheCity(run);
    ASSERT_NE(role, nullptr);
    // A defence team saved when the role had more archers than it keeps now;
    // the troop screen's default team (2) stands otherwise.
    auto member = [](int64_t post, int64_t type, int64_t num) {
        return engine::Value::map({{"post", post}, {"typeid", type}, {"num", num}});
    };
    // Index 1 holds the defence team. It is written into the server's state directly, asking for
    // 80 of type 401 and 60 of type 101.
    role->state<testsupport::DevTroops>().teams[1] =
        engine::Value::list({member(1, 401, 80), member(2, 101, 60)});
    // Fewer than the 80 saved, so filling has to clip: the smaller of 80 and 50 gives 50, while
    // the 60 of type 101 stay as they are. This has to precede the restart, with which the client
    // loads both changes.
    role->setSoldier(401, 50);
    run.restart();
    ASSERT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1 && cityOnScreen(run); }, 3600));
    run.stepSeconds(1);
    // The restart brings the client back to the city, so the map has to be entered again with the
    // scene button.
    press(sceneButton(run));
    const Tile city = cityOf(run, *role);
    component::UIWorldBuilding* camp = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        // The map is fetched only once it is on screen, and the camp is looked for only when
        // loading has ended, since the tiles may be missing before that. Nothing from the map
        // shown before the restart is used again.
        game::WorldMap* map = worldMapOnScreen(run) ? worldMapLayer(run) : nullptr;
        camp = map && !map->isLoading() ? campBeside(*map, city) : nullptr;
        return camp != nullptr;
    }, 480)) << "the map around the city, with its camp";
    const std::string defence = "1:401:50 2:101:60";  // clipped to the archers owned

    // The camp's set-up.
    tapTile(run, camp);
    auto* bandit = dynamic_cast<game::BanditPanel*>(
        mapModule(run)->getMapView()->getPanel(game::BanditPanel::NAME));
    // The panel can be visible before its set-up exists, so both are waited for; the reference
    // taken below relies on it.
    ASSERT_TRUE(run.pumpUntil([&] { return bandit && bandit->isVisible() && bandit->getSetUp(); }));
    run.stepSeconds(1);
    game::UITeamDetailPanel& campSetUp = *bandit->getSetUp();
    EXPECT_EQ(members(campSetUp.getMemberList()), "") << "the camp's set-up opens empty";
    EXPECT_TRUE(glowing(campSetUp)) << "and its best-fight button glows";
    // This button fills the set-up from the saved defence team, as the members compared next show.
    press(campSetUp.getChildByName("DownPanel/SqureBtn"));
    run.stepSeconds(0.5);
    EXPECT_EQ(members(campSetUp.getMemberList()), defence);
    EXPECT_FALSE(glowing(campSetUp));
    // The farm is tapped on the map next, so the test first waits until the camp's panel is gone.
    press(dynamic_cast<engine::Widget*>(bandit->getCloseBtn()));
    ASSERT_TRUE(run.pumpUntil([&] { return !bandit->isVisible(); }));

    // The farm's collect set-up.
    const Tile farm = farmBeside(run, city);
    tapTile(run, worldMapLayer(run)->getTileNode(farm.first, farm.second));
    framework::BasicPanel* goal = mapModule(run)->getMapView()->getPanel("MapGoalInfoPanel");
    ASSERT_TRUE(run.pumpUntil([&] { return goal->isVisible(); }));
    run.stepSeconds(1);
    press(goal->child<engine::Widget>("mainPanel/attackBtn"));
    // Set inside the wait and used after it. Each poll starts from the module again, so it stays
    // null until the troop screen is visible.
    game::UITeamMiPanel* collect = nullptr;
    ASSERT_TRUE(run.pumpUntil([&] {
        auto* troops = dynamic_cast<game::TeamModule*>(run.state()->getModule("TeamModule"));
        collect = troops && troops->isModuleVisible()
                      ? troops->getTeamView()->getTeamSetPanel()->getSetUp()
                      : nullptr;
        return collect && collect->isVisible();
    }));
    run.stepSeconds(1);
    EXPECT_EQ(collect->getType(), 0);
    EXPECT_EQ(members(collect->getMemberList()), "") << "the collect set-up opens empty";
    // The glow goes with an empty set-up here too, so this check has to come before the defence
    // team is filled in.
    EXPECT_TRUE(glowing(*collect));
    press(collect->getChildByName("DownPanel/SqureBtn"));
    run.stepSeconds(0.5);
    EXPECT_EQ(members(collect->getMemberList()), defence);
    run.stage.render("world-map-collect-defence-team");
}
