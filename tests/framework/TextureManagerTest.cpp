// The texture service over the atlas indexes the build generates.
#include "game/manager/TextureManager.h"

#include <gtest/gtest.h>

#include "engine/core/ErrorBoundary.h"
#include "engine/render/FrameListFinder.h"
#include "engine/scene/Director.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// The path follows this prefix directly in the log line, so a test can look for one path's miss by
// appending it, or count all misses by the prefix alone.
constexpr const char* MISSING_LINE = "获取的纹理资源不存在url:";

// Runs a real TextureManager on a director that moves only when a test steps it, so timers and
// main-thread work happen at known moments.
class TextureManagerTest : public ::testing::Test {
protected:
    TextureManagerTest() {
        // The generated resources must be on the search path before a test asks for a texture,
        // since the indexes are read from there.
        files.addSearchPath(testsupport::binaryDir() + "/generated-res");
        graphics.setFileUtils(files);
        timers.init();
    }
    // This body runs before the members are destroyed, so the timers are finalized and the
    // graveyard is swept while the director and graphics still exist.
    ~TextureManagerTest() override {
        timers.finalize();
        engine::Graveyard::sweep();
    }
    // Frames of 10 ms: the main-thread queue, then the timers.
    void stepMs(int ms) {
        // Rounds up to whole frames: 25 would run three of them, and 0 none.
        for (int done = 0; done < ms; done += 10) director.stepFrame(0.010);
    }
    static engine::Rect rectOf(const engine::Sprite& s) { return s.getSpriteFrame()->getRect(); }

    // Declaration order matters: graphics takes the director's queue, timers its scheduler, and
    // textures refers to the three services above it. Destruction runs in reverse, so each user
    // goes before what it uses.
    engine::Director director;
    engine::Graphics graphics{director.getMainQueue()};
    engine::FileUtils files;
    game::TimerManager timers{director.getScheduler()};
    game::TextureManager textures{files, graphics, timers};
    testsupport::LogCapture log;
};

// Separates three outcomes: a key that is found, a key absent from an existing index, which is
// logged, and a folder without an index, which gives nothing and stays silent.
TEST_F(TextureManagerTest, ResolvesPathsThroughTheFolderIndex) {
    struct Case {
        const char* path;
        bool found;
        engine::Rect rect;
        bool logsMissing;
    };
    // The space in "openMail .png" belongs to the key, so the tidy spelling in the second row is a
    // miss.
    const Case cases[] = {
        {"images/arenaMail/openMail .png", true, {1, 1, 79, 77}, false},
        {"images/arenaMail/openMail.png", false, {}, true},
        {"images/heroPortrait/5.png", true, {1, 1, 389, 571}, false},
        {"images/itemIcon/101.png", true, {1, 325, 80, 80}, false},
        {"images/activityCenter/anything.png", false, {}, true},  // an empty index still is an index
        {"images/noIndex/1.png", false, {}, false},                // no index for the folder
        {"images", false, {}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        auto found = textures.getUITexture(c.path);
        EXPECT_EQ(found.has_value(), c.found) << c.path;
        if (found) {
            EXPECT_EQ(found->rect, c.rect) << c.path;
            EXPECT_TRUE(found->texture) << c.path;
        }
        // Comparing for equality checks both directions: an expected line must be there, and an
        // unexpected one must not.
        EXPECT_EQ(log.has(std::string(MISSING_LINE) + c.path), c.logsMissing) << c.path;
    }
}

TEST_F(TextureManagerTest, UnusualAtlasKeys) {
    // Each key is found as written; the spelling one would expect is not a key
    // and shows the fallback.
    struct Case {
        const char* key;
        const char* nearMiss;
    };
    const Case cases[] = {
        {"images/component/Bg_fram.png.png", "images/component/Bg_fram.png"},
        {"images/map/Bg_fram.png.png", "images/map/Bg_fram.png"},
        {"images/login/Bg_branching_ dark.png", "images/login/Bg_branching_dark.png"},
        {"images/arenaMail/openMail .png", "images/arenaMail/openMail.png"},
        {"images/gui/Btn_-increase.png", "images/gui/Btn_increase.png"},
        {"images/common/progressbar-xiao1.png", "images/common/progressbar_xiao1.png"},
        {"images/common/progressbar-xiao2.png", "images/common/progressbarxiao2.png"},
        {"images/especialGoodsUse/bg_1.png", "images/especialGoodsUse/bg1.png"},
    };
    // The same rectangle that images/itemIcon/101.png has in the test above; createSprite shows it
    // when a path can't be resolved.
    const engine::Rect fallback{1, 325, 80, 80};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto found = textures.getUITexture(c.key);
        // Stops the test here on a miss, because the lines below dereference the result.
        ASSERT_TRUE(found);
        EXPECT_EQ(rectOf(*textures.createSprite(c.key)), found->rect);
        // If a key's own rectangle equalled the fallback's, the comparison above could not tell a
        // hit from a miss.
        EXPECT_NE(found->rect, fallback);
        EXPECT_FALSE(textures.getUITexture(c.nearMiss));
        EXPECT_EQ(rectOf(*textures.createSprite(c.nearMiss)), fallback);
    }
    // Four further keys lead to the same rectangle as bg_1.png, while the next number in the row,
    // 3365, is no key at all.
    auto banner = textures.getUITexture("images/especialGoodsUse/bg_1.png");
    for (const char* shared :
         {"images/especialGoodsUse/bg3361.png", "images/especialGoodsUse/bg3362.png",
          "images/especialGoodsUse/bg3363.png", "images/especialGoodsUse/bg3364.png"}) {
        auto found = textures.getUITexture(shared);
        ASSERT_TRUE(found) << shared;
        EXPECT_EQ(found->rect, banner->rect) << shared;
    }
    EXPECT_FALSE(textures.getUITexture("images/especialGoodsUse/bg3365.png"));
}

