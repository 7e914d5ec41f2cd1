/*
 * Offers an upgrade's missing materials for gold and sends the upgrade request once the gold check
 * lets it through. The price is read from the store twice, for the text on show and again on
 * confirm. sendlvUp hands the price and a callback to GoldCheck, and send runs only through that
 * callback, taking the counsellor's type id from the upgrade panel.
 */
#include "modules/consigliere/panel/UpgradeTipsPanel.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliere/panel/AdvancedPanel.h"

namespace game {

using engine::Value;

namespace {

std::string iconPath(int k) { return "Panel_1/icon_" + std::to_string(k); }

}  // namespace

void UpgradeTipsPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void UpgradeTipsPanel::initPanel() {
    BasicPanel::initPanel();
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    if (auto* confirm = child<engine::Button>("Panel_1/confirmBtn")) {
        confirm->setTitleText(getTextWord(CONFIRM_TEXT));
        addTouchEventListener(confirm, take<&UpgradeTipsPanel::sendlvUp>());
    }
    // One callback serves both the cancel button and a tap on the background.
    auto hideSelf = engine::Callback::bind(this, [this] { hide(); }, "upgrade purchase cancel");
    if (auto* cancel = child<engine::Button>("Panel_1/cancelBtn")) {
        cancel->setTitleText(getTextWord(CANCEL_TEXT));
        addTouchEventListener(cancel, hideSelf);
    }
    if (auto* back = child<engine::Widget>("bgPanel")) addTouchEventListener(back, hideSelf);
}

void UpgradeTipsPanel::onShowHandler(const Value& shortage) {
    Game* game = gameOf(getView().getState());
    auto* store = proxy<ConsigliereProxy>();
    if (!game || !store) return;
    // If the text cannot be formatted with the price, the label is left empty.
    setText("Panel_1/tipsLab",
            framework::formatPrintf(getTextWord(TIPS_TEXT), {Value(store->getPrice())}).value_or(""));
    for (int k = 1; k <= ICONS; ++k) {
        engine::Node* holder = getChildByName(iconPath(k));
        // Icon k shows entry k - 1: with 2 materials short, icon_1 and icon_2 show entries 0 and
        // 1, and icon_3 and icon_4 are hidden. Entries beyond ICONS are not drawn.
        const bool used = static_cast<std::size_t>(k) <= shortage.size();
        if (holder) holder->setVisible(used);
        // The holder is passed twice, as it serves as both the row and the icon's place in it.
        if (used && holder) _icons.show(game->uiServices(), holder, holder, shortage.at(static_cast<std::size_t>(k - 1)));
    }
}

void UpgradeTipsPanel::sendlvUp() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    // The request is not sent here but wrapped in callFunc, which leaves the decision to
    // GoldCheck.
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", store->getPrice()},
                           {"callFunc", engine::Callback::bind(this, [this] { send(); }, "upgrade purchase")}}),
        getParent());
}

void UpgradeTipsPanel::send() {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    // The type id is asked of the upgrade panel only now, so that panel must still hold the
    // counsellor being upgraded. The cast relies on AdvancedPanel being what is registered under
    // that name.
    auto* upgrade = static_cast<AdvancedPanel*>(getView().getPanel(AdvancedPanel::NAME));
    if (store && upgrade) store->onTriggerNet260002Req(Value::map({{"typeId", upgrade->getUpId()}}));
}

}  // namespace game
