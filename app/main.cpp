// The client's entry point: the launch settings, the desktop host, the engine
// parts (director, graphics caches, audio, skeleton and armature caches), the
// registries of proxies and modules, and the game boot. It opens a resizable
// window (under a desktop or Xvfb); --headless runs without any display at
// the same real-time pace and draws, through the software renderer, only the
// frames it saves, which is how scripts and CI look at it:
//   gameclient --headless --frames 60 --screenshot out.png
// With --login ACCOUNT and no --frames, a headless run logs in and ends 60
// frames after the city is entered with a named role (exit 0; a new account
// names its role with a drawn name), or at 3,600 frames (exit 1);
// --save-frames DIR keeps the login screen and the screen it ended on there
// (city.png, or world-map.png where a new role's creation left the map in
// front), making the folder when it is missing (exit 2 when it cannot); a
// promised frame that could not be written makes the run fail (exit 1).
// --help lists every option with its default.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BuildFolders.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/TimelineCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"
#include "engine/text/RenderHost.h"
#include "game/Game.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/states/GameBaseState.h"
#include "game/states/test/LayoutTimingScript.h"
#include "game/states/test/TestState.h"
#include "main/GameMain.h"
#include "main/GlobalErrorHandler.h"
#include "main/LaunchSettings.h"
#include "modules/GameModuleRegistry.h"

