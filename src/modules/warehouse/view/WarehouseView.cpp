/*
 * Relays between the warehouse module and its single panel: refreshes go down as direct calls,
 * while hiding and item requests go up as events.
 */
#include "modules/warehouse/view/WarehouseView.h"

#include "modules/warehouse/event/WarehouseEvent.h"
#include "modules/warehouse/panel/WarehousePanel.h"

namespace game {

void WarehouseView::registerPanels() { registerPanel<WarehousePanel>(); }

void WarehouseView::initView() { getWarehousePanel()->show(); }

WarehousePanel* WarehouseView::getWarehousePanel() {
    return static_cast<WarehousePanel*>(getPanel(WarehousePanel::NAME));
}

void WarehouseView::hideModuleHandler() {
    dispatchEvent(WarehouseEvent::HIDE_SELF_EVENT, engine::Value::map());
}

void WarehouseView::onWarehouseListInfo() { getWarehousePanel()->onWarehouseListInfo(); }

void WarehouseView::onItemReq(const engine::Value& request) {
    dispatchEvent(WarehouseEvent::Item_Use_Req, request);
}

// A hidden panel can skip the update because it re-reads its values on its next show.
void WarehouseView::onItemBufferUpdate() {
    WarehousePanel* panel = getWarehousePanel();
    if (panel->isVisible()) panel->onItemBufferUpdate();
}

}  // namespace game
