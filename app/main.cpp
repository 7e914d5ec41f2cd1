// The client's entry point. It opens a resizable window (under a desktop or
// Xvfb); --headless renders without any display through the software
// renderer, which is how scripts and CI look at the client:
//   gameclient --headless --frames 60 --screenshot out.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "EngineTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderHost.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"

namespace {

struct Options {
    bool headless = false;
    bool software = false;
    bool stats = false;
    unsigned long frames = 0;  // 0: until the window closes
    std::string screenshot;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless")
            o.headless = true;
        else if (a == "--software")
            o.software = true;
        else if (a == "--stats")
            o.stats = true;
        else if (a == "--frames" && i + 1 < argc)
            o.frames = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--screenshot" && i + 1 < argc)
            o.screenshot = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: gameclient [--headless] [--software] [--stats] [--frames N] "
                         "[--screenshot out.png]\n");
            return false;
        }
    }
    if (o.headless && o.frames == 0) o.frames = 60;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;

    // Headless frames follow the frame interval, not the wall clock.
    engine::Director director(options.headless ? engine::Clock::Mode::Manual
                                               : engine::Clock::Mode::Real);
    engine::Graphics graphics(director.getMainQueue());
    engine::SdlBackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.accelerated = !options.software;
    std::string why;
    auto backend = engine::SdlRenderBackend::create(backendOptions, &why);
    if (!backend) {
        engine::logError("no window (" + why + "); run with --headless where there is no display");
        return 1;
    }
    engine::RenderHost host(director, *backend);
    host.renderer().setStatsOverlayVisible(options.stats);
    director.runWithScene(app::makeEngineTestScene());
    director.mainLoop(options.frames);
    if (!options.screenshot.empty()) {
        host.renderer().saveScreenshot(options.screenshot, [&options](bool saved) {
            if (saved) engine::logInfo("frame saved to " + options.screenshot);
        });
        if (!backend->keepsFrameAfterPresent()) director.renderFrame();
    }
    return 0;
}
