/*
 * Registers the soul panel under its type and fetches it again by NAME, so the static cast holds
 * only while that name maps to EquipSoulPanel.
 */
#include "modules/equipSoul/view/EquipSoulView.h"

#include "modules/equipSoul/event/EquipSoulEvent.h"
#include "modules/equipSoul/panel/EquipSoulPanel.h"

namespace game {

void EquipSoulView::registerPanels() { registerPanel<EquipSoulPanel>(); }

EquipSoulPanel* EquipSoulView::getEquipSoulPanel() {
    return static_cast<EquipSoulPanel*>(getPanel(EquipSoulPanel::NAME));
}

void EquipSoulView::hideModuleHandler() {
    dispatchEvent(EquipSoulEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
