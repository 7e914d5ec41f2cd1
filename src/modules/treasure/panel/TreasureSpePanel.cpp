/*
 * Draws the special hunt's tab from a hunt-state record. The counts are redrawn for a record of
 * either kind, while the free mark changes only for type 2 or 3.
 */
#include "modules/treasure/panel/TreasureSpePanel.h"

#include "engine/ui/Button.h"

namespace game {

using engine::Value;

void TreasureSpePanel::onLotterRespHandle(const Value& record) {
    GC_PANEL_GUARD();
    onUpdateRoleInfoOpenFun();
    engine::Button* single = singleButton();
    engine::Widget* ten = tenButton();
    const int64_t type = record["type"].asInt();
    if (type == KIND || type == 3) {
        if (huntFreeTimes(record, KIND) <= 0) {
            if (type == 3) setSingleTitle(TEXT_HUNT);
            if (single) single->setProperty("isFree", Value(false));
        } else {
            if (single) single->setProperty("isFree", Value(true));
            // With the ten-fold button visible the title is left alone, though the button is still
            // marked free.
            if (ten && !ten->isVisible()) setSingleTitle(TEXT_FREE);
        }
    }
    if (_type == SINGLE && ten && ten->isVisible()) setSingleTitle(TEXT_HUNT);
}

}  // namespace game
