// Glyphs on shared pages: texts of one font, size and outline draw from one
// page texture in one draw call, a changed text re-lays cached glyphs, and
// the pages are packed without overlap.
#include "engine/text/GlyphCache.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;

// Labels drawn through a recording backend, so draw calls and uploads can be counted.
struct LabelStage {
    HeadlessRender r;
    RecordingBackend backend;
    Renderer renderer{backend};
    RefPtr<Scene> scene = Scene::create();

    RefPtr<Label> add(const std::string& text, int size = 24) {
        auto label = Label::create(text, "", size);
        label->setPosition(40 + 50 * (scene->getChildren().size() % 10),
                           40 + 40 * (scene->getChildren().size() / 10));
        scene->addChild(label);
        return label;
    }
    const FrameStats& frame() {
        renderer.render(*scene, designToWindowTransform(r.director));
        return renderer.lastFrameStats();
    }
    TextRasterizer& text() { return r.graphics.text(); }
};

TEST(GlyphCacheTest, LabelsOfOneStyleDrawInOneCall) {
    struct Case {
        const char* name;
        std::function<void(Label&)> style;
    };
    const Case cases[] = {
        {"plain", [](Label&) {}},
        {"outlined", [](Label& l) { l.enableOutline({0, 0, 0, 255}, 2); }},
        {"shadowed and outlined",
         [](Label& l) {
             l.enableOutline({0, 0, 0, 255}, 2);
             l.enableShadow();
         }},
    };
    for (const Case& c : cases) {
        LabelStage stage;
        for (int i = 0; i < 20; ++i) c.style(*stage.add("label " + std::to_string(i) + " 标签"));
        const FrameStats& stats = stage.frame();
        EXPECT_EQ(stats.drawCalls, 1) << c.name;
        EXPECT_GT(stats.quads, 20 * 6) << c.name;
        EXPECT_EQ(stage.text().glyphCache().pageCount(), 1u) << c.name;
    }
}

TEST(GlyphCacheTest, ChangedTextReLaysCachedGlyphsOnTheSamePage) {
    LabelStage stage;
    auto clock = stage.add("12:34");
    stage.frame();
    const GlyphCache& cache = stage.text().glyphCache();
    std::size_t glyphs = cache.glyphCount(), renders = stage.text().renderCount();
    int uploads = stage.backend.texturesCreated();
    for (const char* text : {"43:21", "21:43", "34:12"}) {
        clock->setString(text);
        EXPECT_EQ(stage.frame().drawCalls, 1) << text;
    }
    EXPECT_EQ(cache.glyphCount(), glyphs);
    EXPECT_EQ(stage.text().renderCount(), renders);
    EXPECT_EQ(stage.backend.texturesCreated(), uploads) << "the page is kept across frames";

    // A new glyph goes onto the same page, as a region of it; the page keeps
    // no pixels of its own once uploaded.
    const int regions = stage.backend.regionsUpdated();
    clock->setString("56:78");
    stage.frame();
    EXPECT_EQ(stage.text().renderCount(), renders + 1);
    EXPECT_EQ(cache.pageCount(), 1u);
    EXPECT_EQ(stage.backend.texturesCreated(), uploads);
    EXPECT_EQ(stage.backend.regionsUpdated(), regions + 4) << "the glyphs 5, 6, 7 and 8";
}

TEST(GlyphCacheTest, OnePageSetPerFontSizeAndOutline) {
    LabelStage stage;
    stage.add("Aa", 20);
    stage.add("Aa", 30);
    stage.add("Aa", 20)->enableOutline({0, 0, 0, 255}, 2);
    stage.add("Aa", 20)->enableOutline({255, 0, 0, 255}, 2);  // the same set as the one before
    stage.add("Aa", 20)->enableOutline({0, 0, 0, 255}, 3);
    EXPECT_EQ(stage.frame().drawCalls, 4);
    EXPECT_EQ(stage.text().glyphCache().pageCount(), 4u);
}

TEST(GlyphCacheTest, PacksGlyphsWithoutOverlapAndOpensPagesAsNeeded) {
    GlyphCache cache;
    GlyphPageKey key{"font.ttf", 0, 24, 0};
    Image cell(30, 40);
    for (std::size_t i = 3; i < cell.rgba.size(); i += 4) cell.rgba[i] = 200;
    // The first page holds 8 columns and 6 shelves of 31 x 41 cells, the next
    // 16 and 12: all but its last cell are filled.
    const std::uint32_t count = 8 * 6 + 16 * 12 - 1;
    for (std::uint32_t g = 0; g < count; ++g) cache.add(key, g, cell, 0, 0);
    EXPECT_EQ(cache.pageCount(), 2u);
    EXPECT_EQ(cache.find(key, 0)->page->width(), GlyphCache::FIRST_PAGE_SIDE);
    EXPECT_EQ(cache.find(key, 8 * 6 - 1)->page, cache.find(key, 0)->page);
    EXPECT_EQ(cache.find(key, 8 * 6)->page->width(), GlyphCache::PAGE_SIDE);
    for (std::uint32_t a = 0; a < count; ++a) {
        const CachedGlyph& ga = *cache.find(key, a);
        EXPECT_LE(ga.rect.x + ga.rect.w, GlyphCache::PAGE_SIDE);
        EXPECT_LE(ga.rect.y + ga.rect.h, GlyphCache::PAGE_SIDE);
        EXPECT_EQ(ga.page->image().pixel(ga.rect.x, ga.rect.y)[3], 200);
        for (std::uint32_t b = a + 1; b < count; ++b) {
            const CachedGlyph& gb = *cache.find(key, b);
            bool apart = ga.page != gb.page || ga.rect.x + ga.rect.w < gb.rect.x ||
                         gb.rect.x + gb.rect.w < ga.rect.x || ga.rect.y + ga.rect.h < gb.rect.y ||
                         gb.rect.y + gb.rect.h < ga.rect.y;
            ASSERT_TRUE(apart) << a << " and " << b << " overlap or touch";
        }
    }
    // A glyph larger than a page gets one of its own; packing goes on where it was.
    Image huge(600, 20);
    const CachedGlyph& big = cache.add(key, 1000, huge, 0, 0);
    EXPECT_EQ(big.page->width(), 601);
    const CachedGlyph& next = cache.add(key, 1001, cell, 0, 0);
    EXPECT_EQ(next.page, cache.find(key, count - 1)->page);
    EXPECT_EQ(cache.pageCount(), 3u);
    // Nothing to draw (a space) takes no room.
    EXPECT_EQ(cache.add(key, 1002, Image(), 0, 0).page, nullptr);
    EXPECT_EQ(cache.find({"font.ttf", 0, 25, 0}, 1), nullptr);
}

}  // namespace
}  // namespace engine
