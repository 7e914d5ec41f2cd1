/*
 * Looks up soldier qualities in fixed tables. A type from 1 to 12 selects a row of TYPES, whose
 * colorStep then indexes both STEP_COLORS and STEP_NAMES, so the three tables must stay in step.
 */
#include "framework/utils/SoldierUtils.h"

#include <array>

namespace framework {

namespace {

struct TypeRow {
    std::string_view name;
    int colorStep;
    int plus;
};

// Row order is the type number less one; inserting a row shifts every later type.
constexpr std::array<TypeRow, 12> TYPES = {{
    {"白色", 0, 0},
    {"绿色", 1, 0},
    {"绿色+1", 1, 1},
    {"蓝色", 2, 0},
    {"蓝色+1", 2, 1},
    {"蓝色+2", 2, 2},
    {"紫色", 3, 0},
    {"紫色+1", 3, 1},
    {"紫色+2", 3, 2},
    {"橙色", 4, 0},
    {"橙色+1", 4, 1},
    {"橙色+2", 4, 2},
}};

constexpr std::array<engine::Color3B, 5> STEP_COLORS = {{
    {225, 225, 225},
    {17, 238, 102},
    {17, 156, 238},
    {238, 17, 132},
    {238, 225, 17},
}};

constexpr std::array<std::string_view, 5> STEP_NAMES = {"白", "绿", "蓝", "紫", "橙"};

}  // namespace

std::optional<std::string_view> SoldierUtils::getQualityNameByType(int type) {
    if (type < 1 || type > 12) return std::nullopt;
    return TYPES[static_cast<std::size_t>(type - 1)].name;
}

SoldierUtils::Quality SoldierUtils::qualityChange(int type) {
    // Type 6 reads row 5, step 2 with plus 2, and gives the short name "蓝+2".
    TypeRow row = type >= 1 && type <= 12 ? TYPES[static_cast<std::size_t>(type - 1)] : TYPES[0];
    std::size_t step = static_cast<std::size_t>(row.colorStep);
    std::string shortName(STEP_NAMES[step]);
    if (row.plus != 0) shortName += "+" + std::to_string(row.plus);
    return {row.colorStep, row.plus, STEP_COLORS[step], shortName};
}

}  // namespace framework
