// Labels drawn by the software renderer: Latin and Chinese text, wrapping,
// alignment, shadow and outline, the font registry and missing fonts.
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/draw/LayerColor.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;

// Pixels of the frame inside (x0, y0)-(x1, y1) that satisfy `match`.
int countPixels(const Image& frame, int x0, int y0, int x1, int y1,
                const std::function<bool(const std::uint8_t*)>& match) {
    // The rectangle is half open and clamped to the frame, so a box that reaches past an edge is
    // cut rather than read out of range. The bool from `match` is added as 0 or 1.
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(frame.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(frame.width, x1); ++x)
            n += match(frame.pixel(x, y));
    return n;
}
// The three colour tests leave gaps between them on purpose of the thresholds: pure red (255, 0,
// 0) is reddish only, while a half-blended edge of red on white, about (255, 128, 128), matches
// none and is not counted.
bool bright(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }
bool reddish(const std::uint8_t* p) { return p[0] > 150 && p[1] < 80 && p[2] < 80; }
bool dark(const std::uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; }

class LabelTest : public ::testing::Test {
protected:
    // A label centred at (320, 480); returns the frame.
    Image show(const RefPtr<Label>& label, const std::string& name) {
        // The label stays in the scene after this call, so a test can change it and call r.render
        // again without adding it a second time.
        label->setPosition(320, 480);
        r.scene->addChild(label);
        return r.render(name);
    }
    // The label's box in window pixels (the design and window coincide at 640 x 960).
    void box(const Label& l, int& x0, int& y0, int& x1, int& y1) {
        // Worked out from the label's present size, so it has to be called again after an effect
        // changes that size. The casts cut fractions off: a width of 101 gives 269 to 370.
        const Size& s = l.getContentSize();
        x0 = static_cast<int>(320 - s.width / 2);
        x1 = static_cast<int>(320 + s.width / 2);
        y0 = static_cast<int>(480 - s.height / 2);
        y1 = static_cast<int>(480 + s.height / 2);
    }

    HeadlessRender r;
};

TEST_F(LabelTest, DrawsLatinAndChineseTextInsideItsMeasuredSize) {
    for (const char* text : {"Hello, world", "你好，世界"}) {
        // Each text gets its own renderer, since a label left in a shared scene would be counted
        // in the next text's frame.
        HeadlessRender fresh;
        auto label = Label::create(text, "", 40);
        const Size& size = label->getContentSize();
        EXPECT_GT(size.width, 120) << text;
        EXPECT_GT(size.height, 35) << text;
        EXPECT_LT(size.height, 70) << text;
        label->setPosition(320, 480);
        fresh.scene->addChild(label);
        Image frame = fresh.render(std::string("label-") + (text[0] == 'H' ? "latin" : "chinese"));
        int x0 = static_cast<int>(320 - size.width / 2),
            x1 = static_cast<int>(320 + size.width / 2);
        int y0 = static_cast<int>(480 - size.height / 2),
            y1 = static_cast<int>(480 + size.height / 2);
        EXPECT_GT(countPixels(frame, x0, y0, x1, y1, bright), 200) << text;
        // The bands above and below the box are scanned over the full frame width. The 2-pixel
        // margin leaves room for the fractions cut off y0 and y1.
        EXPECT_EQ(countPixels(frame, 0, 0, 640, y0 - 2, bright), 0) << text;
        EXPECT_EQ(countPixels(frame, 0, y1 + 2, 640, 960, bright), 0) << text;
    }
}

