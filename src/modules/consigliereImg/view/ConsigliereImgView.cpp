/*
 * Ties the gallery's two panels together: opening the view shows the lists, and the lists reach
 * the card panel through getInfoPanel. Closing runs the other way, as an event sent out of the
 * view.
 */
#include "modules/consigliereImg/view/ConsigliereImgView.h"

#include "modules/consigliereImg/event/ConsigliereImgEvent.h"
#include "modules/consigliereImg/panel/ConsigliereImgAllPanel.h"
#include "modules/consigliereImg/panel/ConsigliereImgInfoPanel.h"

namespace game {

void ConsigliereImgView::registerPanels() {
    registerPanel<ConsigliereImgAllPanel>();
    registerPanel<ConsigliereImgInfoPanel>();
}

ConsigliereImgAllPanel* ConsigliereImgView::getAllPanel() {
    // The cast relies on the panel having been registered under this class's own NAME.
    return static_cast<ConsigliereImgAllPanel*>(getPanel(ConsigliereImgAllPanel::NAME));
}

ConsigliereImgInfoPanel* ConsigliereImgView::getInfoPanel() {
    return static_cast<ConsigliereImgInfoPanel*>(getPanel(ConsigliereImgInfoPanel::NAME));
}

void ConsigliereImgView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    // The result is used without a null test, so registerPanels must have run by now.
    getAllPanel()->show();
}

void ConsigliereImgView::hideModuleHandler() {
    // The view does not hide itself here; it only announces the wish, with an empty map as data.
    dispatchEvent(ConsigliereImgEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
