/*
 * Drives a whole client through its own screens and checks the outcome on both sides: widgets are
 * found and pressed in the client, and the role is read from the development server's memory.
 * Every step follows one pattern, an action and then pumpUntil with a condition, because modules,
 * panels and answers appear only some frames later. The run's constructor fills the setup and
 * starts the client; the free functions then build on each other, from finding a node up to
 * recruiting soldiers. A step that fails ends its function early with null, false, 0 or -1, so
 * callers check the result before going on.
 */
#include "ClientRun.h"

#include <gtest/gtest.h>

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicModule.h"
#include "framework/module/BasicPanel.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/proxy/GameProxyRegistry.h"
#include "modules/GameModuleRegistry.h"
#include "modules/barrack/BarrackModule.h"
#include "modules/barrack/panel/BarrackPanel.h"
#include "modules/barrack/panel/BarrackProductPanel.h"
#include "modules/barrack/panel/BarrackRecruitPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"
#include "modules/barrack/view/BarrackView.h"
#include "modules/toolbar/ToolbarModule.h"
#include "modules/toolbar/panel/ToolbarPanel.h"
#include "modules/toolbar/view/ToolbarView.h"
#include "support/TestPaths.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"

namespace entrytest {

using engine::Value;
using game::AppEvent;

namespace {
std::string text(std::string_view s) { return std::string(s); }
}  // namespace

ClientRun::ClientRun(int width, int height) : ClientRun(width, height, nullptr, "dev") {}

ClientRun::ClientRun(ClientRun& first, std::string account)
    : ClientRun(640, 960, &first, std::move(account)) {}

// Both public constructors end here. The server reference binds to ownServer's object, so
// ownServer has to be declared before server in the class; a joining run leaves ownServer null and
// uses the first run's server.
ClientRun::ClientRun(int width, int height, ClientRun* first, std::string account)
    : stage(width, height),
      ownServer(first ? nullptr : std::make_unique<testsupport::DevGameServer>(stage.director)),
      server(first ? first->server : *ownServer) {
    // The link goes both ways, so that frames pumped by either run reach the other one's director.
    if (first) {
        _peer = first;
        first->_peer = this;
    }
    files.setWritablePath(temp.path().string());
    stage.graphics.setFileUtils(files);
    game::registerGameProxies(setup.proxies);
    game::registerGameModules(setup);
    game::registerGameTransports(setup.transports);
    setup.transport = "websocket";
    build.admincenter_api_url = server.adminCentre();
    // The account is also the key by which the helpers below look up the server's role.
    build.login = std::move(account);
    // Another seed, so that the second role is not given the first one's name.
    build.randomSeed = first ? 8 : 7;
    // The server's descriptors join the pump's wait set, since client and server live in one
    // process and the pump has to wait for both.
    pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
    start();
}

// The peer has to forget this run, or its next stepBoth would step a director that no longer
// exists.
ClientRun::~ClientRun() {
    stop();
    if (_peer) _peer->_peer = nullptr;
}

// Both directors advance by the same dt, which keeps the time of the two clients in step.
void ClientRun::stepBoth(double dt) {
    stage.director.stepFrame(dt);
    if (_peer) _peer->stage.director.stepFrame(dt);
}

// Builds a new GameMain from the setup, which must be complete by now. The two counters are hooked
// up on each start, because the listeners hang on the message centre of the game just built.
void ClientRun::start() {
    boot = std::make_unique<gamemain::GameMain>(
        gamemain::GameMain::Context{stage.director, stage.graphics, audio, host, files, nullptr},
        setup, build, handler, testsupport::sourceDir(),
        testsupport::binaryDir() + "/generated-res");
    boot->init();
    hear(AppEvent::SCENE_EVENT, AppEvent::SCENE_ENTER_EVENT, [this] { ++sceneEntries; });
    hear(AppEvent::PROXY_EVENT, AppEvent::PROXY_SYSTEM_HEARTBEAT, [this] { ++heartbeats; });
}

// The client goes first, then its scene, and the sweep comes last, when both have let go of their
// objects. Until the next start() boot is null, so state(), config(), hear() and openModule() must
// not be called in between.
void ClientRun::stop() {
    boot.reset();
    stage.director.endScene();
    engine::Graveyard::sweep();
}

void ClientRun::restart() {
    stop();
    // Waits for the city test sceneEntries == 1, so the count has to begin again for the new
    // client. The heartbeat count runs on across restarts.
    sceneEntries = 0;
    start();
}

void ClientRun::hear(std::string_view group, std::string_view event, std::function<void()> then) {
    boot->game()->getMsgCenter().addEventListener(text(group), text(event),
                                                  engine::Callback::lambda(then));
}

// Null while the current state is of another kind. Most helpers below use the result unchecked, so
// they belong after the scene has been entered.
game::GameBaseState* ClientRun::state() const {
    return dynamic_cast<game::GameBaseState*>(boot->game()->getCurBaseState());
}

game::GameConfig& ClientRun::config() const { return boot->services()->gameConfig(); }

bool ClientRun::pumpUntil(const std::function<bool()>& done, int frames) {
    return pump.pumpUntil(done, frames);
}

// Whole frames are stepped until the time is reached: 1 s at 0.25 takes 4 frames, and 0.6 s takes
// 3 and so lasts 0.75 s.
void ClientRun::stepSeconds(double seconds, double frame) {
    for (double done = 0; done < seconds; done += frame) stepBoth(frame);
}

void ClientRun::openModule(const std::string& moduleName) {
    boot->game()->getMsgCenter().sendNotification(text(AppEvent::MODULE_EVENT),
                                                  text(AppEvent::MODULE_OPEN_EVENT),
                                                  Value::map({{"moduleName", moduleName}}));
}

// Hidden nodes are found too, so a caller about to press the result asks for its visibility itself
// or uses shownNamed.
engine::Node* find(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& child : root->getChildren()) {
        if (engine::Node* found = find(child.get(), name)) return found;
    }
    return nullptr;
}