TEST_F(LabelTest, WrapsWithinTheWidthAtSpacesAndBetweenChineseCharacters) {
    struct Case {
        const char* text;
        double width;
        int minLines;
    };
    for (Case c :
         {Case{"one two three four five six", 150, 3}, Case{"一二三四五六七八九十", 100, 3},
          Case{"mixed 中文和English words", 120, 2}}) {
        auto label = Label::create(c.text, "", 30);
        // Counted before a width is set: the text has no line break of its own, so the further
        // lines counted below come from wrapping alone.
        int single = label->getStringNumLines();
        label->setMaxLineWidth(c.width);
        EXPECT_EQ(single, 1) << c.text;
        EXPECT_GE(label->getStringNumLines(), c.minLines) << c.text;
        // One unit of slack, so a measured width of 151 still passes for a limit of 150.
        EXPECT_LE(label->getContentSize().width, c.width + 1) << c.text;
    }
    auto paragraphs = Label::create("first\nsecond", "", 30);
    EXPECT_EQ(paragraphs->getStringNumLines(), 2);
}

TEST_F(LabelTest, AlignsInsideItsDimensions) {
    auto right =
        Label::create("right", "", 30, Size(400, 200), TextHAlign::Right, TextVAlign::Bottom);
    // With dimensions given, the content size is that box and not the extent of the text in it.
    EXPECT_EQ(right->getContentSize(), Size(400, 200));
    Image frame = show(right, "label-align-right-bottom");
    // The box spans x 120..520 and y 380..580 in the window.
    EXPECT_EQ(countPixels(frame, 120, 380, 320, 580, bright), 0);
    // Window rows run downwards, so the bottom-right corner is x 420..520, y 520..580. The checks
    // around this one require the left half and the upper half of the box to be empty.
    EXPECT_GT(countPixels(frame, 420, 520, 520, 580, bright), 50);
    EXPECT_EQ(countPixels(frame, 120, 380, 520, 480, bright), 0);
}

TEST_F(LabelTest, ShadowAndOutlineAddTheirColours) {
    // The white layer goes in first and lies behind the label. Without it the black background
    // would itself count as dark and hide whether a shadow or outline was drawn.
    r.scene->addChild(LayerColor::create({255, 255, 255, 255}));
    auto plain = Label::create("Shadow", "", 40);
    plain->setTextColor({255, 0, 0, 255});
    // A copy, not a reference, so it keeps the width from before the shadow is enabled.
    Size before = plain->getContentSize();
    plain->enableShadow({0, 0, 0, 255}, Size(4, -4));
    EXPECT_GT(plain->getContentSize().width, before.width);
    Image frame = show(plain, "label-shadow");
    int x0, y0, x1, y1;
    box(*plain, x0, y0, x1, y1);
    EXPECT_GT(countPixels(frame, x0, y0, x1, y1, dark), 50);
    EXPECT_GT(countPixels(frame, x0, y0, x1, y1, reddish), 50);

    // The shadow has to go before the outline is tested, or its dark pixels would be counted as
    // the outline's.
    plain->disableEffect();
    plain->enableOutline({0, 0, 0, 255}, 3);
    frame = r.render("label-outline");
    box(*plain, x0, y0, x1, y1);
    EXPECT_GT(countPixels(frame, x0, y0, x1, y1, dark), 100);
    // The counter-check: with both effects off no dark pixel is left in the box, so those counted
    // before came from the effects.
    plain->disableEffect();
    frame = r.render("label-plain");
    box(*plain, x0, y0, x1, y1);
    EXPECT_EQ(countPixels(frame, x0, y0, x1, y1, dark), 0);
}

TEST_F(LabelTest, OpensEachFontFaceOnceWhateverItsSizesAndOutlines) {
    TextRasterizer& text = r.graphics.text();
    auto a = Label::create("a", "", 21);
    const std::size_t opened = text.openFonts();  // the default face, open from here on
    ASSERT_GE(opened, 1u);
    // A new outline, a new size and an outline added to an existing label must each reuse the open
    // face, so the count stays at the baseline taken after the first label.
    auto b = Label::create("b", "", 21);
    b->enableOutline({0, 0, 0, 255}, 2);
    auto c = Label::create("c", "", 22);
    a->enableOutline({255, 0, 0, 255}, 3);
    EXPECT_EQ(text.openFonts(), opened);
    // Another face of the same file is a font of its own.
    text.registerFont("second face", FontFile{text.defaultFont().path, 1});
    auto d = Label::create("d", "second face", 21);
    // Same path but face index 1 instead of the default's, so exactly one more font is opened.
    EXPECT_EQ(text.openFonts(), opened + 1);
}

