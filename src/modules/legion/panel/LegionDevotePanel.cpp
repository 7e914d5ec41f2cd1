/*
 * Writes the total and this week's contribution into each member row that renderMember is given.
 */
#include "modules/legion/panel/LegionDevotePanel.h"

#include <string>

namespace game {

void LegionDevotePanel::renderMember(component::UiServices& /*ui*/, engine::Widget* row, const engine::Value& record) {
    GC_PANEL_GUARD();
    setText(row, "devoteTxt", std::to_string(record["devote"].asInt()));
    setText(row, "weekTxt", std::to_string(record["devotoWeek"].asInt()));
}

}  // namespace game