// A hidden node rules out everything below it, and a label counts only when its whole string
// equals the one asked for.
bool showsText(engine::Node* root, const std::string& shown) {
    if (!root || !root->isVisible()) return false;
    if (auto* label = dynamic_cast<engine::Text*>(root); label && label->getString() == shown)
        return true;
    for (const auto& child : root->getChildren())
        if (showsText(child.get(), shown)) return true;
    return false;
}

engine::Widget* shownNamed(engine::Node* root, const std::string& name) {
    if (!root || !root->isVisible()) return nullptr;
    // A visible node of that name ends its branch even when it is not a widget: the cast gives
    // null, its children are not searched, and the search goes on with its siblings.
    if (root->getName() == name) return dynamic_cast<engine::Widget*>(root);
    for (const auto& child : root->getChildren()) {
        if (engine::Widget* found = shownNamed(child.get(), name)) return found;
    }
    return nullptr;
}

// Three waits in a row: for the skip button, for the confirming box and for the end of the guide.
// Each one reports its own failure, so a test's output names the step that got stuck.
bool skipTheTutorial(ClientRun& run) {
    engine::Widget* skip = nullptr;
    const bool offered = run.pumpUntil([&] {
        // The overlay is fetched again each frame, because neither the module nor its panel need
        // exist when the wait begins.
        framework::BasicModule* overlay = run.state()->getModule("GuideModule");
        framework::BasicPanel* panel = overlay ? overlay->getPanel("GuidePanel") : nullptr;
        skip = panel && overlay->isModuleVisible() ? shownNamed(panel->getPanelRoot(), "skipBtn") : nullptr;
        return skip != nullptr;
    });
    EXPECT_TRUE(offered) << "the tutorial's overlay offers its skip";
    if (!offered) return false;
    press(skip);
    engine::Widget* ok = nullptr;
    const bool asked = run.pumpUntil([&] {
        // The box is searched from the running scene's root, not under the overlay's panel.
        ok = shownNamed(run.stage.director.getRunningScene(), "okBtn");
        return ok != nullptr;
    });
    EXPECT_TRUE(asked) << "the skip asks first";
    if (!asked) return false;
    press(ok);
    // The guide's end and the overlay's closing are separate conditions, and a press made before
    // both hold could still meet the overlay.
    const bool ended = run.pumpUntil([&] {
        return !run.state()->isGuideRunning() && !run.state()->isModuleShow("GuideModule");
    });
    EXPECT_TRUE(ended) << "the skip ends the tutorial and closes its overlay";
    return ended;
}

