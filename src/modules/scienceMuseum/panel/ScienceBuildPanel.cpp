/*
 * Wraps one building widget that draws and drives the upgrade of the building currently viewed in
 * the building proxy. The widget is made in initPanel, refreshed on show and on building updates,
 * ticked by update, and released in finalize. Its speed-up choices come back through onQuickReq,
 * which turns them into a request.
 */
#include "modules/scienceMuseum/panel/ScienceBuildPanel.h"

#include "engine/ui/Widget.h"
#include "framework/module/BasicView.h"
#include "game/proxy/BuildingProxy.h"

namespace game {

void ScienceBuildPanel::finalize() {
    // The widget is finalized and dropped before the base panel is torn down, since it was built
    // on this panel's root.
    if (_building) _building->finalize();
    _building = nullptr;
    BasicPanel::finalize();
}

void ScienceBuildPanel::initPanel() {
    BasicPanel::initPanel();
    if (auto* main = child<engine::Widget>("mainPanel")) {
        main->setVisible(false);
        main->setTouchEnabled(false);
    }
    _building = engine::make<UIBuilding>(getPanelRoot(), *this, *this, getTabsPanel());
}

UIBuilding* ScienceBuildPanel::getBuilding() {
    GC_PANEL_GUARD(nullptr);
    return _building.get();
}

void ScienceBuildPanel::onShowHandler(const engine::Value& /*data*/) { onUpdateBuildingInfo(); }

void ScienceBuildPanel::update(int /*ms*/) {
    if (_building) _building->update();
}

void ScienceBuildPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    // The background belongs to the frame panel both tabs share, so this tab sets its own each
    // time; the research tab switches it to NONE.
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::BLACKFULL);
    auto* buildings = proxy<BuildingProxy>();
    if (!_building || !buildings) return;
    _building->adjustView(getTabsPanel());
    _building->updateInfo(buildings->getCurBuildingConfigInfo(), buildings->getCurBuildingInfo());
}

void ScienceBuildPanel::onQuickReq(int64_t useType, int64_t /*cost*/,
                                   const engine::Value& /*productionInfo*/, int64_t useNum) {
    GC_PANEL_GUARD();
    auto* buildings = proxy<BuildingProxy>();
    if (!buildings) return;
    const engine::Value record = buildings->getCurBuildingInfo();
    engine::Value request = engine::Value::map({{"buildingType", record["buildingType"]},
                                                {"index", record["index"]},
                                                {"useType", useType}});
    // Paying with gold sends no useNum; every other use type sends the amount.
    if (useType != GOLD) request.set("useNum", useNum);
    buildings->onTriggerNet280004Req(request);
}

}  // namespace game
