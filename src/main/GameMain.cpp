/*
 * Starts the game inside one running process and can replace it there. init sets the folders that
 * files are found in, then loadGame builds the services and the Game on top of them. reLoadGame
 * only queues rebuild, which tears both down, empties the engine caches and calls loadGame again.
 * The Game is given a reference to the services, so they are built before it and destroyed after
 * it.
 */
#include "main/GameMain.h"

#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/TimelineCache.h"
#include "game/const/ScriptVersion.h"

namespace gamemain {

GameMain::GameMain(Context context, const game::GameSetup& setup, game::GameBuildSettings build,
                   GlobalErrorHandler& errorHandler, std::string resourceRoot, std::string generatedRoot)
    : _context(std::move(context)),
      _setup(setup),
      _build(std::move(build)),
      _errorHandler(errorHandler),
      _resourceRoot(std::move(resourceRoot)),
      _generatedRoot(std::move(generatedRoot)) {}

// The flag falls before the teardown, so a rebuild still waiting in the queue returns without
// touching this object.
GameMain::~GameMain() {
    *_alive = false;
    dropGame();
}

std::vector<std::string> GameMain::searchPaths(engine::Host& host, const std::string& resourceRoot,
                                               const std::string& generatedRoot) {
    // Ends the root with a slash: "/opt/game" leads to "/opt/game/src", while an empty root stays
    // empty and leads to the relative "src".
    const std::string root = resourceRoot.empty() || resourceRoot.back() == '/' ? resourceRoot : resourceRoot + "/";
    std::vector<std::string> shipped = {root + "src", generatedRoot, root + "res", root + "res/ccb/ccbi",
                                        root + "html"};
    if (!host.hasFunction(engine::HostFunction::CreateDownloadDir)) return shipped;
    // Each folder goes to the very front in turn: the sub-package folder wins
    // over the patch folder, which wins over the shipped files.
    const std::string version = std::to_string(game::SCRIPT_VERSION);
    const std::string patch = host.createDownloadDir("tmpdir" + version);
    const std::string extras = host.createDownloadDir("tmpres" + version);
    std::vector<std::string> order = {extras + "/res", extras + "/src", extras,       patch,
                                      patch + "/res/ccb/ccbi", patch + "/res", patch + "/src"};
    order.insert(order.end(), shipped.begin(), shipped.end());
    return order;
}

void GameMain::init() {
    _context.files.setSearchPaths(searchPaths(_context.host, _resourceRoot, _generatedRoot));
    loadGame();
}

void GameMain::loadGame() {
    _services = std::make_unique<game::Services>(_context.director.getClock(), _context.director.getScheduler(),
                                                 _context.host, _context.files, _build);
    _errorHandler.setConfig(&_services->gameConfig());
    _game = engine::make<game::Game>(
        *_services, _setup,
        game::GameEngine{_context.director, _context.graphics, _context.audio, _context.showStats,
                         [this] { reLoadGame(); }});
    _game->startGame();
}

void GameMain::dropGame() {
    if (_game) _game->finalize();
    _game = nullptr;
    // The Game's members reach into the services: free it before they go.
    engine::Graveyard::sweep();
    // The handler's pointer leads into the services, so it is cleared before reset frees them.
    _errorHandler.setConfig(nullptr);
    _services.reset();
}

void GameMain::reLoadGame() {
    // rebuild reaches the same Game through dropGame, so finalize is called on it a second time
    // there.
    if (_game) _game->finalize();
    std::weak_ptr<bool> alive = _alive;
    _context.director.getMainQueue().post(
        [this, alive] {
            // The weak pointer has expired once this object is gone; the flag covers the time
            // while its destructor still runs.
            if (alive.expired() || !*alive.lock()) return;
            rebuild();
        },
        "reLoadGame");
}

void GameMain::rebuild() {
    dropGame();
    _context.graphics.textures().removeAllTextures();
    _context.graphics.spriteFrames().removeSpriteFrames();
    // current() can give null, and then there is no such cache to empty.
    if (auto* skeletons = engine::SkeletonCache::current()) skeletons->clear();
    if (auto* armatures = engine::ArmatureDataManager::current()) armatures->clear();
    if (auto* timelines = engine::TimelineCache::current()) timelines->clear();
    loadGame();
}

}  // namespace gamemain