testsupport::DevRole* createTheRoleIntoItsTutorial(ClientRun& run) {
    // Starting the client and logging in get 3600 frames, three times the default, as everything
    // up to the city happens in this one wait.
    EXPECT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600))
        << "the city is entered";
    EXPECT_TRUE(run.config().isNewPlayer) << "the login answered 5";
    testsupport::DevRole* role = run.server.role(run.build.login);
    EXPECT_NE(role, nullptr);
    if (!role) return nullptr;

    // The city opens role creation for a role without a name.
    run.openModule("CreateRoleModule");
    engine::Widget* create = nullptr;
    EXPECT_TRUE(run.pumpUntil([&] {
        // The button is looked for in the UI layer first and then in the whole scene, so the step
        // does not depend on the layer that holds the dialog.
        create = dynamic_cast<engine::Widget*>(find(run.state()->getLayer("uiLayer"), "createBtn"));
        if (!create)
            create = dynamic_cast<engine::Widget*>(
                find(run.stage.director.getRunningScene(), "createBtn"));
        return create != nullptr && create->isVisible();
    }));
    if (!create) return nullptr;
    component::ComponentUtils::touch(create, engine::TouchEventType::Ended);
    // The name on the server's role shows that the request was accepted; only then are the
    // client's reactions to the answer awaited.
    EXPECT_TRUE(run.pumpUntil([&] { return !role->name.empty(); })) << "20008 was accepted";
    // The world map opened behind role creation comes forward once the client has the answer.
    EXPECT_TRUE(run.pumpUntil([&] { return run.state()->isGuideRunning(); }, 120))
        << "role creation starts the tutorial";
    EXPECT_TRUE(run.pumpUntil([&] { return worldMapOnScreen(run); }, 120))
        << "the world map is on screen after role creation";
    return role;
}

testsupport::DevRole* createTheRole(ClientRun& run) {
    testsupport::DevRole* role = createTheRoleIntoItsTutorial(run);
    return role && skipTheTutorial(run) ? role : nullptr;
}

testsupport::DevRole* enterTheCityAsANewRole(ClientRun& run) {
    testsupport::DevRole* role = createTheRole(run);
    if (!role) return nullptr;
    press(sceneButton(run));
    EXPECT_TRUE(run.pumpUntil([&] { return cityOnScreen(run); }, 120))
        << "the scene button leads into the city";
    return role;
}


framework::BasicModule* city(ClientRun& run) {
    // The check for a null state lets the city helpers serve as wait conditions before the scene
    // state exists.
    return run.state() ? run.state()->getModule("MainSceneModule") : nullptr;
}

framework::BasicPanel* cityPanel(ClientRun& run, const char* panel) {
    framework::BasicModule* module = city(run);
    return module ? module->getPanel(panel) : nullptr;
}

bool panelShown(ClientRun& run, const char* panel) {
    framework::BasicPanel* p = cityPanel(run, panel);
    return p && p->isVisible();
}

bool cityOnScreen(ClientRun& run) {
    return run.state()->isModuleShow("MainSceneModule") && panelShown(run, "MainScenePanel");
}

bool worldMapOnScreen(ClientRun& run) {
    framework::BasicModule* map = run.state()->getModule("MapModule");
    framework::BasicPanel* panel = map ? map->getPanel("MapPanel") : nullptr;
    // The module being shown is not enough, since the map is first opened behind role creation;
    // the module and its panel must be visible as well.
    return run.state()->isModuleShow("MapModule") && map->isVisible() && panel &&
           panel->isVisible();
}