TEST_F(TextureManagerTest, NamesThePageFilesOfAPath) {
    // The page image and its frame list share one name and differ only in the extension.
    EXPECT_EQ(textures.getTextureFile("images/heroPortrait/5.png")->file, "ui/heroPortrait_ui_resouce_big_2.webp");
    EXPECT_EQ(*textures.getUIPlist("images/heroPortrait/5.png"), "ui/heroPortrait_ui_resouce_big_2.plist");
    EXPECT_EQ(textures.getTextureFile("images/heroPortrait/101.png")->rect,
              textures.getTextureFile("images/heroPortrait/102.png")->rect);
    // A key missing from an existing index gives an empty result, but a folder without an index
    // throws. getUITexture is milder and returns empty in both cases.
    EXPECT_FALSE(textures.getTextureFile("images/itemIcon/nothing.png"));
    EXPECT_FALSE(textures.getUIPlist("images/itemIcon/nothing.png"));
    EXPECT_THROW(textures.getTextureFile("images/noIndex/1.png"), engine::GameError);
    EXPECT_THROW(textures.getUIPlist("images/noIndex/1.png"), engine::GameError);
}

TEST_F(TextureManagerTest, SpritesOfMissingPathsShowTheFallbackAndRememberThePathAskedFor) {
    auto sprite = textures.createSprite("images/itemIcon/nothing.png");
    EXPECT_EQ(rectOf(*sprite), (engine::Rect{1, 325, 80, 80}));
    // The property keeps the requested path, not the fallback's, and the update below with that
    // same path is then recognised as no change.
    EXPECT_EQ(sprite->getProperty("url").asText(), "images/itemIcon/nothing.png");

    // Comparing the frame pointer is stricter than comparing rectangles: setting an equal frame
    // again would go unnoticed by the latter.
    engine::SpriteFrame* shown = sprite->getSpriteFrame();
    // Drops what creating the sprite logged, so the final count covers only the updates that
    // follow.
    log.clear();
    textures.updateSprite(sprite.get(), "images/itemIcon/nothing.png");
    EXPECT_EQ(sprite->getSpriteFrame(), shown);  // same path: no work, no log
    EXPECT_TRUE(log.empty());

    textures.updateSprite(sprite.get(), "images/arenaMail/nothing.png", "images/arenaMail/openMail .png");
    EXPECT_EQ(rectOf(*sprite), (engine::Rect{1, 1, 79, 77}));  // the caller's fallback
    // No fallback is passed this time, so the sprite goes from the caller's 79 by 77 frame to the
    // default one.
    textures.updateSprite(sprite.get(), "images/noIndex/1.png");
    EXPECT_EQ(rectOf(*sprite), (engine::Rect{1, 325, 80, 80}));
    EXPECT_EQ(log.count(MISSING_LINE), 1u);  // only arenaMail's miss; noIndex has no index
}

