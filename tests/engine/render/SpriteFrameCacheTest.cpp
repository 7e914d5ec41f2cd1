/*
 * Loads small plist sprite lists from a temporary folder and checks the frames they yield, how
 * they are removed again, and what happens when the page or the list itself cannot be read. The
 * fixture writes a 32 x 32 page and two lists before each test; a test then adds a list by path
 * and looks its frames up by name. The frame cache gets its pages through the texture cache, so
 * both work on the same textures.
 */
#include "engine/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// The rect of b.png holds its upright size, 8 x 4, although a rotated frame covers 4 x 8 on the
// page.
const char* FORMAT2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict>
      <key>frame</key><string>{{2,4},{10,6}}</string>
      <key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{2,1},{10,6}}</string>
      <key>sourceSize</key><string>{12,10}</string>
    </dict>
    <key>b.png</key><dict>
      <key>frame</key><string>{{20,0},{8,4}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{8,4}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>page.png</string>
  </dict>
</dict></plist>)";

// The same facts under the newer key names, plus an alias. It has no XML declaration or doctype,
// so the reader must manage without them.
const char* FORMAT3 = R"(<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>c.png</key><dict>
      <key>aliases</key><array><string>c-alias.png</string></array>
      <key>spriteOffset</key><string>{0,2}</string>
      <key>spriteSize</key><string>{5,5}</string>
      <key>spriteSourceSize</key><string>{5,9}</string>
      <key>textureRect</key><string>{{1,1},{5,5}}</string>
      <key>textureRotated</key><false/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer>
    <key>textureFileName</key><string>page.png</string></dict>
</dict></plist>)";

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder already exists when the page and
    // lists are written.
    SpriteFrameCacheTest() {
        testsupport::writePng(testsupport::solidImage(32, 32, {0, 0, 255, 255}),
                              folder.file("page.png"));
        write("two.plist", FORMAT2);
        write("three.plist", FORMAT3);
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads or resizes the file.
        std::ofstream(folder.file(name)) << text;
    }

    // Each member is built from ones above it: textures needs queue, and frames needs textures.
    // Keep this order, which also tears them down safely in reverse.
    testsupport::TempFolder folder;
    MainQueue queue;
    TextureCache textures{queue};
    SpriteFrameCache frames{textures};
};

TEST_F(SpriteFrameCacheTest, ReadsRectOffsetRotationAndSourceSize) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(folder.file("two.plist")));
    auto a = frames.getSpriteFrameByName("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getRect(), Rect(2, 4, 10, 6));
    EXPECT_EQ(a->getOffset(), Vec2(1, -1));
    EXPECT_EQ(a->getOriginalSize(), Size(12, 10));
    EXPECT_FALSE(a->isRotated());
    // The list says only page.png, yet the texture is keyed by its full path: the name is resolved
    // against the list's own folder.
    EXPECT_EQ(a->getTexture(), textures.getTextureForKey(folder.file("page.png")).get());
    auto b = frames.getSpriteFrameByName("b.png");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isRotated());
    // The rect comes back as listed; width and height are not swapped for the rotation.
    EXPECT_EQ(b->getRect(), Rect(20, 0, 8, 4));
}

TEST_F(SpriteFrameCacheTest, ReadsTheNewerFormatWithAliases) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(folder.file("three.plist")));
    auto c = frames.getSpriteFrameByName("c.png");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getRect(), Rect(1, 1, 5, 5));
    EXPECT_EQ(c->getOffset(), Vec2(0, 2));
    EXPECT_EQ(c->getOriginalSize(), Size(5, 9));
    // An alias gives the very same frame object, not an equal copy.
    EXPECT_EQ(frames.getSpriteFrameByName("c-alias.png"), c);
}

TEST_F(SpriteFrameCacheTest, RemovesByNameByFileAndAll) {
    frames.addSpriteFramesWithFile(folder.file("two.plist"));
    frames.addSpriteFramesWithFile(folder.file("three.plist"));
    frames.removeSpriteFrameByName("a.png");
    EXPECT_FALSE(frames.getSpriteFrameByName("a.png"));
    // One frame of this list is already gone by name, which must not stop the rest from being
    // removed.
    frames.removeSpriteFramesFromFile(folder.file("two.plist"));
    EXPECT_FALSE(frames.getSpriteFrameByName("b.png"));
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(folder.file("two.plist")));
    // Both lists name the same page, but removal goes by list, so the other list's frame stays.
    EXPECT_TRUE(frames.getSpriteFrameByName("c.png"));
    frames.removeSpriteFrames();
    EXPECT_EQ(frames.count(), 0u);
}

TEST_F(SpriteFrameCacheTest, AListNamingAMissingPageGivesPlaceholderFramesOfTheRightSize) {
    std::string text = FORMAT2;
    // 8 is the length of "page.png", which occurs once in the list.
    text.replace(text.find("page.png"), 8, "gone.png");
    write("orphan.plist", text);
    testsupport::LogCapture log;
    // Loading still succeeds without the page: sizes come from the list, so a layout built on them
    // keeps its shape, and the error log names the missing file.
    ASSERT_TRUE(frames.addSpriteFramesWithFile(folder.file("orphan.plist")));
    auto a = frames.getSpriteFrameByName("a.png");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->getOriginalSize(), Size(12, 10));
    EXPECT_TRUE(log.contains(LogLevel::Error, "gone.png"));
}

TEST_F(SpriteFrameCacheTest, UnreadableListsAreRefusedWithAReason) {
    write("broken.plist", "<plist><dict><key>frames</key>");
    write("empty.plist", "<plist><dict/></plist>");
    write("huge.plist", FORMAT2);  // grown past the cap (sparse): refused by its size
    // Growing a file fills it with zero bytes. The cap is inclusive: one byte over is refused by
    // size, while a file of exactly MAX_FILE_BYTES is read.
    std::filesystem::resize_file(folder.file("huge.plist"), SpriteFrameCache::MAX_FILE_BYTES + 1);
    write("at-cap.plist", FORMAT2);
    std::filesystem::resize_file(folder.file("at-cap.plist"), SpriteFrameCache::MAX_FILE_BYTES);
    testsupport::LogCapture log;
    EXPECT_FALSE(frames.addSpriteFramesWithFile(folder.file("broken.plist")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(folder.file("empty.plist")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(folder.file("absent.plist")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(folder.file("huge.plist")));
    // One line for each refusal: cut-off XML, a list without frames, an absent file and an
    // oversized one.
    EXPECT_EQ(log.count("not loaded"), 4u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "larger than 4194304 bytes"));
    EXPECT_EQ(frames.count(), 0u);
    frames.addSpriteFramesWithFile(folder.file("at-cap.plist"));  // read, then parsed
    // The result of the load is left open here; what counts is that no second size complaint
    // joined the one for huge.plist.
    EXPECT_EQ(log.count("larger than"), 1u);
}

}  // namespace
}  // namespace engine
