#pragma once
// The client's palette: colours by item quality, text colours for dark and
// light backgrounds, chat and state colours, tip sizes, and the conversions
// between colour texts ("#" and six hex digits) and colour records. The record
// and the text of a quality or step mostly agree; where the tables differ
// (orange, light step 4) each form keeps its own value.
#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace framework {

class ColorUtils {
public:
    static constexpr engine::Color3B wordWhiteColor{255, 255, 255};
    static constexpr engine::Color3B wordGreenColor{64, 226, 21};
    static constexpr engine::Color3B wordBlueColor{19, 177, 236};
    static constexpr engine::Color3B wordPurpleColor{255, 39, 252};
    static constexpr engine::Color3B wordOrangeColor{253, 235, 3};
    static constexpr engine::Color3B wordRedColor{253, 1, 1};
    static constexpr engine::Color3B wordGreyColor{129, 129, 129};
    static constexpr std::string_view wordWhiteColor16 = "#FFFFFF";
    static constexpr std::string_view wordGreenColor16 = "#40E215";
    static constexpr std::string_view wordBlueColor16 = "#13B1EC";
    static constexpr std::string_view wordPurpleColor16 = "#FF27FC";
    static constexpr std::string_view wordOrangeColor16 = "#EE8811";
    static constexpr std::string_view wordRedColor16 = "#FD0101";
    static constexpr std::string_view wordGreyColor16 = "#818181";

    static constexpr engine::Color3B wordColorDark01{238, 214, 170};
    static constexpr engine::Color3B wordColorDark02{255, 255, 255};
    static constexpr engine::Color3B wordColorDark03{37, 239, 60};
    static constexpr engine::Color3B wordColorDark04{255, 62, 62};
    static constexpr std::string_view wordColorDark1601 = "#eed6aa";
    static constexpr std::string_view wordColorDark1602 = "#FFFFFF";
    static constexpr std::string_view wordColorDark1603 = "#25ef3c";
    static constexpr std::string_view wordColorDark1604 = "#ff3e3e";
    static constexpr engine::Color3B wordColorLight01{255, 235, 125};
    static constexpr engine::Color3B wordColorLight02{238, 214, 170};
    static constexpr engine::Color3B wordColorLight03{70, 255, 61};
    static constexpr engine::Color3B wordColorLight04{255, 32, 32};
    static constexpr std::string_view wordColorLight1601 = "#ffeb7d";
    static constexpr std::string_view wordColorLight1602 = "#eed6aa";
    static constexpr std::string_view wordColorLight1603 = "#46ff3d";
    static constexpr std::string_view wordColorLight1604 = "#6f0b06";

    static constexpr engine::Color3B copyColor{190, 183, 142};
    static constexpr engine::Color3B typeColor{194, 102, 10};
    static constexpr engine::Color3B labelColor{86, 72, 37};
    static constexpr engine::Color3B forbidColor{120, 68, 13};
    static constexpr engine::Color3B riceColor{250, 253, 193};
    static constexpr engine::Color3B wordGrayColor{125, 125, 125};
    static constexpr engine::Color3B wordAddColor{255, 78, 0};
    static constexpr engine::Color3B wordColor01{84, 66, 42};

    static constexpr int tipSize14 = 14;
    static constexpr int tipSize16 = 16;
    static constexpr int tipSize18 = 18;
    static constexpr int tipSize20 = 20;
    static constexpr int tipSize22 = 22;
    static constexpr int tipSize24 = 24;
    static constexpr int tipSize30 = 30;

    // Quality 1 to 6: 白 绿 蓝 紫 橙 红; quality 7 has no name.
    static std::optional<std::string_view> nameString(int quality);

    // No quality: white; above 7: grey; 1 to 7 the table; anything else (0,
    // negatives) nothing.
    static std::optional<engine::Color3B> getColorByQuality(
        std::optional<int> quality = std::nullopt);
    static std::optional<std::string_view> getRichColorByQuality(
        std::optional<int> quality = std::nullopt);
    // 1 green, 2 orange, 4 yellow, anything else red.
    static engine::Color3B getColorByState(int state);
    // Channel types 1 to 5 take the quality colours 1 to 5; others white.
    static engine::Color3B getChatColorByType(int type);
    // Every "#" is dropped, then characters 1-2, 3-4 and 5-6 are r, g and b in
    // hex; what follows is ignored. A pair that is not hex reads as 0.
    static engine::Color3B color16ToC3b(std::string_view text);
    // Quality 3 "Item_blue", 4 "Item_purple", 5 "Item_orange"; others nothing.
    static std::optional<std::string_view> getFrameNameByQuality(int quality);
};

}  // namespace framework
