/*
 * Lets the base class handle a show first and then fetches the panel by its name and shows it,
 * which relies on registerPanels having registered it. A close goes out as HIDE_SELF_EVENT with an
 * empty map.
 */
#include "modules/equipImg/view/EquipImgView.h"

#include "modules/equipImg/event/EquipImgEvent.h"
#include "modules/equipImg/panel/EquipImgPanel.h"

namespace game {

void EquipImgView::registerPanels() { registerPanel<EquipImgPanel>(); }

EquipImgPanel* EquipImgView::getEquipImgPanel() {
    return static_cast<EquipImgPanel*>(getPanel(EquipImgPanel::NAME));
}

void EquipImgView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getEquipImgPanel()->show();
}

void EquipImgView::hideModuleHandler() { dispatchEvent(EquipImgEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
