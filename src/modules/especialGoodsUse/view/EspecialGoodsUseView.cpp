/*
 * Routes the screen's traffic between its two panels: an opening message shows the input dialog, a
 * player card goes to the target choice, and the recent contacts stay here until a panel asks for
 * them.
 */
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"

#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"
#include "modules/especialGoodsUse/panel/EspecialSelectPanel.h"

namespace game {

void EspecialGoodsUseView::registerPanels() {
    registerPanel<EspecialGoodsUsePanel>();
    registerPanel<EspecialSelectPanel>();
}

EspecialGoodsUsePanel* EspecialGoodsUseView::getEspecialGoodsUsePanel() {
    return static_cast<EspecialGoodsUsePanel*>(getPanel(EspecialGoodsUsePanel::NAME));
}

EspecialSelectPanel* EspecialGoodsUseView::getEspecialSelectPanel() {
    return static_cast<EspecialSelectPanel*>(getPanel(EspecialSelectPanel::NAME));
}

void EspecialGoodsUseView::showExtraMsg(const engine::Value& data) {
    getEspecialGoodsUsePanel()->show(data);
}

void EspecialGoodsUseView::onLaterPersonResp(const engine::Value& reply) {
    _nearData = reply["infos"];
}

engine::Value EspecialGoodsUseView::getNearData() const {
    // Callers can iterate without a check, because a reply whose infos field was not a list also
    // reads as an empty list.
    return _nearData.isList() ? _nearData : engine::Value::list();
}

void EspecialGoodsUseView::onPlayerInfoResp(const engine::Value& card) {
    getEspecialSelectPanel()->onPlayerInfoResp(card);
}

}  // namespace game
