/*
 * Closing this panel hides the whole generals screen through its view.
 */
#include "modules/equip/panel/EquipPanel.h"

#include "modules/equip/view/EquipView.h"

namespace game {

void EquipPanel::onClosePanelHandler() { static_cast<EquipView&>(getView()).hideModuleHandler(); }

}  // namespace game
