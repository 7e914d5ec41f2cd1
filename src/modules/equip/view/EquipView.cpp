#include "modules/equip/view/EquipView.h"

#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipAddPanel.h"
#include "modules/equip/panel/EquipPanel.h"
#include "modules/equip/panel/EquipSelectPanel.h"
#include "modules/equip/panel/EquipUpNewPanel.h"

namespace game {

void EquipView::registerPanels() {
    registerPanel<EquipPanel>();
    registerPanel<EquipSelectPanel>();
    registerPanel<EquipUpNewPanel>();
    registerPanel<EquipAddPanel>();
}

framework::BasicPanel* EquipView::shownPanel(const std::string& panelName) {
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
    redrawShown({MAIN_PANEL, ENTRY_PANEL});
    if (auto* storage = static_cast<EquipAddPanel*>(shownPanel(STORAGE_PANEL))) {
        storage->updateListData();
        storage->updateNums();
    }
}

void EquipView::onAllHeroUpdate() { redrawShown({CHANGE_HERO_PANEL, HERO_UP_PANEL, ENTRY_PANEL}); }

void EquipView::onUpEquipSuccess() {
    if (auto* up = static_cast<EquipUpNewPanel*>(shownPanel(UP_PANEL))) up->playEquipLvUpEffect();
}

void EquipView::onBigHouseSuccess(const engine::Value& reply) {
    if (auto* storage = static_cast<EquipAddPanel*>(shownPanel(STORAGE_PANEL)))
        storage->updateNums(reply["count"].asInt());
}

}  // namespace game
