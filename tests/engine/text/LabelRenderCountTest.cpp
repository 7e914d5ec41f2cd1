// How often a label's text is rendered: changes are measured at once and
// laid out once, at the next draw, however many came before it; a layout
// that finds every glyph on a page renders nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/text/Label.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;

// Each case starts from a label that has already been drawn, applies its change, and compares the
// render counter before and after.
TEST(LabelRenderCountTest, RendersOncePerChangeAtDraw) {
    struct Case {
        const char* name;
        std::function<void(Label&)> change;
        bool draw;
        std::size_t renders;
    };
    const Case cases[] = {
        {"four setters and a draw",
         [](Label& l) {
             l.setString("Four changes");
             l.setFontSize(30);
             l.setTextColor({255, 0, 0, 255});
             l.enableOutline({0, 0, 0, 255}, 2);
         },
         true, 1},
        {"ten setString, draw",
         [](Label& l) {
             // Only the last string reaches a layout, so ten changes cost one render.
             for (int i = 0; i < 10; ++i) l.setString("count " + std::to_string(i));
         },
         true, 1},
        {"same text", [](Label& l) { l.setString("Start 开始"); }, true, 0},
        {"nothing changed", [](Label&) {}, true, 0},
        {"measure only",
         [](Label& l) {
             // The new size and line count must be available straight from the setters, with no
             // draw. The width of 60 forces a wrap, hence more than one line.
             l.setString("measured 测量");
             l.setMaxLineWidth(60);
             EXPECT_GT(l.getContentSize().width, 0);
             EXPECT_GT(l.getStringNumLines(), 1);
         },
         false, 0},
    };
    for (const Case& c : cases) {
        HeadlessRender r;
        auto label = Label::create("Start 开始", "", 24);
        label->setPosition(320, 480);
        r.scene->addChild(label);
        // This first draw pays for the initial text, so `before` leaves it out and the "same text"
        // case can expect 0.
        r.render("label-render-count");
        TextRasterizer& text = r.graphics.text();
        std::size_t before = text.renderCount();
        c.change(*label);
        if (c.draw) r.render("label-render-count");
        EXPECT_EQ(text.renderCount() - before, c.renders) << c.name;
    }
}

// Measuring and laying out must agree on size and line count, although only the layout may render.
TEST(LabelRenderCountTest, MeasureGivesTheRenderedSize) {
    HeadlessRender r;
    TextRasterizer& text = r.graphics.text();
    struct Case {
        const char* name;
        const char* utf8;
        float maxWidth;
        bool effects;
    };
    // A maxWidth of 0 leaves the text unwrapped; 110 makes the last case break into several lines.
    for (Case c : {Case{"latin", "Hello, world", 0, false}, Case{"chinese", "你好，世界", 0, true},
                   Case{"wrapped", "one two three 四五六七八九", 110, true}}) {
        TextStyle style;
        style.size = 28;
        style.maxWidth = c.maxWidth;
        // Outline and shadow reach beyond the bare glyphs, so these cases check that the measured
        // box makes room for them.
        if (c.effects) {
            style.outline = 2;
            style.shadow = true;
        }
        std::size_t before = text.renderCount();
        TextMetrics measured = text.measure(c.utf8, style);
        EXPECT_EQ(text.renderCount(), before) << c.name;
        TextGlyphs laidOut = text.layoutGlyphs(c.utf8, style);
        // Exactly one render is expected because each case brings glyphs that the earlier ones did
        // not put on a page. A new case made up only of glyphs already cached in the same style
        // would add none and fail here.
        EXPECT_EQ(text.renderCount(), before + 1) << c.name;
        ASSERT_FALSE(laidOut.quads.empty()) << c.name;
        EXPECT_EQ(measured.size, laidOut.metrics.size) << c.name;
        EXPECT_EQ(measured.lines, laidOut.metrics.lines) << c.name;
        // Every glyph image lies inside the measured box.
        for (const GlyphQuad& q : laidOut.quads) {
            EXPECT_GE(q.x, 0) << c.name;
            EXPECT_GE(q.y, 0) << c.name;
            EXPECT_LE(q.x + q.source.w, measured.size.width) << c.name;
            EXPECT_LE(q.y + q.source.h, measured.size.height) << c.name;
        }
        if (c.maxWidth > 0) {
            EXPECT_GT(measured.lines, 1) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
