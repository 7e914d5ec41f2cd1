#include "modules/station/view/StationView.h"

#include "modules/station/event/StationEvent.h"
#include "modules/station/panel/StationPanel.h"

namespace game {

void StationView::registerPanels() { registerPanel<StationPanel>(); }

StationPanel* StationView::getStationPanel() { return static_cast<StationPanel*>(getPanel(StationPanel::NAME)); }

void StationView::onShowView(const engine::Value& data, std::optional<bool>, bool) {
    // The panel's show runs its show step with the record; the base must not run it a second time.
    BasicView::onShowView(data, false);
    getStationPanel()->show(data);
}

void StationView::setSolidertime(const engine::Value& reply) {
    StationPanel* panel = getStationPanel();
    if (panel->isVisible()) panel->setSolidertime(reply);
}

void StationView::hideModuleHandler() { dispatchEvent(StationEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