engine::Widget* sceneButton(ClientRun& run) {
    framework::BasicModule* toolbar = run.state()->getModule("ToolbarModule");
    framework::BasicPanel* panel = toolbar ? toolbar->getPanel("ToolbarPanel") : nullptr;
    return panel ? dynamic_cast<engine::Widget*>(panel->getChildByName("mainPanel/sceneBtn"))
                 : nullptr;
}

game::ToolbarPanel* toolbarOf(ClientRun& run) {
    auto* toolbar = dynamic_cast<game::ToolbarModule*>(run.state()->getModule("ToolbarModule"));
    return toolbar ? toolbar->getToolbarView()->getToolbarPanel() : nullptr;
}

bool visibleIn(game::ToolbarPanel* panel, const std::string& path) {
    engine::Node* node = panel ? panel->getChildByName(path) : nullptr;
    return node && node->isVisible();
}

// Null until the panel has stored the widget, which makes it usable as the condition to wait for
// before a press.
engine::Widget* published(ClientRun& run, const char* panel, const std::string& name) {
    framework::BasicPanel* p = cityPanel(run, panel);
    return p ? dynamic_cast<engine::Widget*>(p->getStoredWidget(name)) : nullptr;
}

void tapBuilding(engine::Widget* widget) {
    ASSERT_NE(widget, nullptr);
    // Calls the action stored on the widget directly with an empty value, so no touch event is
    // involved and the widget must already carry that property.
    widget->getProperty("touchCallback").asFunction()(Value());
}

void press(engine::Widget* button) {
    // The assertion leaves only this function: after a null button the test is marked failed, but
    // the caller carries on into its next wait.
    ASSERT_NE(button, nullptr);
    component::ComponentUtils::touch(button, engine::TouchEventType::Ended);
}

int idleMarchesInTheQueue(ClientRun& run) {
    framework::BasicModule* toolbar = run.state()->getModule("ToolbarModule");
    framework::BasicPanel* bar = toolbar ? toolbar->getPanel("ToolbarPanel") : nullptr;
    if (!bar) return -1;
    press(dynamic_cast<engine::Widget*>(bar->getChildByName("mainPanel/queueBtnBg/queueBtn")));
    framework::BasicPanel* queue = nullptr;
    // The panel is fetched inside the wait because it may be made only after the press.
    if (!run.pumpUntil([&] {
            queue = toolbar->getPanel("QueuePanel");
            return queue && queue->isVisible();
        }))
        return -1;
    auto* marches =
        dynamic_cast<engine::ListView*>(queue->getChildByName("bgPanel/mainPanel/queueList01"));
    if (!marches) return -1;
    int idle = 0;
    for (const auto& row : marches->getItems()) {
        auto* label = dynamic_cast<engine::Text*>(find(row.get(), "idleTxt"));
        // Only rows whose label reads exactly this text count; a row without the label adds 0, so
        // a queue with no idle march gives 0 and not -1.
        idle += label && label->getString() == "空闲队列" ? 1 : 0;
    }
    return idle;
}

game::BarrackView* barracksOf(ClientRun& run) {
    auto* module = dynamic_cast<game::BarrackModule*>(run.state()->getModule("BarrackModule"));
    return module ? module->getBarrackView() : nullptr;
}