TEST_F(TextureManagerTest, ImageWidgetsShowFramesFromTheirPageFrameList) {
    auto image = engine::ImageView::create();
    // The returned size is that of the frame really shown, here the fallback's, and the widget's
    // image name is the fallback's key as well.
    engine::Size size = textures.updateImageView(image.get(), "images/arenaMail/nothing.png", "images/arenaMail/openMail .png");
    EXPECT_EQ(size, (engine::Size{79, 77}));
    EXPECT_EQ(image->getImage().name, "images/arenaMail/openMail .png");
    EXPECT_TRUE(graphics.spriteFrames().getSpriteFrameByName("images/arenaMail/openMail .png"));

    // The id selects the picture: 102 becomes images/barrackIcon/102.png, and the widget is scaled
    // to 0.8 along with it.
    textures.onUpdateSoldierImg(image.get(), 102);
    EXPECT_EQ(image->getImage().name, "images/barrackIcon/102.png");
    EXPECT_DOUBLE_EQ(image->getScale(), 0.8);
    // A null widget must be accepted; the check is simply that the call returns.
    textures.onUpdateSoldierImg(nullptr, 102);

    auto file = engine::ImageView::create();
    // A standalone file is no atlas key, so the size is that of the whole picture.
    EXPECT_EQ(textures.updateImageViewFile(file.get(), "bg/ui/BattleBgImg.webp"), (engine::Size{960, 480}));
}

TEST_F(TextureManagerTest, FramesOfAnAtlasNotYetReadAreFoundByName) {
    // As a layout names them: by atlas key, with no preload of the page's list.
    engine::SpriteFrameCache& frames = graphics.spriteFrames();
    // Without this precondition the lookup could succeed from a list loaded earlier and would
    // prove nothing about loading on demand.
    ASSERT_FALSE(frames.isSpriteFramesWithFileLoaded("ui/heroPortrait_ui_resouce_big_2.plist"));
    auto sprite = engine::Sprite::createWithSpriteFrameName("images/heroPortrait/5.png");
    EXPECT_EQ(rectOf(*sprite), (engine::Rect{1, 1, 389, 571}));
    EXPECT_FALSE(sprite->isPlaceholder());
    // Looking up one name has loaded the whole list of its page as a side effect.
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("ui/heroPortrait_ui_resouce_big_2.plist"));

    // Three ways to miss: an indexed folder without the key, a folder without an index, and a name
    // with no folder.
    for (const char* absent : {"images/itemIcon/nothing.png", "images/noIndex/1.png", "a.png"})
        EXPECT_FALSE(engine::findSpriteFrame(frames, absent)) << absent;
    EXPECT_TRUE(log.empty());  // a miss here is the caller's to report
}

// Unlike createSprite, a missing path yields an empty result here, so callers have to check it
// before use.
TEST_F(TextureManagerTest, NineSliceSpritesHaveNoFallback) {
    auto found = textures.createScale9Sprite("images/frameIcon/Frame_top.png", {10, 10, 20, 20});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getCapInsets(), (engine::Rect{10, 10, 20, 20}));
    EXPECT_FALSE(textures.createScale9Sprite("images/frameIcon/nothing.png", {}));
}

