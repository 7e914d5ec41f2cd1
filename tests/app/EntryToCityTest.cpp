// The whole client from its start to the city, headless on the manual clock,
// against the development game server over loopback: the update state finds
// no patch, the login screen shows the admin centre's one server, the launch
// account logs in as a new player, the city is loaded and entered, the role
// is created as the city asks for it, and ten minutes in the city keep the
// heartbeat coming without the silence overlay. Two runs give the same frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "component/ComponentUtils.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/states/GameBaseState.h"
#include "main/GameMain.h"
#include "main/GlobalErrorHandler.h"
#include "modules/GameModuleRegistry.h"
#include "modules/scienceMuseum/ScienceMuseumModule.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"
#include "support/FramePump.h"
#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/devserver/DevGameServer.h"
#include "support/devserver/DevRole.h"

namespace {

using engine::Value;
using game::AppEvent;

std::string text(std::string_view s) { return std::string(s); }

// The first node under `root` named `name`, depth first.
engine::Node* find(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& child : root->getChildren()) {
        if (engine::Node* found = find(child.get(), name)) return found;
    }
    return nullptr;
}

// One run of the client, from its start.
struct ClientRun {
    ClientRun() {
        files.setWritablePath(temp.path().string());
        stage.graphics.setFileUtils(files);
        game::registerGameProxies(setup);
        game::registerGameModules(setup);
        game::registerGameTransports(setup);
        setup.transport = "websocket";
        build.admincenter_api_url = server.adminCentre();
        build.login = "dev";
        build.randomSeed = 7;
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        start();
    }
    ~ClientRun() { stop(); }

    void start() {
        boot = std::make_unique<gamemain::GameMain>(
            gamemain::GameMain::Context{stage.director, stage.graphics, audio, host, files,
                                        nullptr},
            setup, build, handler, GC_SOURCE_DIR, GC_BINARY_DIR "/generated-res");
        boot->init();
        hear(AppEvent::SCENE_EVENT, AppEvent::SCENE_ENTER_EVENT, [this] { ++sceneEntries; });
        hear(AppEvent::PROXY_EVENT, AppEvent::PROXY_SYSTEM_HEARTBEAT, [this] { ++heartbeats; });
    }
    void stop() {
        boot.reset();
        stage.director.endScene();
        engine::Graveyard::sweep();
    }

    void hear(std::string_view group, std::string_view event, std::function<void()> then) {
        boot->game()->getMsgCenter().addEventListener(text(group), text(event),
                                                      engine::Callback::lambda(then));
    }
    game::GameBaseState* state() const {
        return dynamic_cast<game::GameBaseState*>(boot->game()->getCurBaseState());
    }
    game::GameConfig& config() const { return boot->services()->gameConfig(); }
    bool pumpUntil(const std::function<bool()>& done, int frames = 1200) {
        return pump.pumpUntil(done, frames);
    }
    // Steps the clock without waiting on sockets: loopback data is there at once.
    void stepSeconds(double seconds, double frame = 0.25) {
        for (double done = 0; done < seconds; done += frame) stage.director.stepFrame(frame);
    }

    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    engine::AudioEngine audio{files, stage.director.getMainQueue(),
                              std::make_unique<engine::NullAudioBackend>()};
    engine::SkeletonCache skeletons{files};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
    gamemain::GlobalErrorHandler handler{host};
    testsupport::DevGameServer server{stage.director};
    game::GameSetup setup;
    game::GameBuildSettings build;
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
    std::unique_ptr<gamemain::GameMain> boot;
    int sceneEntries = 0;
    int heartbeats = 0;
};

