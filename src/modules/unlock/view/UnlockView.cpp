/*
 * Hands the data of each show straight to the single panel after the base view has handled it, and
 * turns a request to hide into an event dispatched from the view.
 */
#include "modules/unlock/view/UnlockView.h"

#include "modules/unlock/event/UnlockEvent.h"
#include "modules/unlock/panel/UnlockPanel.h"

namespace game {

void UnlockView::registerPanels() { registerPanel<UnlockPanel>(); }

UnlockPanel* UnlockView::getUnlockPanel() { return static_cast<UnlockPanel*>(getPanel(UnlockPanel::NAME)); }

void UnlockView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getUnlockPanel()->show(data);
}

void UnlockView::hideModuleHandler() { dispatchEvent(UnlockEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
