/*
 * Hosts a UIBuilding widget in a tab and feeds it from the store's current building. The widget is
 * created in initPanel, filled whenever the tab is shown or the building changes, ticked through
 * update and released in finalize. The building must therefore be chosen in the store before the
 * tab is shown.
 */
#include "modules/mainScene/view/BuildingUpgradeTab.h"

#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"
#include "game/proxy/BuildingProxy.h"

namespace game {

// The widget is finalized before the base panel, and the pointer is cleared so that a later update
// finds null and does nothing.
void BuildingUpgradeTab::finalize() {
    if (_building) _building->finalize();
    _building = nullptr;
    BasicPanel::finalize();
}

void BuildingUpgradeTab::initPanel() {
    BasicPanel::initPanel();
    // The tab's own main panel is hidden and made untouchable, so it neither covers the widget
    // built on the panel root nor takes its taps.
    if (auto* main = child<engine::Widget>("mainPanel")) {
        main->setVisible(false);
        main->setTouchEnabled(false);
    }
    _building = engine::make<UIBuilding>(getPanelRoot(), *this, *this, getTabsPanel());
    // The tutorial presses the widget's buttons as this tab's own.
    if (component::UISkin* skin = _building->getSkin()) {
        storeWidget("upBtn", skin->getChildByName("mainPanelN/upBtn"));
        storeWidget("quickBtn", skin->getChildByName("mainPanelN/quickBtn"));
    }
}

UIBuilding* BuildingUpgradeTab::getBuilding() {
    GC_PANEL_GUARD(nullptr);
    return _building.get();
}

void BuildingUpgradeTab::onShowHandler(const engine::Value& /*data*/) { onUpdateBuildingInfo(); }

void BuildingUpgradeTab::update(int /*ms*/) {
    if (_building) _building->update();
}

void BuildingUpgradeTab::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::BLACKFULL);
    auto* buildings = proxy<BuildingProxy>();
    if (!_building || !buildings) return;
    _building->adjustView(getTabsPanel());
    _building->updateInfo(buildings->getCurBuildingConfigInfo(), buildings->getCurBuildingInfo());
}

// The cost and production info are ignored. The building is read from the store when the request
// is made, so it applies to whichever one is current then.
void BuildingUpgradeTab::onQuickReq(int64_t useType, int64_t /*cost*/,
                                   const engine::Value& /*productionInfo*/, int64_t useNum) {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    const engine::Value record = buildings->getCurBuildingInfo();
    engine::Value request = engine::Value::map({{"buildingType", record["buildingType"]},
                                                {"index", record["index"]},
                                                {"useType", useType}});
    // The amount is sent for any use type except GOLD.
    if (useType != GOLD) request.set("useNum", useNum);
    buildings->onTriggerNet280004Req(request);
}

}  // namespace game
