#pragma once
// The place mark of a row in the legion's ranked lists: places 1, 2 and 3
// show their medal ("rankImg") instead of the number ("rankTxt") and colour
// the name ("nameTxt") orange, purple and blue; other names keep the light
// list colour.
#include <cstdint>

#include "component/UiServices.h"
#include "engine/ui/Widget.h"

namespace game {

void markLegionPlace(component::UiServices& ui, engine::Widget* row, int64_t place);

}  // namespace game
