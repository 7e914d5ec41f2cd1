/*
 * Registers the warehouse's five panels, opens the main one and forwards redraws to the tabs. The
 * three list updates go through shownPanel, so one for a tab that is not on screen does nothing.
 * The resolve preview hangs on the host panel's parent, not on the host, so this view ends it
 * itself in finalize.
 */
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

#include "game/GameOf.h"
#include "modules/partsWarehouse/event/PartsWarehouseEvent.h"
#include "modules/partsWarehouse/panel/PWBatchSelectPanel.h"
#include "modules/partsWarehouse/panel/PWMaterialPanel.h"
#include "modules/partsWarehouse/panel/PWPartsPanel.h"
#include "modules/partsWarehouse/panel/PWPiecePanel.h"
#include "modules/partsWarehouse/panel/PartsWarehousePanel.h"

namespace game {

void PartsWarehouseView::registerPanels() {
    registerPanel<PartsWarehousePanel>();
    registerPanel<PWPartsPanel>();
    registerPanel<PWPiecePanel>();
    registerPanel<PWMaterialPanel>();
    registerPanel<PWBatchSelectPanel>();
}

void PartsWarehouseView::initView() { getPanel(PartsWarehousePanel::NAME)->show(); }

void PartsWarehouseView::finalize() {
    // Before the base teardown, because the preview was built on a node and a host panel of this
    // view.
    if (_preview) _preview->finalize();
    _preview = nullptr;
    BasicView::finalize();
}

void PartsWarehouseView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool /*refreshShown*/) {
    // True whatever the caller passed, so an opening redraws panels that are already shown.
    BasicView::onShowView(data, isInit, true);
}

framework::BasicPanel* PartsWarehouseView::shownPanel(const char* name) {
    if (!isPanelRegister(name) || !isPanelShown(name)) return nullptr;
    framework::BasicPanel* panel = getPanel(name);
    // A panel can count as shown and still be invisible; it gets no redraw then.
    return panel && panel->isVisible() ? panel : nullptr;
}

void PartsWarehouseView::updatePartsListView() {
    if (auto* tab = static_cast<PWPartsPanel*>(shownPanel(PWPartsPanel::NAME))) tab->updateListView();
}

void PartsWarehouseView::updatePieceListView() {
    if (auto* tab = static_cast<PWPiecePanel*>(shownPanel(PWPiecePanel::NAME))) tab->updateListView();
}

void PartsWarehouseView::updateMaterialListView() {
    if (auto* tab = static_cast<PWMaterialPanel*>(shownPanel(PWMaterialPanel::NAME))) tab->updateListView();
}

PWBatchSelectPanel* PartsWarehouseView::getBatchSelectPanel() {
    return static_cast<PWBatchSelectPanel*>(getPanel(PWBatchSelectPanel::NAME));
}

void PartsWarehouseView::showBatchSelect(int type) { getBatchSelectPanel()->show(engine::Value(type)); }

void PartsWarehouseView::showResolvePreview(framework::BasicPanel& host, const engine::Value& request) {
    Game* game = gameOf(getState());
    if (!game || !host.getParent()) return;
    // Overwriting _preview would only drop the reference, so the old preview's finalize is called
    // first.
    if (_preview) _preview->finalize();
    _preview = engine::make<component::UIResolvePreview>(game->uiServices(), host.getParent(), host, request);
}

void PartsWarehouseView::hideModuleHandler() {
    dispatchEvent(PartsWarehouseEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
