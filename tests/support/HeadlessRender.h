#pragma once
// Rendering in tests: a director with the graphics caches and a headless
// software backend (the reference renderer), frames saved as PNG under
// <build>/test-frames/ for a look after a failure, and pixel probes with a
// tolerance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/text/RenderHost.h"

namespace testsupport {

class HeadlessRender {
public:
    explicit HeadlessRender(int width = 640, int height = 960);

    engine::Director director;
    engine::Graphics graphics{director.getMainQueue()};
    std::unique_ptr<engine::SdlRenderBackend> backend;
    std::unique_ptr<engine::RenderHost> host;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();

    // Renders the running scene and returns the frame; also saved as <name>.png.
    engine::Image render(const std::string& name);
    const engine::FrameStats& stats() { return host->renderer().lastFrameStats(); }
};

// The plain colours the rendering tests draw with and probe for.
inline constexpr engine::Color4B BLACK{0, 0, 0, 255};
inline constexpr engine::Color4B RED{255, 0, 0, 255};
inline constexpr engine::Color4B GREEN{0, 255, 0, 255};
inline constexpr engine::Color4B BLUE{0, 0, 255, 255};
inline constexpr engine::Color4B WHITE{255, 255, 255, 255};

std::string testFramePath(const std::string& name);

// The pixel at (x, y), window pixels from the top-left, within `tolerance` per channel.
::testing::AssertionResult pixelNear(const engine::Image& frame, int x, int y,
                                     const engine::Color4B& expected, int tolerance = 6);

// An image of one colour, the texture of one, and PNG writing for fixtures.
engine::Image solidImage(int width, int height, const engine::Color4B& fill);
engine::RefPtr<engine::Texture> solidTexture(int width, int height, const engine::Color4B& fill);
void writePng(const engine::Image& image, const std::string& path);

}  // namespace testsupport
