/*
 * Hosts a UIBuilding widget and keeps it in step with the building the store currently views.
 * initPanel builds the widget, the show handler draws it and subscribes to record changes, and
 * each change draws title and content again; the hide handler ends the subscription. A
 * quick-finish request from the widget comes back through the host method and goes out for the
 * store's current building, not for one remembered here.
 */
#include "modules/mainScene/panel/BuildingUpPanel.h"

#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/mainScene/panel/CityPanelAccess.h"

namespace game {

using engine::Value;

BuildingUpPanel::BuildingUpPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), view.getLayer(std::string(ModuleLayer::UI_TOP_LAYER)),
                 false, "BuildingUpPanel") {}

void BuildingUpPanel::show(const Value& data, const std::string& prePanelName) {
    // Data that is not a function leaves an earlier, still unused callback in place.
    if (data.isFunction()) _closeCallback = data.asFunction();
    BasicPanel::show(data, prePanelName);
}

void BuildingUpPanel::initPanel() {
    BasicPanel::initPanel();
    if (engine::Node* main = getChildByName("mainPanel")) {
        // The widget is built on the panel root, so the layout's own main panel is hidden and
        // takes no touches.
        main->setVisible(false);
        if (auto* widget = dynamic_cast<engine::Widget*>(main)) widget->setTouchEnabled(false);
    }
    _uiBuilding = engine::make<UIBuilding>(getPanelRoot(), *this, *this, topAdaptivePanel());
    storeWidget("upBtn", _uiBuilding->getUpBtn());
    storeWidget("quickBtn", _uiBuilding->getQuickBtn());
    setBgType(ModulePanelBgType::BLACKFULL);
    setLocalZOrder(PanelLayer::UI_Z_ORDER_9);
}

void BuildingUpPanel::onShowHandler(const Value& data) {
    BasicPanel::onShowHandler(data);
    coverCity(getView(), true);
    renderBuilding();
    if (BuildingProxy* store = proxy<BuildingProxy>())
        store->registerCurBuilingInfoChangeEvent(take<&BuildingUpPanel::onUpdateBuildingInfo>());
}

void BuildingUpPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    renderBuilding();
}

void BuildingUpPanel::renderBuilding() {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store || !_uiBuilding) return;
    const Value record = store->getCurBuildingInfo();
    const ConfigRow row = store->getCurBuildingConfigInfo();
    _uiBuilding->updateInfo(row, record);
    const int type = record["buildingType"].asInt32();
    // The title text is chosen by type, so type 9 reads text 18109; the level comes from the
    // configuration row.
    setTitle(true, getTextWord(TITLE_TEXT_BASE + type), true,
             framework::formatPrintf("(Lv.%d)", {Value(row.getInt("lv"))}).value_or(""));
}

void BuildingUpPanel::onQuickReq(int64_t useType, int64_t /*cost*/, const Value& /*productionInfo*/,
                                 int64_t useNum) {
    GC_PANEL_GUARD();
    BuildingProxy* store = proxy<BuildingProxy>();
    if (!store) return;
    const Value current = store->getCurBuildingInfo();
    Value request = Value::map({{"buildingType", current["buildingType"]},
                                {"index", current["index"]},
                                {"useType", useType}});
    // A gold finish ends the whole wait: no count goes with it.
    if (useType != 1) request.set("useNum", useNum);
    store->onTriggerNet280004Req(request);
}

void BuildingUpPanel::onDemolitHandler() {
    GC_PANEL_GUARD();
    hide();
}

void BuildingUpPanel::update(int /*ms*/) {
    // No widget exists before initPanel or after finalize.
    if (_uiBuilding) _uiBuilding->update();
}

void BuildingUpPanel::onClosePanelHandler() {
    BasicPanel::onClosePanelHandler();
    hide();
    // The member is emptied before the call, so a callback that shows this panel again with a new
    // callback does not lose it.
    engine::Callback then = std::move(_closeCallback);
    _closeCallback = engine::Callback();
    if (then) then();
}

void BuildingUpPanel::onHideHandler() {
    BasicPanel::onHideHandler();
    // Ends what onShowHandler registered, so that record changes stop redrawing a hidden panel.
    if (BuildingProxy* store = proxy<BuildingProxy>()) store->clearEvent();
    coverCity(getView(), false);
}

void BuildingUpPanel::finalize() {
    if (_uiBuilding) _uiBuilding->finalize();
    _uiBuilding = nullptr;
    BasicPanel::finalize();
}

}  // namespace game
