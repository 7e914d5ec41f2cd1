/*
 * Runs the draw choice, the prices and the moving marquee card, and turns a draw's reply into the
 * result panel's list. The chosen type in _type decides the prices shown and the draw sent. The
 * marquee keeps itself going: showAction starts a crossing and books goOnAction, which starts the
 * next one only if the card has reached the end. The result panel calls back into this one for
 * prices, draws and the return to the marquee.
 */
#include "modules/consigliereRecruit/panel/ConsigliereRecruitPanel.h"

#include <random>

#include "component/shop/GoldCheck.h"
#include "engine/action/MoveActions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/ConsigliereProxy.h"
#include "modules/consigliereRecruit/panel/ConsigliereRewardPanel.h"
#include "modules/consigliereRecruit/panel/RecruitCards.h"
#include "modules/consigliereRecruit/view/ConsigliereRecruitView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* MARQUEE_CARD = "Panel_1/Panel_34/consigItem";
constexpr const char* PRICE_AREA = "Panel_1/rewardPanel";
constexpr const char* GOLD_ICON = "images/resourceIcon/206.png";
constexpr const char* TAEL_ICON = "images/resourceIcon/201.png";

}  // namespace

void ConsigliereRecruitPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    engine::Director* director = engine::Director::current();
    if (auto* background = child<engine::Widget>("sceneBg"); background && director) {
        // The background is stretched to the visible height and keeps its own width.
        background->setContentSize({background->getContentSize().width, director->getVisibleSize().height});
    }
    if (Game* game = gameOf(getView().getState())) {
        // Icons 2 and 4 price type 1 in gold, 1 and 3 type 2 in tael.
        for (int k = 1; k <= 4; ++k) {
            if (auto* icon = child<engine::ImageView>(std::string(PRICE_AREA) + "/image_" + std::to_string(k)))
                game->uiServices().textures.updateImageView(icon, k % 2 == 0 ? GOLD_ICON : TAEL_ICON);
        }
    }
    // The marquee's pool is collected once, here; showAction only picks from it.
    if (auto* store = proxy<ConsigliereProxy>()) {
        for (const auto& [id, row] : store->getAllConsig().entries()) {
            const int64_t quality = row["quality"].asInt();
            if (quality >= 1 && quality <= MARQUEE_TOP_QUALITY) _marquee.push(row);
        }
    }
    for (const char* button : {"Panel_1/onceBtn", "Panel_1/fiveTimeBtn"}) {
        if (auto* widget = child<engine::Widget>(button)) addTouchEventListener(widget, take<&ConsigliereRecruitPanel::touchBtn>());
    }
    // The widget names speak of once and five, but these two choose the draw type; how many are
    // drawn depends on the button touched.
    const std::pair<const char*, int64_t> selectors[] = {{"Panel_1/selectOnce", GOLD_TYPE}, {"Panel_1/selectFive", TAEL_TYPE}};
    for (const auto& [path, type] : selectors) {
        if (auto* widget = child<engine::Widget>(path)) {
            widget->setProperty("type", type);
            addTouchEventListener(widget, take<&ConsigliereRecruitPanel::selectCall>());
        }
    }
}

void ConsigliereRecruitPanel::finalize() {
    // The callback is the key by which the timer is removed, so it is emptied only after the
    // removal.
    if (Services* services = getView().services(); services && _goOn) services->timerManager().remove(_goOn, this);
    _goOn = {};
    BasicPanel::finalize();
}

void ConsigliereRecruitPanel::onShowHandler(const Value& /*data*/) {
    // Sent back to the start first, because showAction moves the card from wherever it stands.
    if (engine::Node* card = getChildByName(MARQUEE_CARD)) card->setPositionX(MARQUEE_START_X);
    updateInfo(GOLD_TYPE);
    showAction();
}

// The close button has two meanings. With the result panel up it returns to the draw choice,
// restores the price area that the reply hid and restarts the marquee; otherwise it closes the
// whole module.
void ConsigliereRecruitPanel::onClosePanelHandler() {
    engine::Node* card = getChildByName(MARQUEE_CARD);
    if (card) {
        card->stopAllActions();
        card->setPositionX(MARQUEE_START_X);
    }
    framework::BasicPanel* result = getView().getPanel(ConsigliereRewardPanel::NAME);
    if (result && result->isVisible()) {
        showPriceArea(true);
        result->hide();
        updateInfo(_type);
        showAction();
        return;
    }
    static_cast<ConsigliereRecruitView&>(getView()).hideModuleHandler();
}

Value ConsigliereRecruitPanel::priceOf(int64_t type) {
    GC_PANEL_GUARD(Value());
    auto* store = proxy<ConsigliereProxy>();
    // Types count from 1 and the price list from 0: type 1 reads entry 0, type 2 entry 1.
    return store ? store->getRecruitInfo()[static_cast<int>(type - 1)] : Value();
}

void ConsigliereRecruitPanel::updateInfo(int64_t type) {
    GC_PANEL_GUARD();
    _type = type;
    if (engine::Node* mark = getChildByName("Panel_1/selectOnce/img")) mark->setVisible(type == GOLD_TYPE);
    if (engine::Node* mark = getChildByName("Panel_1/selectFive/img")) mark->setVisible(type == TAEL_TYPE);
    for (int k = 1; k <= 4; ++k) {
        // An icon is visible when its evenness agrees with the gold choice. For gold, k = 2 gives
        // true == true and shows, k = 1 gives false == true and hides; for tael it is the reverse.
        if (engine::Node* icon = getChildByName(std::string(PRICE_AREA) + "/image_" + std::to_string(k)))
            icon->setVisible((k % 2 == 0) == (type == GOLD_TYPE));
    }
    const Value price = priceOf(type);
    setText(std::string(PRICE_AREA) + "/text_1", std::to_string(price["onceprice"].asInt()));
    setText(std::string(PRICE_AREA) + "/text_2", std::to_string(price["fiveprice"].asInt()));
}