TEST_F(TextureManagerTest, PreloadAddsFrameListsOneStepApartThenCallsBack) {
    int calls = 0;
    // The callback runs inside this call, before any frame is stepped.
    textures.preLoadImage({}, {}, engine::Callback::lambda([&] { ++calls; }));
    EXPECT_EQ(calls, 1);  // nothing to load: at once

    const std::string first = "ui/itemIcon_ui_resouce_big_0.plist";
    const std::string second = "ui/arenaMail_ui_resouce_big_0.plist";
    textures.preLoadImage({}, {first, second}, engine::Callback::lambda([&] { ++calls; }));
    // The lists come 30 ms apart: after 20 ms nothing is loaded, at 30 the first is, and at 60 the
    // second is and the callback runs. The count stays at 1, from the empty preload, until then.
    stepMs(20);
    EXPECT_FALSE(graphics.spriteFrames().isSpriteFramesWithFileLoaded(first));
    stepMs(10);
    EXPECT_TRUE(graphics.spriteFrames().isSpriteFramesWithFileLoaded(first));
    EXPECT_FALSE(graphics.spriteFrames().isSpriteFramesWithFileLoaded(second));
    EXPECT_EQ(calls, 1);
    stepMs(30);
    EXPECT_TRUE(graphics.spriteFrames().isSpriteFramesWithFileLoaded(second));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(graphics.spriteFrames().getSpriteFrameByName("images/arenaMail/openMail .png"));
}

TEST_F(TextureManagerTest, PreloadWaitsForEveryTextureIncludingFailures) {
    int calls = 0;
    // The second file does not exist; its failure has to count as an answer, or the callback would
    // never come.
    textures.preLoadImage({"ui/itemIcon_ui_resouce_big_0.webp", "ui/nowhere.webp"}, {},
                          engine::Callback::lambda([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    // Waiting finishes the loads, but the callback still needs a frame to reach it, hence the step
    // after it.
    graphics.textures().waitForPending();
    stepMs(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(graphics.textures().getTextureForKey("ui/itemIcon_ui_resouce_big_0.webp"));
}

TEST_F(TextureManagerTest, StartupPreloadIsCompleteOnlyAfterAllItsRequestsReported) {
    EXPECT_EQ(game::TextureManager::startupTextures().size(), 46u);
    EXPECT_EQ(game::TextureManager::startupPlists().size(), 21u);
    // Completion depends on the textures and not on the frame lists: after one frame it is true
    // although no line names the first list yet. At 110 ms the first list has been named and the
    // guiNew one has not.
    textures.preLoadStartupImages();
    EXPECT_FALSE(textures.preLoadComplete());
    graphics.textures().waitForPending();
    stepMs(10);
    EXPECT_TRUE(textures.preLoadComplete());
    EXPECT_FALSE(log.has("ui/gui_ui_resouce_big_0.plist"));
    stepMs(100);
    EXPECT_TRUE(log.has("ui/gui_ui_resouce_big_0.plist"));
    EXPECT_FALSE(log.has("ui/guiNew_ui_resouce_big_0.plist"));
}

// What the start-up preload names is what the build ships: no page, frame
// list, background or skeleton effect page it reads is missing.
TEST_F(TextureManagerTest, StartupPreloadFindsEveryPageAndFrameList) {
    textures.preLoadStartupImages();
    graphics.textures().waitForPending();
    // Allows 100 ms for each list and one interval to spare: 21 lists make 2200 ms.
    stepMs(100 * (game::TextureManager::startupPlists().size() + 1));
    ASSERT_TRUE(textures.preLoadComplete());
    // Comparing with an empty vector makes a failure print the error lines themselves.
    EXPECT_EQ(log.at(engine::LogLevel::Error), std::vector<std::string>{});
}

// The start-up preload serves screens opened much later, or never: its
// textures keep no pixels until drawn. A module's preload is shown at once
// and keeps what it decoded for that first draw.
TEST_F(TextureManagerTest, OnlyAModulePreloadKeepsThePixelsItDecoded) {
    const std::string modulePage = "ui/arenaMail_ui_resouce_big_0.webp";
    textures.preLoadStartupImages();
    // Both preloads are pending together and finish in the same wait, so the way they were
    // requested is what separates the two results. An empty callback is allowed.
    textures.preLoadImage({modulePage}, {}, engine::Callback());
    graphics.textures().waitForPending();
    stepMs(10);
    auto startup = graphics.textures().getTextureForKey("ui/gui_ui_resouce_big_0.webp");
    auto module = graphics.textures().getTextureForKey(modulePage);
    ASSERT_TRUE(startup && module);
    EXPECT_FALSE(startup->holdsPixels());
    EXPECT_TRUE(module->holdsPixels());
}

}  // namespace
