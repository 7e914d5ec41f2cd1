#include "modules/consigliere/view/ConsigliereView.h"

#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/ConsigliereResolvePanel.h"
#include "modules/consigliere/panel/ConsigliereTipsPanel.h"

namespace game {

void ConsigliereView::registerPanels() {
    registerPanel<ConsiglierePanel>();
    registerPanel<ConsigliereInfoPanel>();
    registerPanel<ConsigliereResolvePanel>();
    registerPanel<ConsigliereTipsPanel>();
}

ConsiglierePanel* ConsigliereView::getListPanel() {
    return static_cast<ConsiglierePanel*>(getPanel(ConsiglierePanel::NAME));
}

ConsigliereInfoPanel* ConsigliereView::getInfoPanel() {
    return static_cast<ConsigliereInfoPanel*>(getPanel(ConsigliereInfoPanel::NAME));
}

void ConsigliereView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getListPanel()->show();
}

void ConsigliereView::updateView(const engine::Value& /*counsellors*/) { getListPanel()->updateView(); }

void ConsigliereView::showOtherView(const engine::Value& data) { getListPanel()->showOtherView(data); }

void ConsigliereView::resolveSuccess() { getListPanel()->resolveSuccess(); }

void ConsigliereView::hideModuleHandler() {
    dispatchEvent(ConsigliereEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
