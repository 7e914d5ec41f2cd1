#pragma once
// The accelerated renderer for a benchmark of drawn frames: a window (an
// offscreen one under SDL_VIDEODRIVER=offscreen) with a director and the
// graphics context. Without one the benchmark is skipped, saying why.
// Shared by the render benchmarks of one binary.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/text/Graphics.h"

namespace benchsupport {

inline std::unique_ptr<engine::SdlRenderBackend> accelerated(benchmark::State& state) {
    engine::SdlBackendOptions options;
    options.accelerated = true;
    std::string why;
    auto backend = engine::SdlRenderBackend::create(options, &why);
    if (!backend)
        state.SkipWithError(("no accelerated window: " + why).c_str());
    else
        state.SetLabel(backend->rendererName());
    return backend;
}

struct AcceleratedStage {
    engine::Director director;
    engine::Graphics graphics{director.getMainQueue()};
    std::unique_ptr<engine::SdlRenderBackend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    engine::AffineTransform toWindow;

    explicit AcceleratedStage(benchmark::State& state) : backend(accelerated(state)) {
        if (!backend) return;
        director.setFrameSize(engine::Size(backend->outputWidth(), backend->outputHeight()));
        renderer = std::make_unique<engine::Renderer>(*backend);
        toWindow = engine::designToWindowTransform(director);
    }
    explicit operator bool() const { return backend != nullptr; }
    const engine::FrameStats& frame(engine::Node& scene) {
        renderer->render(scene, toWindow);
        return renderer->lastFrameStats();
    }
};

}  // namespace benchsupport
