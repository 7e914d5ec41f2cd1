/*
 * Holds the city's panels and passes module events to the city panel. Visibility drives the flow:
 * showFullScreenPanel() hides the city panel, and while it is hidden updateBuildingInfo() queues
 * changes instead of drawing them. The queue is read and emptied from outside through the header's
 * accessors.
 */
#include "modules/mainScene/view/MainSceneView.h"

#include "framework/module/BasicPanel.h"
#include "game/const/ModuleConfig.h"
#include "modules/mainScene/panel/BuildingCreatePanel.h"
#include "modules/mainScene/panel/BuildingUpPanel.h"
#include "modules/mainScene/panel/MainScenePanel.h"

namespace game {

void MainSceneView::registerPanels() {
    registerPanel<MainScenePanel>();
    registerPanel<BuildingCreatePanel>();
    registerPanel<BuildingUpPanel>();
}

void MainSceneView::initView() { getMainScenePanel()->show(); }

// The cast is unchecked, so the panel registered under MainScenePanel::NAME must be a
// MainScenePanel.
MainScenePanel* MainSceneView::getMainScenePanel() {
    return static_cast<MainScenePanel*>(getPanel(MainScenePanel::NAME));
}

// The caller's refreshShown is ignored: the base class is told true on every showing.
void MainSceneView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                               bool /*refreshShown*/) {
    BasicView::onShowView(data, isInit, true);
    getMainScenePanel()->show();
}

void MainSceneView::onCloseView() {
    BasicView::onCloseView();
    getMainScenePanel()->hide();
}

bool MainSceneView::isCityShown() {
    MainScenePanel* city = getMainScenePanel();
    return city && city->isVisible();
}

void MainSceneView::updateBuildingInfo(const engine::Value& record) {
    if (isCityShown()) {
        getMainScenePanel()->updateBuildingInfo(record);
        return;
    }
    // Only the index and type are kept, under new key names. Whoever drains the list must fetch
    // the building's current state itself, as the level and other fields of the record are dropped
    // here.
    _hideUpdateBuildList.push_back(engine::Value::map(
        {{"buildingIndex", record["index"]}, {"buildingType", record["buildingType"]}}));
}

void MainSceneView::onEnterScene() { getMainScenePanel()->enterSceneAction(); }

void MainSceneView::onSoldierMofidy() { getMainScenePanel()->onUpdateSoldiers(); }

void MainSceneView::onUpdateSoldiers() { getMainScenePanel()->onUpdateSoldiers(); }

void MainSceneView::updateLegionBuildingInfo() { getMainScenePanel()->updateLegionBuildingInfo(); }

void MainSceneView::onEndGuide() { getMainScenePanel()->onShowHandler(engine::Value()); }

void MainSceneView::onShowBuildingUpEffect(const engine::Value& record) {
    getMainScenePanel()->onShowBuildingUpEffect(record);
}

void MainSceneView::showFullScreenPanel() {
    getMainScenePanel()->hide();
    setModuleVisible(std::string(ModuleName::ToolbarModule), false);
    setModuleVisible(std::string(ModuleName::RoleInfoModule), false);
}

void MainSceneView::hideFullScreenPanel() {
    getMainScenePanel()->show();
    setModuleVisible(std::string(ModuleName::ToolbarModule), true);
    setModuleVisible(std::string(ModuleName::RoleInfoModule), true);
}

// Item responses reach this view whatever is on screen; the message appears only if the upgrade
// panel is visible.
void MainSceneView::toastWhileUpgradeShown(int textId) {
    framework::BasicPanel* upgrade = getPanel(BuildingUpPanel::NAME);
    if (upgrade && upgrade->isVisible()) showSysMessage(getTextWord(textId));
}

void MainSceneView::onItemUseResp() { toastWhileUpgradeShown(ITEM_USED_TEXT); }

void MainSceneView::onItemBuyResp() { toastWhileUpgradeShown(ITEM_BOUGHT_TEXT); }

}  // namespace game
