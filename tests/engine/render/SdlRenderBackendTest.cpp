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

}  // namespace
}  // namespace engine
