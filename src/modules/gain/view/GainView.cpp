/*
 * Shows the frame and the list together and turns their requests into events for the module. Calls
 * from the panels go up as dispatched events, while buff changes come down through
 * onItemBuffUpdate.
 */
#include "modules/gain/view/GainView.h"

#include "modules/gain/event/GainEvent.h"
#include "modules/gain/panel/GainInfoPanel.h"
#include "modules/gain/panel/GainPanel.h"

namespace game {

void GainView::registerPanels() {
    registerPanel<GainPanel>();
    registerPanel<GainInfoPanel>();
}

void GainView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                          bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getGainPanel()->show();
    getGainInfoPanel()->show();
    // Called directly after the show, so buffs that changed while the list was hidden, and were
    // skipped by the visibility test below, are caught up here.
    getGainInfoPanel()->onItemBuffUpdate();
}

GainPanel* GainView::getGainPanel() { return static_cast<GainPanel*>(getPanel(GainPanel::NAME)); }

GainInfoPanel* GainView::getGainInfoPanel() {
    return static_cast<GainInfoPanel*>(getPanel(GainInfoPanel::NAME));
}

void GainView::onItemBuffUpdate() {
    GainInfoPanel* list = getGainInfoPanel();
    if (list->isVisible()) list->onItemBuffUpdate();
}

void GainView::onItemReq(const engine::Value& request) {
    dispatchEvent(GainEvent::SEND_BUY_EVENT, request);
}

void GainView::hideModuleHandler() {
    dispatchEvent(GainEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
