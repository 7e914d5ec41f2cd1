/*
 * Runs the tab for one kind of treasure hunt, with _kind supplying its type and texts. A single
 * hunt takes two steps: the button lifts the cover, after a purchase if no token or free hunt is
 * at hand, and touching a spot then sends the request. A ten-fold hunt skips the spots and is sent
 * directly, or after the missing tokens are bought. The replies come to onRewardRespHandle and
 * onTenRewardRespHandle, which show the rewards in popups. _btnOrTenBtnEnable is lowered when a
 * spot is explored, so that a second touch sends nothing until it is raised again.
 */
#include "modules/treasure/panel/TreasureHuntPanel.h"

#include "component/UIGetProp.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/treasure/event/TreasureEvent.h"
#include "modules/treasure/view/TreasureView.h"

namespace game {

using engine::Value;

namespace {

std::string spotPath(int spot) { return "Image_2/item" + std::to_string(spot); }

}  // namespace

// Finds the free hunts left for one kind in a record's "taobaos" list. The first entry of that
// kind counts, and a kind not listed has 0.
int64_t huntFreeTimes(const Value& record, int64_t kind) {
    for (const Value& entry : record["taobaos"].items()) {
        if (entry["type"].asInt() == kind) return entry["times"].asInt();
    }
    return 0;
}

void TreasureHuntPanel::finalize() {
    // The popups were made on the panel's parent and not on the panel, so they are taken off it
    // here one by one. Looping over the addresses of the fields lets each be set to null as well.
    for (auto* popup : {&_uiGetProp, &_UIResourceGet}) {
        if (*popup) (*popup)->removeFromParent();
        *popup = nullptr;
    }
    if (_richText) _richText->removeAll();
    _richText = nullptr;
    BasicPanel::finalize();
}

void TreasureHuntPanel::initPanel() {
    BasicPanel::initPanel();
    framework::setShown(child("Image_2/openItem"), false);
    addTouchEventListener(child("downPanel/bgImg/getBtn"), take<&TreasureHuntPanel::onBeginLottery>());
    addTouchEventListener(child("downPanel/bgImg/getTenBtn"), take<&TreasureHuntPanel::onBeginTenLottery>());
    for (int spot = 1; spot <= SPOTS; ++spot) {
        engine::Widget* widget = child(spotPath(spot));
        if (!widget) continue;
        // Numbers each spot from 1, matching its item name in the layout. A spot the layout lacks
        // is skipped.
        widget->setProperty("index", Value(spot));
        addTouchEventListener(widget, take<&TreasureHuntPanel::onItemClickHandle>());
    }
    if (Services* services = getView().services()) {
        // The row for this kind gives the token type and the gold price of one token. Both are
        // needed before the tip below is written, as it names the price.
        const ConfigRow row = services->configData().getConfigById("TreasureGetConfig", Value(_kind.type));
        _goldType = row.getJson("consume").at(0).asInt();
        _lotteryPrice = row.getInt("goldprice");
    }
    setText("topPanel2/Label", getTextWord(_kind.titleText));
    setText("downPanel/bgImg/tipTxt", framework::formatPrintf(getTextWord(_kind.tipText), {Value(1), Value(_lotteryPrice)})
                                          .value_or(getTextWord(_kind.tipText)));
    framework::setShown(child("coverPanel/playerInfo"), false);
    framework::NodeUtils::adaptive(child("coverPanel"));
    adaptive();
    _btnOrTenBtnEnable = true;
}

void TreasureHuntPanel::adaptive() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    engine::Node* tabs = getTabsPanel();
    if (!services || !tabs) return;
    framework::NodeUtils::adaptivePanelBg(services->timerManager(), child("topPanel"), GlobalConfig::downHeight, tabs);
    framework::NodeUtils::adaptiveListViewByTop(child("topPanel2"), tabs);
    framework::NodeUtils::adaptiveListViewByTop(child("coverPanel"), tabs);
}

