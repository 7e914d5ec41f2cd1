/*
 * Builds the screen's two panels and relays the module's calls to the page. Both panels are
 * registered before initView shows them by name, the frame first. The relays go through
 * shownMainPanel and do nothing while it returns null; a close goes the other way, as an event
 * dispatched by this view.
 */
#include "modules/parts/view/PartsView.h"

#include "modules/parts/event/PartsEvent.h"
#include "modules/parts/panel/PartsMainPanel.h"
#include "modules/parts/panel/PartsPanel.h"

namespace game {

void PartsView::registerPanels() {
    registerPanel<PartsPanel>();
    registerPanel<PartsMainPanel>();
}

void PartsView::initView() {
    getPanel(PartsPanel::NAME)->show();
    getPanel(PartsMainPanel::NAME)->show();
}

void PartsView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool /*refreshShown*/) {
    BasicView::onShowView(data, isInit, true);
}

PartsMainPanel* PartsView::getMainPanel() {
    return static_cast<PartsMainPanel*>(getPanel(PartsMainPanel::NAME));
}

PartsMainPanel* PartsView::shownMainPanel() {
    // Both checks run before the page is looked up, and a page that counts as shown must also be
    // visible.
    if (!isPanelRegister(PartsMainPanel::NAME) || !isPanelShown(PartsMainPanel::NAME)) return nullptr;
    PartsMainPanel* main = getMainPanel();
    return main && main->isVisible() ? main : nullptr;
}

void PartsView::hideModuleHandler() { dispatchEvent(PartsEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void PartsView::detachSwipe() {
    if (PartsMainPanel* main = shownMainPanel()) main->removeSwipe();
}

void PartsView::onEquipParts() {
    if (PartsMainPanel* main = shownMainPanel()) main->onEquipParts();
}

void PartsView::onWarehouseNum() {
    if (PartsMainPanel* main = shownMainPanel()) main->updateWarehouseNum();
}

void PartsView::onPartsEnable() {
    if (PartsMainPanel* main = shownMainPanel()) main->showEnableEquipPart();
}

}  // namespace game