TEST_F(LabelTest, RegisteredNamesResolveAndUnknownFontsFallBackWithOneLine) {
    TextRasterizer& text = r.graphics.text();
    ASSERT_FALSE(text.defaultFont().path.empty()) << "the default CJK font is not installed";
    text.registerFont("title", text.defaultFont());
    // Capturing starts after the registration, so only lines written while labels are made are
    // seen.
    testsupport::LogCapture log;
    auto named = Label::create("名字", "title", 30);
    EXPECT_TRUE(log.empty());
    auto missing = Label::create("fallback", "No Such Font Family", 30);
    auto again = Label::create("fallback", "No Such Font Family", 30);
    // Two labels ask for the same unknown name, yet one line is logged: the report is per name,
    // not per label. Both fall back to a usable font, as the width check shows for the first.
    EXPECT_EQ(log.count("No Such Font Family"), 1u);
    EXPECT_GT(missing->getContentSize().width, 0);
    auto file = Label::create("x", "/nonexistent/font.ttf", 30);
    EXPECT_EQ(log.count("/nonexistent/font.ttf"), 1u);
    EXPECT_GT(file->getContentSize().width, 0);
}

// A text whose image would pass the decoded-image caps is refused with one
// line, draws nothing, stays drawable, and renders again once it fits.
TEST_F(LabelTest, DrawableAfterFailedRender) {
    // `spoil` makes a label that fits too large in one particular way.
    struct Case {
        const char* name;
        std::function<void(Label&)> spoil;
    };
    // The rows reach the limits by different routes: a long side, a large area with more moderate
    // sides (4097 x 4097 is 16,785,409 pixels), an effect, the font size, and the string itself.
    const Case cases[] = {
        {"area 1e5 x 1e5", [](Label& l) { l.setDimensions(1e5, 1e5); }},
        {"area 9000 wide", [](Label& l) { l.setDimensions(9000, 100); }},
        {"area 4097 x 4097", [](Label& l) { l.setDimensions(4097, 4097); }},
        {"outline 2147483647", [](Label& l) { l.enableOutline({0, 0, 0, 255}, 2147483647); }},
        {"shadow 1e10", [](Label& l) { l.enableShadow({0, 0, 0, 255}, Size(1e10, -1e10)); }},
        {"font size 1e6", [](Label& l) { l.setFontSize(1000000); }},
        {"line 9000 wide", [](Label& l) { l.setString(std::string(1500, 'W')); }},
    };
    for (const Case& c : cases) {
                auto label = Label::create("Fits", "", 24);
        label->setPosition(320, 480);
        r.scene->addChild(label);
        // Placed before `spoil`, so the line is counted whether it is logged while measuring or
        // while drawing.
        testsupport::LogCapture log;
        c.spoil(*label);
        EXPECT_EQ(label->getContentSize(), Size()) << c.name;
        Image frame = r.render("label-refused");
        // A second render of the unchanged label must not log again; the count below is one for
        // both frames together.
        r.render("label-refused");
        EXPECT_EQ(log.count("passes the image caps"), 1u) << c.name;
        EXPECT_EQ(countPixels(frame, 0, 0, 640, 960, bright), 0) << c.name;

        // Each setting that a row may have changed is put back, because the loop does not know
        // which one it was.
        label->setString("Fits");
        label->setFontSize(24);
        label->disableEffect();
        label->setDimensions(0, 0);
        label->setMaxLineWidth(0);
        frame = r.render("label-refused-then-fits");
        EXPECT_GT(countPixels(frame, 0, 0, 640, 960, bright), 20) << c.name;
        // Otherwise this label's restored text would be counted as bright pixels in the next row's
        // refused frame.
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