game::BarrackView* openTheArchersRecruitDialog(ClientRun& run) {
    constexpr int BARRACKS = 9, ARCHER_LEVEL = 10;
    testsupport::DevRole* role = run.server.role(run.build.login);
    if (!role) return nullptr;
    // The level is changed on the server's role behind the client's back, so the restart below is
    // needed for the client to log in again and load it.
    role->state<testsupport::DevCity>().building(BARRACKS, 2)->level = ARCHER_LEVEL;
    run.restart();
    if (!run.pumpUntil([&] {
            // The widget's name carries building type and index: type 9 at index 2 is
            // buildingPanel9_2, the building whose level was raised above.
            return run.sceneEntries == 1 && published(run, "MainScenePanel", "buildingPanel9_2");
        }, 3600))
        return nullptr;
    tapBuilding(published(run, "MainScenePanel", "buildingPanel9_2"));
    game::BarrackView* view = nullptr;
    if (!run.pumpUntil([&] {
            view = barracksOf(run);
            // A visible panel may not have stored its tabs yet, so the tab button is part of the
            // condition.
            return view && view->getBarrackPanel()->isVisible() &&
                   view->getBarrackPanel()->getStoredWidget("tabBtn2");
        }))
        return nullptr;
    press(dynamic_cast<engine::Widget*>(view->getBarrackPanel()->getStoredWidget("tabBtn2")));
    if (!run.pumpUntil([&] { return view->getBarrackRecruitPanel()->getStoredWidget("itemPanel4"); }))
        return nullptr;
    press(dynamic_cast<engine::Widget*>(view->getBarrackRecruitPanel()->getStoredWidget("itemPanel4")));
    if (!run.pumpUntil([&] { return view->getBarrackProductPanel()->isVisible(); })) return nullptr;
    run.stepSeconds(1);  // past the dialog's opening
    return view;
}

int64_t recruitArchersInTheBarracks(ClientRun& run) {
    constexpr int ARCHER = 401;
    game::BarrackView* view = openTheArchersRecruitDialog(run);
    if (!view) return 0;
    testsupport::DevRole* role = run.server.role(run.build.login);
    game::BarrackProductPanel& dialog = *view->getBarrackProductPanel();
    // The offered count and the soldiers held are read before the order is placed, which fixes the
    // target: with 20 held and 30 offered, the wait below ends at exactly 50.
    const int64_t count = dialog.getCount();
    const int64_t before = role->soldier(ARCHER);
    press(dynamic_cast<engine::Widget*>(dialog.getStoredWidget("sureBtn")));
    game::RecruitingPanel& queue = *view->getRecruitingPanel();
    // The line's first quick button appears once the order is in the queue, so there is nothing to
    // finish before that.
    if (!run.pumpUntil([&] { return queue.isVisible() && queue.getStoredWidget("quickBtn1"); })) return 0;
    queue.onQuickBtn(dynamic_cast<engine::Widget*>(queue.getStoredWidget("quickBtn1")), true);
    if (!run.pumpUntil([&] { return role->soldier(ARCHER) == before + count; })) return 0;
    press(dynamic_cast<engine::Widget*>(view->getBarrackPanel()->getCloseBtn()));
    // Waiting for the module to close leaves the caller without the barracks' screen in its way.
    if (!run.pumpUntil([&] { return !run.state()->isModuleShow("BarrackModule"); })) return 0;
    return count;
}

// Differs from createTheRoleIntoItsTutorial in that no module is opened to reach role creation;
// the city is expected to ask for it and to close, and is opened again at the end.
bool reachTheNamedCity(ClientRun& run) {
    if (!run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600)) return false;
    testsupport::DevRole* role = run.server.role(run.build.login);
    if (!role) return false;
    engine::Widget* create = nullptr;
    const bool asked = run.pumpUntil([&] {
        create =
            dynamic_cast<engine::Widget*>(find(run.stage.director.getRunningScene(), "createBtn"));
        return create != nullptr && create->isVisible();
    });
    EXPECT_TRUE(asked) << "the city opens role creation for a role without a name";
    if (!asked) return false;
    EXPECT_FALSE(run.state()->isModuleShow("MainSceneModule")) << "and closes itself";
    component::ComponentUtils::touch(create, engine::TouchEventType::Ended);
    if (!run.pumpUntil([&] { return !role->name.empty(); })) return false;
    if (!skipTheTutorial(run)) return false;
    run.openModule("MainSceneModule");
    return run.pumpUntil([&] {
        return panelShown(run, "MainScenePanel") &&
               published(run, "MainScenePanel", "buildingPos8");
    });
}

}  // namespace entrytest
