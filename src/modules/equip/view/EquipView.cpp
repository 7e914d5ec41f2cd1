/*
 * Hands the module's updates to the panels on screen. The update handlers look their targets up
 * through shownPanel and skip a panel for which it gives null, so an update may arrive at any time
 * without building or showing anything. A found panel is either redrawn through onShowHandler or
 * cast to its own class for a narrower call. Those casts are unchecked, so a name constant must
 * stand for the class it is cast to.
 */
#include "modules/equip/view/EquipView.h"

#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipAddPanel.h"
#include "modules/equip/panel/EquipHeroChangePanel.h"
#include "modules/equip/panel/EquipHeroGenghuanPanel.h"
#include "modules/equip/panel/EquipHeroUpPanel.h"
#include "modules/equip/panel/EquipMainPanelNewPanel.h"
#include "modules/equip/panel/EquipPanel.h"
#include "modules/equip/panel/EquipSelectPanel.h"
#include "modules/equip/panel/EquipUpNewPanel.h"

namespace game {

void EquipView::registerPanels() {
    registerPanel<EquipPanel>();
    registerPanel<EquipHeroChangePanel>();
    registerPanel<EquipMainPanelNewPanel>();
    registerPanel<EquipSelectPanel>();
    registerPanel<EquipUpNewPanel>();
    registerPanel<EquipAddPanel>();
    registerPanel<EquipHeroGenghuanPanel>();
    registerPanel<EquipHeroUpPanel>();
}

framework::BasicPanel* EquipView::shownPanel(const std::string& panelName) {
    // Both tests come before getPanel, so a panel is looked up only once it is known to be
    // registered and shown; its own visibility then has the last word.
    if (!isPanelRegister(panelName) || !isPanelShown(panelName)) return nullptr;
    framework::BasicPanel* panel = getPanel(panelName);
    return panel && panel->isVisible() ? panel : nullptr;
}

void EquipView::showEntryPanel() {
    if (framework::BasicPanel* entry = getPanel(ENTRY_PANEL)) entry->show();
}

void EquipView::hideModuleHandler() {
    dispatchEvent(EquipEvent::HIDE_SELF_EVENT, engine::Value::map());
}

void EquipView::redrawShown(std::initializer_list<const char*> panelNames) {
    for (const char* name : panelNames) {
        if (framework::BasicPanel* panel = shownPanel(name)) panel->onShowHandler(engine::Value());
    }
}

void EquipView::onAllEquipsUpdate() {
    if (auto* up = static_cast<EquipUpNewPanel*>(shownPanel(UP_PANEL))) up->onOpenUpPanel();
    if (auto* select = static_cast<EquipSelectPanel*>(shownPanel(SELECT_PANEL))) select->wearResp();
    // The main panel is redrawn here with a null value, whereas onMainViewUpdate names a position
    // for it.
    redrawShown({MAIN_PANEL, ENTRY_PANEL});
    if (auto* storage = static_cast<EquipAddPanel*>(shownPanel(STORAGE_PANEL))) {
        storage->updateListData();
        storage->updateNums();
    }
}

void EquipView::onAllHeroUpdate() { redrawShown({CHANGE_HERO_PANEL, HERO_UP_PANEL, ENTRY_PANEL}); }

void EquipView::onMainViewUpdate() {
    if (auto* main = static_cast<EquipMainPanelNewPanel*>(shownPanel(MAIN_PANEL)))
        main->setInfos(engine::Value(main->getCurrentPos()));
}

void EquipView::onTouchStateUpdate() {
    if (auto* main = static_cast<EquipMainPanelNewPanel*>(shownPanel(MAIN_PANEL)))
        main->addEventTochLayer();
}

void EquipView::onPosExchangeResp() {
    if (auto* entry = static_cast<EquipHeroChangePanel*>(shownPanel(ENTRY_PANEL)))
        entry->onPosExchangeResp();
}

void EquipView::onReconnect() {
    if (auto* entry = static_cast<EquipHeroChangePanel*>(shownPanel(ENTRY_PANEL)))
        entry->onReconnect();
}

void EquipView::onUpEquipSuccess() {
    if (auto* up = static_cast<EquipUpNewPanel*>(shownPanel(UP_PANEL))) up->playEquipLvUpEffect();
}

void EquipView::onBigHouseSuccess(const engine::Value& reply) {
    // The count comes from the reply here; after an equipment change updateNums is called without
    // one.
    if (auto* storage = static_cast<EquipAddPanel*>(shownPanel(STORAGE_PANEL)))
        storage->updateNums(reply["count"].asInt());
}

}  // namespace game