// Draws what is already known and asks for the history at the same time; onHistoriesUpdate redraws
// the ticker later. The cover is put back up, so each visit starts with the spots out of reach.
void TreasureHuntPanel::onShowHandler(const Value& /*data*/) {
    adaptive();
    const Value& record = static_cast<const TreasureView&>(getView()).getData();
    if (!record.isNull()) onLotterRespHandle(record);
    onUpdateRoleInfoOpenFun();
    setCoverShown(true);
    askHistory();
    showHistories();
}

void TreasureHuntPanel::onClosePanelHandler() { dropTicker(); }

void TreasureHuntPanel::dropTicker() {
    GC_PANEL_GUARD();
    if (_richText) _richText->removeAll();
    // Leaving the field null makes the next showHistories build a new ticker.
    _richText = nullptr;
}

void TreasureHuntPanel::askHistory() {
    GC_PANEL_GUARD();
    auto* lottery = proxy<LotteryProxy>();
    if (!lottery) return;
    // Each kind has its own history request: type 1 sends 150000, any other type 150001 with an
    // empty map.
    if (_kind.type == 1)
        lottery->onTriggerNet150000Req();
    else
        lottery->onTriggerNet150001Req(Value::map());
}

void TreasureHuntPanel::onHistoriesUpdate() {
    GC_PANEL_GUARD();
    showHistories();
}

void TreasureHuntPanel::showHistories() {
    GC_PANEL_GUARD();
    auto* lottery = proxy<LotteryProxy>();
    if (!lottery) return;
    _histories = lottery->getHistoriesMap(_kind.type);
    // Null and empty differ here: null means that the store holds no history for this kind yet, so
    // it is asked for and an empty ticker is shown meanwhile. An empty list is an answer and is
    // not asked for again.
    if (_histories.isNull()) askHistory();
    const Value list = _histories.isNull() ? Value::list() : _histories;
    if (!_richText)
        _richText = RichTextAnimation::create(*this, list, child("coverPanel"));
    else
        _richText->updateTextInfos(list);
}

// Once a ticker exists, it is shown and hidden itself; before that the cover widget it will be
// built on is switched directly. Both the opening of the tab and the single hunt rely on this
// working in either state.
void TreasureHuntPanel::setCoverShown(bool shown) {
    GC_PANEL_GUARD();
    if (_richText)
        _richText->setVisible(shown);
    else
        framework::setShown(child("coverPanel"), shown);
}

void TreasureHuntPanel::onUpdateRoleInfoOpenFun() {
    GC_PANEL_GUARD();
    showCounts();
    // A role update also lets the spots be touched again, even if no reward popup was confirmed.
    _btnOrTenBtnEnable = true;
}

void TreasureHuntPanel::showCounts() {
    GC_PANEL_GUARD();
    setText("topPanel2/lucky", std::to_string(heldTokens()));
    setText("topPanel2/moneyC", std::to_string(GoldCheck::getGold(*this)));
}

int64_t TreasureHuntPanel::heldTokens() {
    GC_PANEL_GUARD(0);
    const auto* items = proxy<ItemProxy>();
    return items ? items->getItemNumByType(_goldType) : 0;
}

engine::Button* TreasureHuntPanel::singleButton() {
    GC_PANEL_GUARD(nullptr);
    return child<engine::Button>("downPanel/bgImg/getBtn");
}

engine::Widget* TreasureHuntPanel::tenButton() {
    GC_PANEL_GUARD(nullptr);
    return child("downPanel/bgImg/getTenBtn");
}

void TreasureHuntPanel::setSingleTitle(int text) {
    GC_PANEL_GUARD();
    if (engine::Button* button = singleButton()) button->setTitleText(getTextWord(text));
}

