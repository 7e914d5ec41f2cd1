/*
 * Checks the colour, frame and name lookups of ColorUtils and its reading of hexadecimal colour
 * text. Lookups with no entry are expected to give nullopt, while a quality that is absent or
 * above the named range still gets a colour, so the tests keep these cases apart.
 */
#include "framework/utils/ColorUtils.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Color3B;
using framework::ColorUtils;

TEST(ColorUtils, PicksQualityColoursWithWhiteForNoneAndGreyAbove) {
    // An absent quality means none was passed in, but an absent color or text means that no result
    // is expected, as for 0 and -1.
    struct Case {
        std::optional<int> quality;
        std::optional<Color3B> color;
        std::optional<std::string_view> text;
    };
    const Case cases[] = {
        {std::nullopt, Color3B{255, 255, 255}, "#FFFFFF"},
        {1, Color3B{255, 255, 255}, "#FFFFFF"},
        {2, Color3B{64, 226, 21}, "#40E215"},
        {5, Color3B{253, 235, 3}, "#EE8811"},  // the record and the text differ for orange
        {6, Color3B{253, 1, 1}, "#FD0101"},
        {7, Color3B{129, 129, 129}, "#818181"},
        {8, Color3B{129, 129, 129}, "#818181"},
        {12, Color3B{129, 129, 129}, "#818181"},
        {0, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The -99 only labels the case without a quality in the failure output.
        EXPECT_EQ(ColorUtils::getColorByQuality(c.quality), c.color) << c.quality.value_or(-99);
        EXPECT_EQ(ColorUtils::getRichColorByQuality(c.quality), c.text) << c.quality.value_or(-99);
    }
}

TEST(ColorUtils, StateChatAndFrameLookups) {
    EXPECT_EQ(ColorUtils::getColorByState(1), (Color3B{37, 239, 60}));
    EXPECT_EQ(ColorUtils::getColorByState(2), (Color3B{255, 189, 48}));
    EXPECT_EQ(ColorUtils::getColorByState(3), (Color3B{243, 14, 14}));
    EXPECT_EQ(ColorUtils::getColorByState(4), (Color3B{255, 236, 23}));
    EXPECT_EQ(ColorUtils::getChatColorByType(5), (Color3B{253, 235, 3}));
    EXPECT_EQ(ColorUtils::getChatColorByType(9), (Color3B{255, 255, 255}));
    EXPECT_EQ(ColorUtils::getFrameNameByQuality(4), "Item_purple");
    EXPECT_EQ(ColorUtils::getFrameNameByQuality(2), std::nullopt);
    EXPECT_EQ(ColorUtils::nameString(6), "红");
    EXPECT_EQ(ColorUtils::nameString(7), std::nullopt);
}

TEST(ColorUtils, ReadsColourTexts) {
    struct Case {
        const char* text;
        Color3B color;
    };
    // Each # is dropped wherever it stands, so "##6f#0b06" reads as 6f0b06. Digits past the sixth
    // are ignored, missing pairs count as 0, as "#12" gives red 18 alone, and a pair that is not
    // hexadecimal also gives 0.
    const Case cases[] = {
        {"#25ef3c", {37, 239, 60}}, {"25ef3c", {37, 239, 60}},   {"#FFEB9B17", {255, 235, 155}},
        {"#ff1212", {255, 18, 18}}, {"##6f#0b06", {111, 11, 6}}, {"#12", {18, 0, 0}},
        {"#zz0000", {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorUtils::color16ToC3b(c.text), c.color) << c.text;
    EXPECT_EQ(ColorUtils::color16ToC3b(ColorUtils::wordColorLight1604), (Color3B{111, 11, 6}));
    EXPECT_NE(ColorUtils::wordColorLight04, (Color3B{111, 11, 6}));
}

}  // namespace