// The launch account enters the city and creates its role there; the
// server's role, or null when that failed.
testsupport::DevRole* enterTheCityAsANewRole(ClientRun& run) {
    EXPECT_TRUE(run.pumpUntil([&] { return run.sceneEntries == 1; }, 3600))
        << "the city is entered";
    EXPECT_TRUE(run.config().isNewPlayer) << "the login answered 5";
    testsupport::DevRole* role = run.server.role("dev");
    EXPECT_NE(role, nullptr);
    if (!role) return nullptr;

    // The city opens role creation for a role without a name.
    run.boot->game()->getMsgCenter().sendNotification(
        text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT),
        Value::map({{"moduleName", "CreateRoleModule"}}));
    engine::Widget* create = nullptr;
    EXPECT_TRUE(run.pumpUntil([&] {
        create = dynamic_cast<engine::Widget*>(find(run.state()->getLayer("uiLayer"), "createBtn"));
        if (!create)
            create = dynamic_cast<engine::Widget*>(
                find(run.stage.director.getRunningScene(), "createBtn"));
        return create != nullptr && create->isVisible();
    }));
    if (!create) return nullptr;
    component::ComponentUtils::touch(create, engine::TouchEventType::Ended);
    EXPECT_TRUE(run.pumpUntil([&] { return !role->name.empty(); })) << "20008 was accepted";
    return role;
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

    const int before = run.heartbeats;
    run.stepSeconds(600);
    run.pumpUntil([&] { return run.heartbeats - before >= 20; }, 60);
    EXPECT_EQ(run.heartbeats - before, 20) << "one heartbeat every 30 s";
    EXPECT_NE(run.state()->getLoadingType(), Value(1)) << "the silence overlay never showed";
    EXPECT_EQ(run.state()->liveKind(), "SceneState");
    frames.push_back(run.stage.render(frameName + "-city"));
    return frames;
}

TEST(EntryToCityTest, TheClientPlaysFromItsStartIntoTheCityAndRepeatsExactly) {
    const std::vector<engine::Image> first = playToTheCity("entry");
    const std::vector<engine::Image> second = playToTheCity("entry-again");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(first[i].rgba == second[i].rgba) << "frame " << i;
    }
}

}  // namespace

namespace {

// The research row of a science in the academy's open research list.
engine::Widget* researchRow(ClientRun& run, int64_t science) {
    auto* module =
        dynamic_cast<game::ScienceMuseumModule*>(run.state()->getModule("ScienceMuseumModule"));
    if (!module) return nullptr;
    auto* list = dynamic_cast<engine::ListView*>(
        module->getScienceMuseumView()->getScienceResearchPanel()->getChildByName("listView"));
    if (!list) return nullptr;
    for (const auto& item : list->getItems()) {
        if (item->isVisible() &&
            item->getProperty("research")["configData"]["scienceType"].asInt() == science)
            return item.get();
    }
    return nullptr;
}

void openResearchList(ClientRun& run) {
    run.boot->game()->moduleJumpManager().jump("ScienceMuseumModule", "ScienceResearchPanel");
}

std::string rowLevel(ClientRun& run, int64_t science) {
    engine::Widget* row = researchRow(run, science);
    auto* level = row ? dynamic_cast<engine::Text*>(row->getChildByName("Label_level")) : nullptr;
    return level ? level->getString() : "";
}

TEST(EntryToCityTest, ScienceResearchedFromAcademy) {
    ClientRun run;
    testsupport::DevRole* role = enterTheCityAsANewRole(run);
    ASSERT_NE(role, nullptr);
    auto* buildings = dynamic_cast<game::BuildingProxy*>(run.boot->game()->getProxy("Building"));
    ASSERT_NE(buildings, nullptr);

    // The academy is built: one second, then confirmed.
    buildings->onTriggerNet280001Req(Value::map(
        {{"index", 12}, {"buildingType", 8}, {"type", game::BuildingProxy::PAY_RESOURCES}}));
    ASSERT_TRUE(run.pumpUntil([&] { return buildings->getBuildingLevel(8, 12) == 1; }, 600))
        << "280001 and its 280002";

    openResearchList(run);
    ASSERT_TRUE(run.pumpUntil([&] { return rowLevel(run, 1) == "Lv.0"; }, 120));
    auto* start =
        dynamic_cast<engine::Widget*>(researchRow(run, 1)->getChildByName("Button_upgrate"));
    ASSERT_NE(start, nullptr);
    component::ComponentUtils::touch(start, engine::TouchEventType::Ended);
    ASSERT_TRUE(run.pumpUntil([&] { return rowLevel(run, 1) == "Lv.0->Lv.1"; }, 120))
        << "280006 started the research";
    ASSERT_TRUE(
        run.pumpUntil([&] { return role->science(1) == 1 && rowLevel(run, 1) == "Lv.1"; }, 900))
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
