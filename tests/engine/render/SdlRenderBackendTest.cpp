#include "engine/render/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/draw/Sprite.h"
#include "engine/text/Graphics.h"
#include "engine/text/RenderHost.h"
#include "support/HeadlessRender.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// The window mode under SDL's dummy video driver (set for every test): the
// frame is gone once presented, so a screenshot is taken from the next one.
TEST(SdlRenderBackendTest, AWindowSavesItsScreenshotFromTheNextFrame) {
    SdlBackendOptions options;
    options.width = 320;
    options.height = 480;
    std::string why;
    auto backend = SdlRenderBackend::create(options, &why);
    ASSERT_TRUE(backend) << why;
    EXPECT_FALSE(backend->headless());
    EXPECT_FALSE(backend->keepsFrameAfterPresent());
    EXPECT_EQ(backend->outputWidth(), 320);

    Director director;
    Graphics graphics(director.getMainQueue());
    RenderHost host(director, *backend);
    auto scene = Scene::create();
    auto sprite = Sprite::createWithTexture(testsupport::solidTexture(100, 100, {0, 255, 0, 255}));
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    director.runWithScene(scene);
    director.stepFrame(1.0 / 60);  // the input phase polls the window's events

    testsupport::TempFolder folder;
    std::string path = folder.file("window.png");
    std::optional<bool> saved;
    host.renderer().saveScreenshot(path, [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved.has_value()) << "nothing is written before the next frame";
    EXPECT_FALSE(std::filesystem::exists(path));
    director.renderFrame();
    EXPECT_EQ(saved, true);
    ASSERT_TRUE(std::filesystem::exists(path));

    // A folder that does not exist: the outcome is the failure, once the frame is drawn.
    std::optional<bool> failed;
    host.renderer().saveScreenshot(folder.file("none/shot.png"), [&](bool ok) { failed = ok; });
    director.renderFrame();
    EXPECT_EQ(failed, false);
    MainQueue queue;
    TextureCache cache(queue);
    auto shot = cache.addImage(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 320);
    EXPECT_TRUE(testsupport::pixelNear(shot->image(), 160, 240, {0, 255, 0, 255}));
    EXPECT_TRUE(testsupport::pixelNear(shot->image(), 10, 10, {0, 0, 0, 255}));
}

// A region written into a texture shows where it was put, the rest as it
// was; a texture stored in another format refuses the region, to be
// uploaded whole.
TEST(SdlRenderBackendTest, ARegionUpdateShowsInTheTextureDrawnNext) {
    SdlBackendOptions options;
    options.headless = true;
    options.width = 40;
    options.height = 40;
    std::string why;
    auto backend = SdlRenderBackend::create(options, &why);
    ASSERT_TRUE(backend) << why;
    const BackendTextureId texture = backend->createTexture(
        testsupport::solidImage(4, 4, {0, 0, 255, 255}), Sampling::Nearest, PixelFormat::RGBA8888);
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(
        backend->updateTexture(texture, 2, 2, testsupport::solidImage(2, 2, {255, 0, 0, 255})));

    backend->beginFrame(0, 0, 0);
    const RenderVertex corners[4] = {{0, 0, 255, 255, 255, 255, 0, 0},
                                     {40, 0, 255, 255, 255, 255, 1, 0},
                                     {40, 40, 255, 255, 255, 255, 1, 1},
                                     {0, 40, 255, 255, 255, 255, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend->drawTriangles(texture, BlendMode::Normal, corners, 4, indices, 6);
    std::optional<Image> frame = backend->readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::pixelNear(*frame, 30, 30, {255, 0, 0, 255}));
    EXPECT_TRUE(testsupport::pixelNear(*frame, 30, 10, {0, 0, 255, 255}));
    EXPECT_TRUE(testsupport::pixelNear(*frame, 10, 30, {0, 0, 255, 255}));
    backend->endFrame();

    const BackendTextureId packed = backend->createTexture(
        testsupport::solidImage(4, 4, {0, 0, 255, 255}), Sampling::Nearest, PixelFormat::RGB565);
    ASSERT_NE(packed, 0u);
    EXPECT_FALSE(
        backend->updateTexture(packed, 0, 0, testsupport::solidImage(2, 2, {255, 0, 0, 255})));
}

}  // namespace
}  // namespace engine
