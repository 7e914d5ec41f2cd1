/*
 * Checks that a relative image name resolves through the search paths of the FileUtils given to
 * Graphics: the same name yields a placeholder before setFileUtils() and the 3 x 5 image after it.
 */
#include "engine/text/Graphics.h"

#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/HeadlessRender.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(GraphicsTest, NamesResolveThroughTheSearchPaths) {
    testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "images");
    testsupport::writePng(testsupport::solidImage(3, 5, {1, 2, 3, 255}),
                          folder.file("images/a.png"));
    FileUtils files;
    files.addSearchPath(folder.path().string());
    Director director;
    Graphics graphics(director.getMainQueue());
    EXPECT_EQ(Graphics::current(), &graphics);
    EXPECT_TRUE(Sprite::create("images/a.png")->isPlaceholder());
    // Clears what the failed lookup may have left, so the second create() has to look the name up
    // again.
    graphics.textures().removeAllTextures();
    graphics.setFileUtils(files);
    auto sprite = Sprite::create("images/a.png");
    EXPECT_FALSE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));
    EXPECT_TRUE(graphics.textures().getTextureForKey("images/a.png"));
}

}  // namespace
}  // namespace engine
