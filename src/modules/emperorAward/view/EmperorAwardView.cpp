#include "modules/emperorAward/view/EmperorAwardView.h"

#include "modules/emperorAward/event/EmperorAwardEvent.h"
#include "modules/emperorAward/panel/EmperorAwardPanel.h"

namespace game {

void EmperorAwardView::registerPanels() { registerPanel<EmperorAwardPanel>(); }

EmperorAwardPanel* EmperorAwardView::getEmperorAwardPanel() {
    return static_cast<EmperorAwardPanel*>(getPanel(EmperorAwardPanel::NAME));
}

void EmperorAwardView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getEmperorAwardPanel()->show();
}

void EmperorAwardView::updatePanel() {
    EmperorAwardPanel* panel = getEmperorAwardPanel();
    if (panel->isVisible()) panel->showTiers();
}

void EmperorAwardView::hideModuleHandler() { dispatchEvent(EmperorAwardEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
