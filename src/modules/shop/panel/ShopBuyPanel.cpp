/*
 * Keeps the chosen record, the count and the total in step while the dialog is open, and turns a
 * tap on buy into a purchase event. onShowHandler stores the record, and setCount derives the
 * total from it whenever the slider reports a new count. onBuyTouch hands that total to the gold
 * check together with a callback to sendBuy. The icon and the slider are made on the first show
 * that finds their holders and reused afterwards.
 */
#include "modules/shop/panel/ShopBuyPanel.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "modules/shop/ShopGoods.h"
#include "modules/shop/event/ShopEvent.h"

namespace game {

using engine::Value;

void ShopBuyPanel::finalize() {
    // Both components are null until a show has made them, hence the tests; clearing the
    // references also makes a repeated call skip them.
    if (_slider) _slider->finalize();
    if (_icon) _icon->finalize();
    _slider = nullptr;
    _icon = nullptr;
    BasicPanel::finalize();
}

void ShopBuyPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(PanelLayer::UI_Z_ORDER_1);
    if (auto* buy = child<engine::Widget>("mainPanel/Button_buy"))
        addTouchEventListener(buy, take<&ShopBuyPanel::onBuyTouch>());
}

void ShopBuyPanel::onShowHandler(const Value& data) {
    Game* game = gameOf(getView().getState());
    // Data that is not a map leaves the previous record, count and total untouched.
    if (!game || !data.isMap()) return;
    // Stored before the slider and setCount are used, since setCount reads the price from _record.
    _record = data;
    if (_slider) {
        // A slider kept from an earlier show is given its upper limit again instead of being built
        // a second time.
        _slider->setEnterCount(MAX_COUNT, true);
    } else if (engine::Node* holder = getChildByName("mainPanel/Panel_control")) {
        _slider = engine::make<component::UIMoveBtn>(
            game->uiServices(), holder, component::MoveBtnConfig{1, take<&ShopBuyPanel::setCount>()});
        _slider->setPos(0, 0);
        _slider->setEnterCount(MAX_COUNT, true);
    }
    const Value shop = data["shopData"];
    const Value item = data["itemData"];
    // The num of 1 is a filler: the icon is made with showCount off, and the chosen amount appears
    // in the dialog's own labels.
    const Value icon = Value::map({{"power", data["power"]}, {"typeid", shop["itemID"]}, {"num", 1}});
    if (_icon) {
        _icon->updateData(icon);
    } else if (engine::Widget* holder = child("mainPanel/Panel_goods/Image_icon")) {
        component::UIIconOptions options;
        options.showCount = false;
        _icon = engine::make<component::UIIcon>(game->uiServices(), holder, icon, options);
        const engine::Size size = holder->getContentSize();
        // Half the holder's size puts the icon at its middle: a holder of 80 by 60 gives (40, 30).
        _icon->setPosition(size.width / 2, size.height / 2);
    }
    auto* name = child<engine::Text>("mainPanel/Panel_goods/Label_name");
    if (name) name->setString(item["name"].asText());
    ShopGoods::setLabelColor(name, item["color"].asInt());
    setText("mainPanel/Panel_goods/Label_desc", item["info"].asText());
    setText("mainPanel/Panel_num/Label_num1", std::to_string(shop["goldprice"].asInt()));
    setText("mainPanel/Panel_num/Label_num4", std::to_string(GoldCheck::getGold(*this)));
    // Runs last and resets the count and both of its labels, so an amount chosen for the previous
    // item does not carry over.
    setCount(Value(1));
}

void ShopBuyPanel::setCount(const Value& count) {
    GC_PANEL_GUARD();
    // Missing, zero or negative counts become 1. There is no upper bound here; MAX_COUNT is given
    // to the slider alone.
    _count = std::max<int64_t>(1, count.asInt(1));
    // The product is 64-bit: a price of 30 and a count of 4 give 120.
    _totalCost = _record["shopData"]["goldprice"].asInt() * _count;
    setText("mainPanel/Panel_num/Label_num2", std::to_string(_count));
    setText("mainPanel/Panel_num/Label_num3", std::to_string(_totalCost));
}

void ShopBuyPanel::onBuyTouch() {
    GC_PANEL_GUARD();
    // The callback captures just the panel, so sendBuy reads _record and _count when it runs, not
    // when the button is tapped.
    isShowRechargeUI(Value::map(
        {{"money", _totalCost}, {"callFunc", engine::Callback::bind(this, [this] { sendBuy(); })}}));
    hide();
}

void ShopBuyPanel::sendBuy() {
    GC_PANEL_GUARD();
    // The id is the shop row's ID, not the itemID used for the icon, and the total is not sent.
    dispatchEvent(ShopEvent::SEND_MESSAGE_BUY_GOODS,
                  Value::map({{"id", _record["shopData"]["ID"]}, {"num", _count}}));
}

void ShopBuyPanel::isShowRechargeUI(const Value& sender) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, sender);
}

int64_t ShopBuyPanel::getCount() {
    GC_PANEL_GUARD(0);
    return _count;
}

int64_t ShopBuyPanel::getTotalCost() {
    GC_PANEL_GUARD(0);
    return _totalCost;
}

component::UIMoveBtn* ShopBuyPanel::getSlider() {
    GC_PANEL_GUARD(nullptr);
    return _slider.get();
}

}  // namespace game
