/*
 * Registers the window's panels and routes replies to them by type. Each update goes through
 * builtPanel, so a reply that arrives before a panel is built is dropped for that panel instead of
 * reaching widgets it does not have yet.
 */
#include "modules/legionWelfare/view/LegionWelfareView.h"

#include "modules/legionWelfare/event/LegionWelfareEvent.h"
#include "modules/legionWelfare/panel/LegionWelfareActivePanel.h"
#include "modules/legionWelfare/panel/LegionWelfareActiveTipPanel.h"
#include "modules/legionWelfare/panel/LegionWelfareDailyPanel.h"
#include "modules/legionWelfare/panel/LegionWelfarePanel.h"

namespace game {

void LegionWelfareView::registerPanels() {
    registerPanel<LegionWelfarePanel>();
    registerPanel<LegionWelfareDailyPanel>();
    registerPanel<LegionWelfareActivePanel>();
    registerPanel<LegionWelfareActiveTipPanel>();
}

void LegionWelfareView::initView() { getLegionWelfarePanel()->show(); }

void LegionWelfareView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool /*refreshShown*/) {
    // The caller's refreshShown is ignored and true is passed on, which is what makes an already
    // shown frame run its show handler again.
    BasicView::onShowView(data, isInit, true);
}

LegionWelfarePanel* LegionWelfareView::getLegionWelfarePanel() {
    return static_cast<LegionWelfarePanel*>(getPanel(LegionWelfarePanel::NAME));
}

// The static cast relies on each panel being registered under its own NAME with exactly this type.
template <class Panel>
Panel* LegionWelfareView::builtPanel() {
    auto* panel = static_cast<Panel*>(getPanel(Panel::NAME));
    return panel && panel->isInitUI() ? panel : nullptr;
}

void LegionWelfareView::updateWelfareDailyInfo(const engine::Value& record) {
    // A null record leaves both tabs with the values they last drew.
    if (record.isNull()) return;
    if (auto* daily = builtPanel<LegionWelfareDailyPanel>()) daily->updateData(record);
    if (auto* active = builtPanel<LegionWelfareActivePanel>()) active->updateData(record);
}

void LegionWelfareView::onWelfareGetResp(const engine::Value& state) {
    if (auto* daily = builtPanel<LegionWelfareDailyPanel>()) daily->onWelfareGetResp(state);
}

void LegionWelfareView::onResourceGetResp() {
    if (auto* active = builtPanel<LegionWelfareActivePanel>()) active->onResourceGetResp();
}

void LegionWelfareView::updateMenberActivity(const engine::Value& members) {
    if (auto* tip = builtPanel<LegionWelfareActiveTipPanel>()) tip->updateMenberActivity(members);
}

void LegionWelfareView::hideModuleHandler() {
    dispatchEvent(LegionWelfareEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
