/*
 * Maps an attribute id to its equipment column through a fixed six-entry table.
 */
#include "game/const/SoliderPowerDefine.h"

#include <array>
#include <utility>

namespace game::SoliderPowerDefine {

std::optional<std::string_view> equipAttribute(int attributeId) {
    static constexpr std::array<std::pair<int, std::string_view>, 6> COLUMNS = {{
        {12, "atkRate"},
        {4, "hitRate"},
        {6, "critRate"},
        {11, "hpRate"},
        {5, "dodgeRate"},
        {7, "defRate"},
    }};
    // A linear scan needs no particular order; id 12 gives "atkRate", id 8 gives nothing.
    for (const auto& [id, column] : COLUMNS) {
        if (id == attributeId) return column;
    }
    return std::nullopt;
}

}  // namespace game::SoliderPowerDefine
