#pragma once
// The boot of the game: the resource search path (the two download folders
// of this script version in front when the host offers them, so patched
// files win), the services context and the one Game, and the rebuild of
// both after a patch (reLoadGame) inside the running process.
//
// A reload finalises the Game at once and rebuilds on the next turn of the
// main-thread queue, so the screen that asked for it is not freed under its
// own call: there the old Game and services are destroyed, the engine caches
// emptied (textures, sprite frames, skeletons, armatures) and a new services
// context (tables, memos, descriptors read anew) and Game built on the same
// director, host and files. The search path and the script version stay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/host/Host.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/manager/Services.h"
#include "main/GlobalErrorHandler.h"

namespace gamemain {

class GameMain {
public:
    struct Context {
        engine::Director& director;
        engine::Graphics& graphics;
        engine::AudioEngine& audio;
        engine::Host& host;
        engine::FileUtils& files;
        std::function<void(bool)> showStats;
    };

    // `resourceRoot` holds "src", "res" and "html"; `generatedRoot` the
    // resources the build generates.
    GameMain(Context context, const game::GameSetup& setup, game::GameBuildSettings build,
             GlobalErrorHandler& errorHandler, std::string resourceRoot, std::string generatedRoot);
    ~GameMain();
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // The search path, then loadGame.
    void init();
    void loadGame();
    void reLoadGame();

    game::Game* game() const { return _game.get(); }
    game::Services* services() const { return _services.get(); }

    // The folders in search order.
    static std::vector<std::string> searchPaths(engine::Host& host, const std::string& resourceRoot,
                                                const std::string& generatedRoot);

private:
    void rebuild();
    void dropGame();

    Context _context;
    const game::GameSetup& _setup;
    game::GameBuildSettings _build;
    GlobalErrorHandler& _errorHandler;
    std::string _resourceRoot;
    std::string _generatedRoot;
    std::unique_ptr<game::Services> _services;
    engine::RefPtr<game::Game> _game;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace gamemain