// Prepares a single hunt but sends none: it lifts the cover, and the touch on a spot does the
// rest. A free hunt needs no token, one held token is enough otherwise, and with none the player
// is asked to buy one.
void TreasureHuntPanel::onBeginLottery() {
    GC_PANEL_GUARD();
    _type = SINGLE;
    engine::Button* button = singleButton();
    if (button && button->getProperty("isFree").asBool()) {
        setCoverShown(false);
        return;
    }
    if (heldTokens() < 1) {
        // The price is kept in a field because the box's callback takes no arguments. The ten-fold
        // purchase uses the same field.
        _pendingPrice = _lotteryPrice;
        const std::string ask = getTextWord(TEXT_CONFIRM);
        showMessageBox(framework::formatPrintf(ask, {Value(_pendingPrice)}).value_or(ask),
                       take<&TreasureHuntPanel::onBuyOneConfirmed>());
        return;
    }
    setCoverShown(false);
}

void TreasureHuntPanel::onBuyOneConfirmed() {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this,
                                Value::map({{"money", _pendingPrice}, {"callFunc", take<&TreasureHuntPanel::buyOne>()}}));
}

void TreasureHuntPanel::buyOne() {
    GC_PANEL_GUARD();
    dispatchEvent(TreasureEvent::BUG_MONEY_REQ, Value::map({{"type", _kind.type}, {"num", SINGLE}}));
    // The cover goes up without waiting for the purchase to be answered; the hunt itself is sent
    // later, by touching a spot.
    setCoverShown(false);
}

void TreasureHuntPanel::onItemClickHandle(const Value& touch) {
    GC_PANEL_GUARD();
    // Kept so that onRewardRespHandle can put the opened picture where the player touched.
    _sender = dynamic_cast<engine::Widget*>(touch["sender"].asObject());
    explore();
}

void TreasureHuntPanel::explore() {
    GC_PANEL_GUARD();
    if (!_btnOrTenBtnEnable) return;
    // Lowered before the request goes out, so quick touches on several spots send one hunt.
    // onRewardConfirmed, a role update or setTouchEnable raises it again.
    _btnOrTenBtnEnable = false;
    sendHunt(SINGLE);
}

void TreasureHuntPanel::sendHunt(int64_t num) {
    GC_PANEL_GUARD();
    dispatchEvent(TreasureEvent::EXPLORE_REQ, Value::map({{"type", _kind.type}, {"num", num}}));
}

void TreasureHuntPanel::onBeginTenLottery() {
    GC_PANEL_GUARD();
    _type = TEN_FOLD;
    const int64_t held = heldTokens();
    if (held >= TEN_FOLD) {
        sendHunt(TEN_FOLD);
        return;
    }
    // Tokens already held are used up first and only the shortfall is paid for: with 3 held, the
    // price is (TEN_FOLD - 3) times the price of one.
    _pendingPrice = (TEN_FOLD - held) * _lotteryPrice;
    const std::string ask = getTextWord(TEXT_CONFIRM);
    showMessageBox(framework::formatPrintf(ask, {Value(_pendingPrice)}).value_or(ask),
                   take<&TreasureHuntPanel::onBuyTenConfirmed>());
}

void TreasureHuntPanel::onBuyTenConfirmed() {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this,
                                Value::map({{"money", _pendingPrice}, {"callFunc", take<&TreasureHuntPanel::buyTen>()}}));
}

// Buys the tokens but does not hunt; autoTenGet sends the ten-fold hunt as a step of its own.
void TreasureHuntPanel::buyTen() {
    GC_PANEL_GUARD();
    dispatchEvent(TreasureEvent::BUG_MONEY_REQ,
                  Value::map({{"type", _kind.type}, {"num", TEN_FOLD}, {"autoTenBuy", TEN_FOLD}}));
}

void TreasureHuntPanel::autoTenGet(const Value& /*reply*/) {
    GC_PANEL_GUARD();
    sendHunt(TEN_FOLD);
}

