// How often a label's text is rasterised: changes are measured at once and
// rendered once, at the next draw, however many came before it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/text/Label.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;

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
             for (int i = 0; i < 10; ++i) l.setString("count " + std::to_string(i));
         },
         true, 1},
        {"same text", [](Label& l) { l.setString("Start 开始"); }, true, 0},
        {"nothing changed", [](Label&) {}, true, 0},
        {"measure only",
         [](Label& l) {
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
        r.render("label-render-count");
        TextRasterizer& text = r.graphics.text();
        std::size_t before = text.renderCount();
        c.change(*label);
        if (c.draw) r.render("label-render-count");
        EXPECT_EQ(text.renderCount() - before, c.renders) << c.name;
    }
}

TEST(LabelRenderCountTest, MeasureGivesTheRenderedSize) {
    HeadlessRender r;
    TextRasterizer& text = r.graphics.text();
    struct Case {
        const char* name;
        const char* utf8;
        float maxWidth;
        bool effects;
    };
    for (Case c : {Case{"latin", "Hello, world", 0, false}, Case{"chinese", "你好，世界", 0, true},
                   Case{"wrapped", "one two three 四五六七八九", 110, true}}) {
        TextStyle style;
        style.size = 28;
        style.maxWidth = c.maxWidth;
        if (c.effects) {
            style.outline = 2;
            style.shadow = true;
        }
        std::size_t before = text.renderCount();
        TextMetrics measured = text.measure(c.utf8, style);
        EXPECT_EQ(text.renderCount(), before) << c.name;
        RenderedText rendered = text.render(c.utf8, style);
        EXPECT_EQ(text.renderCount(), before + 1) << c.name;
        ASSERT_FALSE(rendered.image.empty()) << c.name;
        EXPECT_EQ(measured.size, Size(rendered.image.width, rendered.image.height)) << c.name;
        EXPECT_EQ(measured.lines, rendered.lines) << c.name;
        if (c.maxWidth > 0) {
            EXPECT_GT(measured.lines, 1) << c.name;
        }
    }
}

}  // namespace
}  // namespace engine
