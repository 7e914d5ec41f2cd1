// The start road of the whole client, composed as gameclient composes it, with
// its settings pointing at a loopback admin centre (HTTP) and a loopback game
// server (WebSocket): the test state takes the update state's place and
// reaches neither server, nor reports the load to the native layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "component/team/UITeamMessPanel.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "game/const/ModuleConfig.h"
#include "game/net/GameTransportRegistry.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/states/test/TestState.h"
#include "main/GameMain.h"
#include "main/GlobalErrorHandler.h"
#include "modules/GameModuleRegistry.h"
#include "modules/team/TeamModule.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/view/TeamView.h"
#include "support/FramePump.h"
#include "support/HeadlessRender.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/WebSocketTestServer.h"

namespace {

// Owns everything one client run needs. The constructor fills the setup and build settings, then
// builds and initialises GameMain, so a test only has to pump frames afterwards.
struct ClientStart {
    ClientStart(engine::Platform platform, bool testState) : host(platform) {
        files.setWritablePath(temp.path().string());
        stage.graphics.setFileUtils(files);
        game::registerGameProxies(setup.proxies);
        game::registerGameModules(setup);
        game::registerGameTransports(setup.transports);
        setup.transport = "websocket";
        // The test state's factory is registered below whatever this flag says, so runs with it on
        // and off differ in the flag alone.
        setup.isOpenTestState = testState;
        game::TestState::Options options;
        options.assetFolder = testsupport::sourceDir() + "/res/dev";
        // The options are captured by value, so the factory doesn't depend on this local once the
        // constructor has returned.
        setup.extraStates[std::string(game::GameStates::Test)] = [options] {
            return engine::RefPtr<framework::BaseState>(engine::make<game::TestState>(options));
        };
        build.admincenter_api_url = adminCentre.url("/qmar/");
        build.server = "127.0.0.1";
        build.port = gameServer.port();
        build.login = "dev";
        // Both loopback servers share the client's pump, so pumping frames serves the client and
        // its two peers together.
        pump.addWaitSet([this](std::vector<pollfd>& fds) {
            adminCentre.appendWaitSet(fds);
            gameServer.appendWaitSet(fds);
        });
        // Built last, when the registries, addresses and wait set are complete. This is why boot
        // is a pointer and not a plain member.
        boot = std::make_unique<gamemain::GameMain>(
            gamemain::GameMain::Context{stage.director, stage.graphics, audio, host, files,
                                        nullptr},
            setup, build, handler, testsupport::sourceDir(),
            testsupport::binaryDir() + "/generated-res");
        boot->init();
    }
    // The client goes first, then its scene, then what is left in the graveyard. Members are
    // destroyed only after this body, so the stage, files and servers that the client was given
    // are still alive throughout.
    ~ClientStart() {
        boot.reset();
        stage.director.endScene();
        engine::Graveyard::sweep();
    }

    // Members are initialised in the order declared, and later ones take earlier ones: audio,
    // skeletons and armatures need files, the handler needs host, and the servers need the stage.
    // Keep that order when adding or moving one.
    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host;
    engine::FileUtils files;
    engine::AudioEngine audio{files, stage.director.getMainQueue(),
                              std::make_unique<engine::NullAudioBackend>()};
    engine::SkeletonCache skeletons{files};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
    gamemain::GlobalErrorHandler handler{host};
    testsupport::LoopbackHttpServer adminCentre{stage.director};
    testsupport::WebSocketTestServer gameServer{stage.director};
    game::GameSetup setup;
    game::GameBuildSettings build;
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
    std::unique_ptr<gamemain::GameMain> boot;
};

// Off, the same settings reach the game server on the desktop and report the load on a phone,
// which waits for its publisher's SDK before it logs in.
TEST(TestStateTest, TheTestStateStartsWithoutTheServersAndReportsNoLoad) {
    struct Case {
        engine::Platform platform;
        bool testState;
        std::size_t gameServerConnections;
        bool reportsLoaded;
    };
    // Each row gives platform, flag, expected game server connections and expected load report.
    // Android with the flag off expects 0 connections yet a report, while Desktop with it off
    // expects 1 connection and no report.
    for (const Case& c : {Case{engine::Platform::Desktop, false, 1, false},
                          Case{engine::Platform::Desktop, true, 0, false},
                          Case{engine::Platform::Android, false, 0, true},
                          Case{engine::Platform::Android, true, 0, false}}) {
        // A new client and new servers for each row, gone before the next row starts, so
        // connection and call counts begin at zero.
        ClientStart run(c.platform, c.testState);
        // A fixed number of frames instead of a condition, because several rows check that
        // something does not happen.
        run.pump.pumpFrames(300);
        const std::string label = (c.testState ? "test state on " : "test state off ") +
                                  std::to_string(static_cast<int>(c.platform));
        // Compares two truths, so it also fails if the test state is current while the flag is
        // off.
        EXPECT_EQ(run.boot->game()->getCurBaseState() == run.boot->game()->getState("Test"),
                  c.testState)
            << label;
        EXPECT_EQ(run.gameServer.connectionCount(), c.gameServerConnections) << label;
        // With the flag off, requests to the admin centre are left unchecked.
        if (c.testState) {
            EXPECT_TRUE(run.adminCentre.requests().empty()) << label;
        }
        bool loaded = false;
        for (const auto& call : run.host.calls())
            loaded = loaded || call.method == "loadGameComplete";
        EXPECT_EQ(loaded, c.reportsLoaded) << label;
    }
}

// The chooser routine opens the troop screen of the client itself, whose set-up tab shows its
// slot chooser on slot 1.
TEST(TestStateTest, TheChooserRoutineOpensTheTroopScreensChooser) {
    ClientStart run(engine::Platform::Desktop, true);
    run.pump.pumpFrames(300);
    // The cast gives null both for a missing state and for one of another type, so the assertion
    // below covers the two cases.
    auto* state = dynamic_cast<game::TestState*>(run.boot->game()->getState("Test"));
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->runRoutine("testUITeamMessPanel2"));
    // Gives the screen time to open before its module is looked up.
    run.pump.pumpFrames(60);
    auto* team = dynamic_cast<game::TeamModule*>(state->getModule("TeamModule"));
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->isModuleVisible());
    game::UITeamMiPanel* setUp = team->getTeamView()->getTeamSetPanel()->getSetUp();
    ASSERT_NE(setUp, nullptr);
    // Fatal, because the next line dereferences the chooser; a chooser that exists but is hidden
    // fails only there.
    ASSERT_NE(setUp->getChooser(), nullptr);
    EXPECT_TRUE(setUp->getChooser()->isVisible());
}

}  // namespace