void TreasureHuntPanel::onRewardRespHandle(const Value& reply) {
    GC_PANEL_GUARD();
    for (int spot = 1; spot <= SPOTS; ++spot) framework::setShown(child(spotPath(spot)), false);
    // Only the kind hunted spent its free hunt: the other kind's stays offered.
    if (auto* lottery = proxy<LotteryProxy>()) {
        // The store's list is wrapped under "taobaos" because huntFreeTimes looks there. If kind 1
        // was hunted while both kinds had one free hunt, the store is given 0 and 1.
        const Value held = Value::map({{"taobaos", lottery->getisFreeTanbao()}});
        lottery->setIsFreeTanbao(_kind.type == 1 ? 0 : huntFreeTimes(held, 1), _kind.type == 2 ? 0 : huntFreeTimes(held, 2));
    }
    engine::Widget* opened = child("Image_2/openItem");
    engine::Widget* spot = _sender.get();
    if (opened) {
        // If the touched spot is no longer there, the opened picture still appears, at its
        // previous place.
        if (spot) opened->setPosition(spot->getPosition());
        opened->setVisible(true);
    }
    // The single reward is wrapped in a list of one for the popup, while the ten-fold reply's
    // "getid" is passed on as it is.
    if (component::UIGetProp* popup = getRewardPopup())
        popup->show(Value::list({reply["getid"]}), take<&TreasureHuntPanel::onRewardConfirmed>());
}

// Runs when the player closes the reward popup, and brings the tab back to its state before the
// hunt: spots restored, touches allowed, cover down and the button's title set to TEXT_HUNT.
void TreasureHuntPanel::onRewardConfirmed() {
    GC_PANEL_GUARD();
    resetItemPictOpenFun();
    _btnOrTenBtnEnable = true;
    setCoverShown(true);
    setSingleTitle(TEXT_HUNT);
}

void TreasureHuntPanel::onTenRewardRespHandle(const Value& reply) {
    GC_PANEL_GUARD();
    if (component::UIGetProp* popup = getTenRewardPopup()) popup->show(reply["getid"]);
    showSysMessage(getTextWord(TEXT_BOUGHT));
    // Touches are allowed again at once, without waiting for the popup, since a ten-fold hunt has
    // no spots or cover to put back.
    _btnOrTenBtnEnable = true;
}

void TreasureHuntPanel::resetItemPictOpenFun() {
    GC_PANEL_GUARD();
    for (int spot = 1; spot <= SPOTS; ++spot) framework::setShown(child(spotPath(spot)), true);
    framework::setShown(child("Image_2/openItem"), false);
}

void TreasureHuntPanel::setTouchEnable(bool open) {
    GC_PANEL_GUARD();
    _btnOrTenBtnEnable = open;
}

bool TreasureHuntPanel::getTouchEnable() {
    GC_PANEL_GUARD(false);
    return _btnOrTenBtnEnable;
}

int64_t TreasureHuntPanel::getLotteryType() {
    GC_PANEL_GUARD(0);
    return _kind.type;
}

int64_t TreasureHuntPanel::getGoldType() {
    GC_PANEL_GUARD(0);
    return _goldType;
}

int64_t TreasureHuntPanel::getLotteryPrice() {
    GC_PANEL_GUARD(0);
    return _lotteryPrice;
}

int64_t TreasureHuntPanel::getPressed() {
    GC_PANEL_GUARD(0);
    return _type;
}

RichTextAnimation* TreasureHuntPanel::getRichText() {
    GC_PANEL_GUARD(nullptr);
    return _richText.get();
}

component::UIGetProp* TreasureHuntPanel::getRewardPopup() {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    // Made on first use and kept until finalize. Single and ten-fold rewards each have a popup of
    // their own, and without a game the result is null, which the callers check.
    if (!_uiGetProp && game) _uiGetProp = engine::make<component::UIGetProp>(game->uiServices(), getParent(), this);
    return _uiGetProp.get();
}

component::UIGetProp* TreasureHuntPanel::getTenRewardPopup() {
    GC_PANEL_GUARD(nullptr);
    Game* game = gameOf(getView().getState());
    if (!_UIResourceGet && game)
        _UIResourceGet = engine::make<component::UIGetProp>(game->uiServices(), getParent(), this);
    return _UIResourceGet.get();
}

}  // namespace game
