/*
 * Answers palette questions from three constant tables and converts colour texts into records. A
 * quality first goes through qualitySlot, which settles missing and out-of-range values, and the
 * slot then indexes the record table or the text table, so both lookups accept the same qualities.
 * Chat types and names do their own range checks.
 */
#include "framework/utils/ColorUtils.h"

#include <array>
#include <string>

namespace framework {

namespace {

// Ordered by quality from 1; the last slot, grey, also serves every quality above 7.
constexpr std::array<engine::Color3B, 7> QUALITY_COLORS = {
    ColorUtils::wordWhiteColor,  ColorUtils::wordGreenColor,  ColorUtils::wordBlueColor,
    ColorUtils::wordPurpleColor, ColorUtils::wordOrangeColor, ColorUtils::wordRedColor,
    ColorUtils::wordGreyColor,
};

constexpr std::array<std::string_view, 7> QUALITY_TEXTS = {
    ColorUtils::wordWhiteColor16,  ColorUtils::wordGreenColor16,  ColorUtils::wordBlueColor16,
    ColorUtils::wordPurpleColor16, ColorUtils::wordOrangeColor16, ColorUtils::wordRedColor16,
    ColorUtils::wordGreyColor16,
};

// One entry shorter than the colour tables, so nameString checks for 1 to 6 itself instead of
// using qualitySlot, whose slot 6 would lie past the end.
constexpr std::array<std::string_view, 6> QUALITY_NAMES = {"白", "绿", "蓝", "紫", "橙", "红"};

// 0-based slot of a quality, or nothing for 0, negatives; above 7 is grey.
std::optional<std::size_t> qualitySlot(std::optional<int> quality) {
    // This is an optional holding slot 0, not an empty one.
    if (!quality) return 0;
    if (*quality > 7) return 6;
    if (*quality < 1) return std::nullopt;
    return static_cast<std::size_t>(*quality - 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Both digits must be present and valid, or the whole pair is 0: "E2" gives 14 * 16 + 2 = 226.
uint8_t hexPair(const std::string& digits, std::size_t at) {
    if (at + 1 >= digits.size()) return 0;
    int hi = hexDigit(digits[at]);
    int lo = hexDigit(digits[at + 1]);
    if (hi < 0 || lo < 0) return 0;
    return static_cast<uint8_t>(hi * 16 + lo);
}

}  // namespace

std::optional<std::string_view> ColorUtils::nameString(int quality) {
    if (quality < 1 || quality > 6) return std::nullopt;
    return QUALITY_NAMES[static_cast<std::size_t>(quality - 1)];
}

std::optional<engine::Color3B> ColorUtils::getColorByQuality(std::optional<int> quality) {
    auto slot = qualitySlot(quality);
    if (!slot) return std::nullopt;
    return QUALITY_COLORS[*slot];
}

std::optional<std::string_view> ColorUtils::getRichColorByQuality(std::optional<int> quality) {
    auto slot = qualitySlot(quality);
    if (!slot) return std::nullopt;
    return QUALITY_TEXTS[*slot];
}

engine::Color3B ColorUtils::getColorByState(int state) {
    switch (state) {
        case 1: return {37, 239, 60};
        case 2: return {255, 189, 48};
        case 4: return {255, 236, 23};
        default: return {243, 14, 14};
    }
}

engine::Color3B ColorUtils::getChatColorByType(int type) {
    if (type < 1 || type > 5) return QUALITY_COLORS[0];
    return QUALITY_COLORS[static_cast<std::size_t>(type - 1)];
}

// A short text leaves its later channels at 0: "#FFF" gives 255, 0, 0.
engine::Color3B ColorUtils::color16ToC3b(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != '#') digits += c;
    }
    return {hexPair(digits, 0), hexPair(digits, 2), hexPair(digits, 4)};
}

std::optional<std::string_view> ColorUtils::getFrameNameByQuality(int quality) {
    switch (quality) {
        case 3: return "Item_blue";
        case 4: return "Item_purple";
        case 5: return "Item_orange";
        default: return std::nullopt;
    }
}

}  // namespace framework
