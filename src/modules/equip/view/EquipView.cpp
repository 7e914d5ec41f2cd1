#include "modules/equip/view/EquipView.h"

#include "modules/equip/event/EquipEvent.h"
#include "modules/equip/panel/EquipPanel.h"

namespace game {

void EquipView::registerPanels() { registerPanel<EquipPanel>(); }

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
    redrawShown({UP_PANEL, SELECT_PANEL, MAIN_PANEL, ENTRY_PANEL, STORAGE_PANEL});
}

void EquipView::onAllHeroUpdate() { redrawShown({CHANGE_HERO_PANEL, HERO_UP_PANEL, ENTRY_PANEL}); }

void EquipView::onUpEquipSuccess(const engine::Value& reply) {
    if (framework::BasicPanel* panel = shownPanel(UP_PANEL)) panel->onShowHandler(reply);
}

void EquipView::onBigHouseSuccess(const engine::Value& reply) {
    if (framework::BasicPanel* panel = shownPanel(STORAGE_PANEL)) panel->onShowHandler(reply);
}

}  // namespace game
