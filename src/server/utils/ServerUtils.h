#pragma once
// Reading the design cells the building rules share, and the one duration
// rule they all use.
#include <cstdint>
#include <string_view>

#include "engine/core/Value.h"
#include "game/manager/ConfigTable.h"

namespace server::ServerUtils {

// The cell's JSON list; a cell that is not one (absent, a number, text that
// is not a list) reads as an empty list, with one ERROR line naming it.
engine::Value jsonList(const game::ConfigRow& row, std::string_view column);

// The first number found in a value, depth first ([[5]] gives 5); 0 when none.
int64_t firstNumber(const engine::Value& value);

// An item cost entry as {item, count}: two numbers are [item, count], three
// are [category, item, count].
struct ItemNeed {
    int item = 0;
    int64_t count = 0;
};
ItemNeed itemNeed(const engine::Value& entry);

// ⌈seconds ÷ (1 + bonus ÷ 100)⌉, in whole numbers so that 360 s at 20 % is 300 s.
int64_t reducedTime(int64_t seconds, int64_t bonusPercent);

}  // namespace server::ServerUtils
