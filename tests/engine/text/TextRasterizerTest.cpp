// The rasterizer opens a font face once for all its sizes and outlines:
// texts laid out in any order of styles measure and draw exactly as they do
// in a rasterizer that only ever saw their own style.
#include "engine/text/TextRasterizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TextStyle styleOf(int size, int outline, float maxWidth = 0) {
    TextStyle style;
    style.size = size;
    style.outline = outline;
    style.maxWidth = maxWidth;
    style.shadow = outline > 0;
    return style;
}

TEST(TextRasterizerTest, StylesSharingAFaceMeasureAndDrawAsIfEachHadItsOwn) {
    const std::vector<TextStyle> styles = {
        styleOf(18, 0), styleOf(30, 2), styleOf(18, 3), styleOf(24, 0, 60), styleOf(30, 0),
    };
    // The second text brings glyphs no style has read yet, so the face is
    // resized between misses in both orders.
    const std::vector<std::string> texts = {"Ag 城池 12", "Wy 兵营 gold 9"};
    TextRasterizer shared;
    ASSERT_FALSE(shared.defaultFont().path.empty()) << "the default CJK font is not installed";
    std::vector<std::unique_ptr<TextRasterizer>> alone;
    for (std::size_t i = 0; i < styles.size(); ++i) alone.push_back(std::make_unique<TextRasterizer>());

    for (std::size_t round = 0; round < texts.size(); ++round)
        for (std::size_t n = 0; n < styles.size(); ++n) {
            const std::size_t i = round % 2 == 0 ? n : styles.size() - 1 - n;
            SCOPED_TRACE("style " + std::to_string(i) + ", text " + std::to_string(round));
            const TextMetrics measured = shared.measure(texts[round], styles[i]);
            const RenderedText drawn = shared.render(texts[round], styles[i]);
            const TextMetrics expectedSize = alone[i]->measure(texts[round], styles[i]);
            const RenderedText expected = alone[i]->render(texts[round], styles[i]);
            ASSERT_FALSE(expected.image.empty());
            EXPECT_EQ(measured.size.width, expectedSize.size.width);
            EXPECT_EQ(measured.size.height, expectedSize.size.height);
            EXPECT_EQ(measured.lines, expectedSize.lines);
            EXPECT_EQ(drawn.image.width, expected.image.width);
            EXPECT_EQ(drawn.image.height, expected.image.height);
            EXPECT_TRUE(drawn.image.rgba == expected.image.rgba);
        }
    EXPECT_EQ(shared.openFonts(), 1u);
}

// The summed coverage of an image's pixels.
long coverage(const Image& image) {
    long sum = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i];
    return sum;
}

TEST(TextRasterizerTest, AnOutlineRingsTheGlyphsOfTheFacePlainTextUses) {
    TextRasterizer text;
    const std::string sample = "Ag 城池";
    const RenderedText plain = text.render(sample, styleOf(24, 0));
    TextStyle ringOnly = styleOf(24, 3);
    ringOnly.shadow = false;
    ringOnly.color = {255, 255, 255, 0};  // the text layer draws nothing over its ring
    const RenderedText ring = text.render(sample, ringOnly);
    ASSERT_FALSE(plain.image.empty());
    ASSERT_FALSE(ring.image.empty());
    // A 3-pixel stroke along every contour covers far more than the glyphs themselves.
    EXPECT_GT(coverage(ring.image), 2 * coverage(plain.image));
    EXPECT_TRUE(text.render(sample, styleOf(24, 0)).image.rgba == plain.image.rgba);
}

}  // namespace
}  // namespace engine
