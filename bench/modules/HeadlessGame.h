#pragma once
// The whole game headless for a module benchmark: the stage, a writable
// folder, the desktop host, the game's proxies and modules over the built
// resources. A benchmark's set-up adjusts `setup` (a stand-in proxy, an
// extra state), then calls makeGame() and drives the game with its messages.
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/states/GameBaseState.h"
#include "modules/GameModuleRegistry.h"
#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace modulesbench {

// A state that knows the scene's screen modules, for benchmarks of one screen.
class ScreenState : public game::GameBaseState {
public:
    ScreenState() : GameBaseState("ScreenState", "Test") {}

protected:
    void registerModules() override {
        GameBaseState::registerModules();
        for (const auto& entry : game::SceneModuleMap::entries)
            addModuleConfig(std::string(entry.moduleName), std::string(entry.url), entry.isExtras);
    }
};

struct HeadlessGame {
    HeadlessGame() {
        files.setWritablePath(temp.path().string());
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
        stage.graphics.setFileUtils(files);
        game::registerGameProxies(setup.proxies);
        game::registerGameModules(setup);
    }
    ~HeadlessGame() { endGame(); }
    // Ends the game; a set-up whose stand-ins refer to its own members ends it first.
    void endGame() {
        if (!game) return;
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
    }
    // Makes and starts the game in the screens' state instead of the login.
    void startInTheScreensState() {
        setup.extraStates["Test"] = [] {
            return engine::RefPtr<framework::BaseState>(engine::make<ScreenState>());
        };
        setup.isOpenTestState = true;
        makeGame();
        game->startGame();
    }
    void makeGame() {
        services = std::make_unique<game::Services>(
            stage.director.getClock(), stage.director.getScheduler(), host, files, build);
        game = engine::make<game::Game>(
            *services, setup, game::GameEngine{stage.director, stage.graphics, audio, {}, {}});
    }

    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    engine::AudioEngine audio{files, stage.director.getMainQueue(),
                              std::make_unique<engine::NullAudioBackend>()};
    game::GameBuildSettings build;
    game::GameSetup setup;
    std::unique_ptr<game::Services> services;
    engine::RefPtr<game::Game> game;
};

}  // namespace modulesbench
