#pragma once
// Names of the twelve soldier quality types: five colours, the higher ones
// with up to two plus steps.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace framework {

class SoldierUtils {
public:
    struct Quality {
        int colorStep;  // 0 white .. 4 orange
        int plus;       // 0 to 2
        engine::Color3B color;
        std::string shortName;  // 白, 蓝+2
    };

    // "白色", "绿色+1", ...; nothing outside 1 to 12.
    static std::optional<std::string_view> getQualityNameByType(int type);
    // Outside 1 to 12: white with no plus.
    static Quality qualityChange(int type);
};

}  // namespace framework