namespace {

// Saves the current frame as PATH, drawing it when the last one was not;
// whether the file was written.
bool saveFrame(engine::Director& director, engine::Renderer& renderer, const std::string& path) {
    bool written = false;
    renderer.saveScreenshot(path, [path, &written](bool saved) {
        written = saved;
        if (saved) engine::logInfo("frame saved to " + path);
    });
    if (renderer.isScreenshotPending()) director.renderFrame();
    if (!written) engine::logError("the frame " + path + " was not written");
    return written;
}

// Saves the current frame as DIR/NAME.png, when a folder is given; false
// when a promised frame was not written.
bool keepFrame(engine::Director& director, engine::Renderer& renderer, const std::string& folder,
               const std::string& name) {
    return folder.empty() || saveFrame(director, renderer, folder + "/" + name + ".png");
}

// The name of the frame that shows where the run ended: a new role's
// creation leaves the world map in front of the city.
std::string endFrameName(gamemain::GameMain& gameMain) {
    auto* state = gameMain.game()
                      ? dynamic_cast<game::GameBaseState*>(gameMain.game()->getCurBaseState())
                      : nullptr;
    return state && state->isModuleShow("MapModule") ? "world-map" : "city";
}

// Headless with a launch account: frames until the city is entered with a
// named role (a new one is named on the way) and a few more (0), or up to the
// cap without it (1). A rebuilt Game is heard anew. The login screen is kept
// once its server is selected, the screen in front at the end; a frame not
// written fails the run (1).
int runUntilCity(engine::Director& director, gamemain::GameMain& gameMain,
                 engine::Renderer& renderer, const std::string& framesFolder) {
    using gamemain::LaunchSettings;
    std::optional<uint64_t> entered, named;
    uint64_t frame = 0;
    game::Game* heard = nullptr;
    bool loginKept = false;
    bool framesKept = true;
    for (; frame < LaunchSettings::MAX_FRAMES_TO_CITY; ++frame) {
        if (gameMain.game() && gameMain.game() != heard) {
            heard = gameMain.game();
            heard->getMsgCenter().addEventListener(std::string(game::AppEvent::SCENE_EVENT),
                                                   std::string(game::AppEvent::SCENE_ENTER_EVENT),
                                                   engine::Callback::lambda([&entered, &frame] {
                                                       if (!entered) entered = frame;
                                                   }));
        }
        director.mainLoop(1);
        if (!loginKept && !entered && gameMain.services() &&
            !gameMain.services()->gameConfig().serverName.empty()) {
            loginKept = true;
            framesKept = keepFrame(director, renderer, framesFolder, "login");
        }
        if (!named && entered && !gameMain.services()->gameConfig().actorName.empty())
            named = frame;
        if (named && frame >= *named + LaunchSettings::FRAMES_AFTER_CITY) {
            framesKept =
                keepFrame(director, renderer, framesFolder, endFrameName(gameMain)) && framesKept;
            return framesKept ? 0 : 1;
        }
    }
    engine::logError("the city was not entered within " + std::to_string(frame) + " frames");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Decoded images and their uploads are large and let go of once drawn:
    // they come from the system's pages, so that letting them go returns the
    // memory. Left to itself glibc raises this threshold after the first large
    // free and keeps what follows in its heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The heap's free top goes back to the system only past 4 MB: at glibc's
    // 128 KB every burst of frees at the top and the allocations after it
    // cost a system call each way and the pages faulted in anew, a tenth of
    // the main thread's work on the way to the city in a window.
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    game::GameSetup setup;
    game::registerGameProxies(setup.proxies);
    game::registerGameModules(setup);
    game::registerGameTransports(setup.transports);
    std::vector<std::string> transports;
    for (const auto& entry : setup.transports) transports.push_back(entry.first);

    gamemain::LaunchSettings settings;
    const auto parsed = gamemain::LaunchSettings::parse(
        std::vector<std::string>(argv + 1, argv + argc), settings, transports);
    if (parsed.outcome == gamemain::LaunchSettings::Outcome::Help) {
        std::fputs(parsed.message.c_str(), stdout);
        return 0;
    }
    if (parsed.outcome == gamemain::LaunchSettings::Outcome::Error) {
        std::fprintf(stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode();
    }

    if (!settings.framesFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(settings.framesFolder, ec);
        if (!std::filesystem::is_directory(settings.framesFolder)) {
            std::fprintf(stderr, "--save-frames: cannot make the folder %s%s%s\n",
                         settings.framesFolder.c_str(), ec ? ": " : "",
                         ec ? ec.message().c_str() : "");
            return 2;
        }
    }

    if (settings.listTestRoutines) {
        for (const auto& routine : game::TestState::routines())
            std::printf("%s%s%s\n", routine.name, routine.needs[0] ? ": needs " : "",
                        routine.needs);
        return 0;
    }

    engine::DesktopHost host(settings.device, settings.development, settings.downloadRoot);
    gamemain::GlobalErrorHandler errorHandler(host);
    errorHandler.install();

    // Frames keep real time, headless too: the server, the HTTP replies and
    // every protocol timer run against the wall clock. The manual clock is
    // the test harness's, which steps it.
    engine::Director director(engine::Clock::Mode::Real);
    engine::Graphics graphics(director.getMainQueue());
    engine::SdlBackendOptions backendOptions;
    backendOptions.headless = settings.headless;
    backendOptions.accelerated = !settings.software;
    std::string why;
    auto backend = engine::SdlRenderBackend::create(backendOptions, &why);
    if (!backend) {
        engine::logError("no window (" + why + "); run with --headless where there is no display");
        return 1;
    }
    engine::RenderHost renderHost(director, *backend);
    // Headless, nobody sees a frame that no screenshot saves, so nothing
    // needs a texture's pixels until one does.
    renderHost.renderer().setDrawsOnlyFramesLookedAt(settings.headless);
    graphics.textures().setLetsPixelsGoAtLoad(settings.headless);
    engine::FileUtils files;
    graphics.setFileUtils(files);
    engine::AudioEngine audio(files, director.getMainQueue(),
                              std::make_unique<engine::SdlAudioBackend>());
    engine::SkeletonCache skeletons(files);
    engine::TimelineCache timelines;
    engine::ArmatureDataManager armatures(files, director.getMainQueue());

    setup.transport = settings.transport;
    setup.isOpenTestState = settings.testState;
    const std::string resourceRoot =
        settings.resources.empty() ? gamemain::checkoutResourceRoot() : settings.resources;
    game::TestState::Options testOptions{settings.testRoutines, settings.devSocketHost,
                                         static_cast<std::uint16_t>(settings.devSocketPort),
                                         resourceRoot + "/res/dev", settings.devOut};
    setup.extraStates[std::string(game::GameStates::Test)] = [testOptions] {
        return engine::RefPtr<framework::BaseState>(engine::make<game::TestState>(testOptions));
    };

    if (settings.layoutTiming) {
        files.setSearchPaths(gamemain::GameMain::searchPaths(host, resourceRoot,
                                                             gamemain::builtGeneratedResources()));
        game::LayoutTimingScript script(director, host, files, resourceRoot + "/res/dev");
        script.run();
        director.mainLoop(settings.frames);
        return 0;
    }

    const bool forceStats = settings.stats;
    gamemain::GameMain gameMain({director, graphics, audio, host, files,
                                 [&renderHost, forceStats](bool on) {
                                     renderHost.renderer().setStatsOverlayVisible(on || forceStats);
                                 }},
                                setup, settings.build, errorHandler, resourceRoot,
                                gamemain::builtGeneratedResources());
    gameMain.init();
    const int exitCode =
        settings.untilCity
            ? runUntilCity(director, gameMain, renderHost.renderer(), settings.framesFolder)
            : 0;
    if (!settings.untilCity) director.mainLoop(settings.frames);
    if (!settings.screenshot.empty() &&
        !saveFrame(director, renderHost.renderer(), settings.screenshot))
        return 1;
    return exitCode;
}
