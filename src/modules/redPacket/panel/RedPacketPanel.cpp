/*
 * Fills the red packet page from an activity record and walks a payment through its boxes.
 * onShowHandler and later activity updates both end in fill(), which stores the activity id,
 * price, discount and balance as fields. Paying works from those fields, so a press on the pay
 * button before the first complete fill() does nothing. After that onPayTouch picks a box by the
 * player's gold, and only the confirm handler of the second box sends the request.
 */
#include "modules/redPacket/panel/RedPacketPanel.h"


#include "component/UITip.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/Services.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/redPacket/panel/RedPacketPrice.h"
#include "modules/redPacket/view/RedPacketView.h"

namespace game {

using engine::Value;
using framework::setShown;

void RedPacketPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void RedPacketPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    setText("topPanel/lab_title", getTextWord(TITLE_TEXT));
    for (int i = 0; i < 3; ++i)
        setText("bottomPanel/lab" + std::to_string(i + 1), getTextWord(LABEL_TEXT + i));
    if (Game* game = gameOf(getView().getState())) {
        TextureManager& textures = game->uiServices().textures;
        for (const char* gold : {"bottomPanel/Image_12_0", "bottomPanel/Image_12"})
            if (auto* image = child<engine::ImageView>(gold)) textures.updateImageView(image, "images/gui/Ingots.png");
        if (auto* image = child<engine::ImageView>("bottomPanel/Image_12_1"))
            textures.updateImageView(image, "images/redPacket/money.png");
    }
    if (auto* w = child("topPanel/btn_tips")) addTouchEventListener(w, take<&RedPacketPanel::onTipTouch>());
    if (auto* w = child("bottomPanel/btn_pay")) addTouchEventListener(w, take<&RedPacketPanel::onPayTouch>());
}

void RedPacketPanel::onClosePanelHandler() { static_cast<RedPacketView&>(getView()).hideModuleHandler(); }

void RedPacketPanel::onShowHandler(const Value& /*data*/) {
    playAction(OPEN_ACTION);
    auto* activities = proxy<ActivityProxy>();
    if (activities) fill(activities->getCurActivityData());
}

void RedPacketPanel::fill(const Value& activity) {
    GC_PANEL_GUARD();
    auto* activities = proxy<ActivityProxy>();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!activities || !services || !game) return;
    setText("topPanel/lab_time", framework::TimeUtils::setTimestampToString(activity["startTime"].asInt()) + "-" +
                                     framework::TimeUtils::setTimestampToString(activity["endTime"].asInt()));
    // Without a config row the page stops here, with only the time line rewritten and the fields
    // of the last fill still in place.
    const ConfigRow row = services->configData().getConfigById("RedBagConfig", activity["effectId"]);
    if (!row) return;
    _activityId = activity["activityId"];
    _price = row.getInt("price");
    _discount = row.getInt("discount");
    const Value balance = activities->getPkgInfoByEffectId(_activityId.asInt());
    if (balance.isMap()) {
        // _balance is written only when the store has an entry for this activity. Until the first
        // one it stays null, which getAmount() turns into 0 and onPayTouch() into no action.
        _balance = balance["num"];
        setText("bottomPanel/lab_use", std::to_string(_balance.asInt()));
        // With price 1000 and discount 20 at least 800 must be paid in gold: a balance of 100
        // leaves 900 to pay, a balance of 500 leaves 800, not 500.
        setText("bottomPanel/Label_6_2", std::to_string(RedPacketPrice::amountToPay(_price, _discount, _balance.asInt())));
    }
    // A discount of 20 gives the badge 8, a discount of 15 gives 8.5.
    setText("topPanel/alt_num", RedPacketPrice::badgeOf(_discount));
    setText("bottomPanel/lab_have", std::to_string(_price));
    const Value samples = row.get("showreward");
    for (int k = 1; k <= SAMPLES; ++k) {
        engine::Widget* slot = child("topPanel/img_icon" + std::to_string(k));
        if (!slot) continue;
        // Slots count from 1 and the list from 0; a list shorter than SAMPLES yields a null
        // triple, which hides the slot rather than reading past the end.
        const Value triple = static_cast<std::size_t>(k) <= samples.size() ? samples.at(static_cast<std::size_t>(k - 1)) : Value();
        setShown(slot, triple.isList());
        if (!triple.isList()) continue;
        component::UIIconOptions options;
        options.panel = this;
        _icons.showCentred(game->uiServices(), slot, slot,
                           Value::map({{"power", triple.at(0)}, {"typeid", triple.at(1)}, {"num", triple.at(2)}}), options);
    }
}

int64_t RedPacketPanel::getAmount() {
    GC_PANEL_GUARD(0);
    return _balance.isNull() ? 0 : RedPacketPrice::amountToPay(_price, _discount, _balance.asInt());
}

void RedPacketPanel::onPayTouch() {
    GC_PANEL_GUARD();
    if (_activityId.isNull() || _balance.isNull()) return;
    const int64_t amount = getAmount();
    const int64_t gold = GoldCheck::getGold(*this);
    // Gold equal to the amount is enough. With 300 gold and 800 to pay the box names a shortfall
    // of 500.
    if (gold < amount) {
        showMessageBox(framework::formatPrintf(getTextWord(SHORT_TEXT), {Value(_price), Value(gold), Value(amount - gold)})
                           .value_or(""),
                       take<&RedPacketPanel::onRechargeConfirmed>());
        return;
    }
    showMessageBox(framework::formatPrintf(getTextWord(PAY_TEXT), {Value(amount)}).value_or(""),
                   take<&RedPacketPanel::onPayConfirmed>());
}

void RedPacketPanel::onRechargeConfirmed() {
    GC_PANEL_GUARD();
    GoldCheck::showRechargeUI(*this);
}

void RedPacketPanel::onPayConfirmed() {
    GC_PANEL_GUARD();
    // Only the activity id is sent; the amount shown in the box is not part of the request.
    if (auto* activities = proxy<ActivityProxy>()) activities->onTriggerNet230016Req(Value::map({{"id", _activityId}}));
}

void RedPacketPanel::onTipTouch() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The tip takes a list of lines, each itself a list of text pieces; here it is one line of one
    // piece, hence the second list in setTip.
    const Value line = Value::list({Value::map({{"content", getTextWord(TIP_TEXT)},
                                                {"foneSize", framework::ColorUtils::tipSize20},
                                                {"color", std::string(framework::ColorUtils::wordColorDark1601)}})});
    component::UITip::create(game->uiServices(), getParent())->setTip(Value::list({line}));
}

}  // namespace game
