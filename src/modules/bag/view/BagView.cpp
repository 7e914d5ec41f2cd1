/*
 * Registers the bag's panels and relays the module's calls to the frame panel. The getters look a
 * panel up by name, so registerPanels() has to run before a show or a refresh reaches them.
 */
#include "modules/bag/view/BagView.h"

#include "modules/bag/event/BagEvent.h"
#include "modules/bag/panel/BagAllItemPanel.h"
#include "modules/bag/panel/BagGItemPanel.h"
#include "modules/bag/panel/BagOItemPanel.h"
#include "modules/bag/panel/BagPanel.h"
#include "modules/bag/panel/BagResourcePanel.h"
#include "modules/bag/panel/BagSelectGoods.h"

namespace game {

void BagView::registerPanels() {
    registerPanel<BagPanel>();
    registerPanel<BagAllItemPanel>();
    registerPanel<BagGItemPanel>();
    registerPanel<BagOItemPanel>();
    registerPanel<BagResourcePanel>();
    registerPanel<BagSelectGoods>();
}

void BagView::onShowView(const engine::Value& /*data*/, std::optional<bool> isInit,
                         bool refreshShown) {
    // The base gets an empty value in place of the opener's data, and the frame is shown only
    // after the base has finished its own show.
    BasicView::onShowView(engine::Value(), isInit, refreshShown);
    getBagPanel()->show();
}

// The cast holds because registerPanels() registers BagPanel itself under this name.
BagPanel* BagView::getBagPanel() { return static_cast<BagPanel*>(getPanel(BagPanel::NAME)); }

BagSelectGoods* BagView::getBagSelectGoods() {
    return static_cast<BagSelectGoods*>(getPanel(BagSelectGoods::NAME));
}

void BagView::onItemUpdate() { getBagPanel()->onItemUpdate(); }

void BagView::useSurfaceGoods(const engine::Value& reply) { getBagPanel()->useSurfaceGoods(reply); }

void BagView::hideModuleHandler() {
    dispatchEvent(BagEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