void ConsigliereRecruitPanel::selectCall(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        updateInfo(sender->getProperty("type").asInt());
}

// Starts one crossing with a newly picked counsellor and books the check that follows it. It does
// not set the starting position; callers that want a full crossing do so first.
void ConsigliereRecruitPanel::showAction() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    Services* services = getView().services();
    auto* card = child<engine::Widget>(MARQUEE_CARD);
    if (!game || !services || !card) return;
    // Brings back the selectors that hideCheckBox hid while the result panel was up.
    for (const char* selector : {"Panel_1/selectOnce", "Panel_1/selectFive"}) {
        if (engine::Node* widget = getChildByName(selector)) widget->setVisible(true);
    }
    // An empty pool must skip the pick, as size() - 1 would wrap round to a huge bound. The card
    // then crosses with the content it has.
    if (!_marquee.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, _marquee.size() - 1);
        recruit::showCard(*this, card, _marquee.at(pick(game->uiServices().random)));
    }
    card->stopAllActions();
    // From 700 to -60 the card covers 760 units in 5 seconds, 152 a second. The actions stopped
    // just above would otherwise pull on it at the same time.
    card->runAction(engine::MoveTo::create(MARQUEE_SECONDS, {MARQUEE_END_X, MARQUEE_END_Y}));
    // One pending check at a time: a new start replaces the last one's.
    if (_goOn) services->timerManager().remove(_goOn, this);
    _goOn = take<&ConsigliereRecruitPanel::goOnAction>();
    // The check comes at 6000 ms, one second after the crossing should have ended, so the card is
    // normally at its end position by then.
    services->timerManager().addOnce(MARQUEE_REPEAT_MS, _goOn, this);
}

void ConsigliereRecruitPanel::goOnAction() {
    GC_PANEL_GUARD();
    engine::Node* card = getChildByName(MARQUEE_CARD);
    // A card parked by a draw's reply stays: the marquee has been stopped.
    if (!card || card->getPositionX() > MARQUEE_END_X) return;
    // Reached only at or beyond -60, so the jump back to 700 happens after the card has left.
    card->setPositionX(MARQUEE_START_X);
    showAction();
}

// Called by the result panel when it shows, since that panel has selectors of its own.
void ConsigliereRecruitPanel::hideCheckBox() {
    GC_PANEL_GUARD();
    for (const char* selector : {"Panel_1/selectOnce", "Panel_1/selectFive"}) {
        if (engine::Node* widget = getChildByName(selector)) widget->setVisible(false);
    }
}

void ConsigliereRecruitPanel::showPriceArea(bool shown) {
    GC_PANEL_GUARD();
    if (engine::Node* area = getChildByName(PRICE_AREA)) area->setVisible(shown);
}

void ConsigliereRecruitPanel::onRecruitingResp(const Value& reply) {
    GC_PANEL_GUARD();
    auto* store = proxy<ConsigliereProxy>();
    if (!store) return;
    showPriceArea(false);
    Value drawn = Value::list();
    // Ids without a row are dropped and repeated ones kept, in the reply's order: ids 7, 7, 9 with
    // no row for 9 give two cards of 7.
    for (const Value& id : reply["getids"].items()) {
        const Value row = store->getDataById(id.asInt());
        if (!row.isNull()) drawn.push(row);
    }
    if (engine::Node* card = getChildByName(MARQUEE_CARD)) {
        // Stopping at 700 is what parks the marquee: a check still pending finds the position
        // above -60 and returns without a restart.
        card->stopAllActions();
        card->setPositionX(MARQUEE_START_X);
    }
    // The type comes from the reply rather than from _type, so the result panel shows the type
    // that was really drawn.
    getView().getPanel(ConsigliereRewardPanel::NAME)->show(Value::map({{"type", reply["type"]}, {"list", drawn}}));
}

void ConsigliereRecruitPanel::isShowRechargeUI(const Value& sender) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, sender, getParent());
}

void ConsigliereRecruitPanel::sendDraw(int64_t type, int64_t count) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<ConsigliereProxy>()) store->onTriggerNet260005Req(Value::map({{"type", type}, {"num", count}}));
}

void ConsigliereRecruitPanel::touchBtn(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // Only the button named onceBtn draws one; the other one wired to this handler draws five.
    const int64_t count = sender->getName() == "onceBtn" ? 1 : 5;
    // Copied now, so the callbacks below send the type that was asked about even if _type changes
    // while the question is open.
    const int64_t type = _type;
    if (type == TAEL_TYPE) {
        sendDraw(type, count);
        return;
    }
    const Value entry = priceOf(type);
    const int64_t price = (count == 1 ? entry["onceprice"] : entry["fiveprice"]).asInt();
    // The text takes the price first and the count second; if it cannot be formatted the question
    // is empty.
    const std::string question = framework::formatPrintf(getTextWord(GOLD_QUESTION_TEXT), {Value(price), Value(count)})
                                     .value_or("");
    // Confirming does not draw yet. It passes the price and a nested callback to the gold check,
    // and the request leaves only when that callback is run.
    showMessageBox(question, engine::Callback::bind(this, [this, price, type, count] {
        isShowRechargeUI(Value::map(
            {{"money", price},
             {"callFunc", engine::Callback::bind(this, [this, type, count] { sendDraw(type, count); }, "recruit draw")}}));
    }, "recruit confirm"));
}

int64_t ConsigliereRecruitPanel::getType() {
    GC_PANEL_GUARD(0);
    return _type;
}

}  // namespace game
