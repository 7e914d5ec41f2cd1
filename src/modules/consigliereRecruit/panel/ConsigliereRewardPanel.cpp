/*
 * Reveals the drawn counsellors one after another and offers another draw or the way back. It
 * opens with a type and a list of rows; the list's size then stands for the draw's count in
 * prices, button text and repeat draws. Prices, requests and the gold check are borrowed from the
 * main recruiting panel, while _type here is a separate choice that reaches the main panel only
 * through backCall.
 */
#include "modules/consigliereRecruit/panel/ConsigliereRewardPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "modules/consigliereRecruit/panel/ConsigliereRecruitPanel.h"
#include "modules/consigliereRecruit/panel/RecruitCards.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* PRICE_AREA = "Panel_1/rewardPanel";
constexpr const char* GOLD_ICON = "images/resourceIcon/206.png";
constexpr const char* TAEL_ICON = "images/resourceIcon/201.png";

std::string cardPath(int k) { return "Panel_1/consigItem_" + std::to_string(k); }

}  // namespace

void ConsigliereRewardPanel::finalize() {
    // Stops a reveal still in progress; the callback is needed for the removal and so is cleared
    // after it.
    if (Services* services = getView().services(); services && _nextCard)
        services->timerManager().remove(_nextCard, this);
    _nextCard = {};
    BasicPanel::finalize();
}

void ConsigliereRewardPanel::initPanel() {
    BasicPanel::initPanel();
    if (Game* game = gameOf(getView().getState())) {
        for (int k = 1; k <= 4; ++k) {
            if (auto* icon = child<engine::ImageView>(std::string(PRICE_AREA) + "/image_" + std::to_string(k)))
                game->uiServices().textures.updateImageView(icon, k % 2 == 0 ? GOLD_ICON : TAEL_ICON);
        }
    }
    // The widget names do not tell the roles here: onceBtn goes back to the main panel and
    // fiveTimeBtn draws again.
    if (auto* back = child<engine::Widget>("Panel_1/onceBtn"))
        addTouchEventListener(back, take<&ConsigliereRewardPanel::backCall>());
    if (auto* again = child<engine::Widget>("Panel_1/fiveTimeBtn"))
        addTouchEventListener(again, take<&ConsigliereRewardPanel::againCall>());
    const std::pair<const char*, int64_t> selectors[] = {{"Panel_1/selectOnce", ConsigliereRecruitPanel::GOLD_TYPE},
                                                         {"Panel_1/selectFive", ConsigliereRecruitPanel::TAEL_TYPE}};
    for (const auto& [path, type] : selectors) {
        if (auto* widget = child<engine::Widget>(path)) {
            widget->setProperty("type", type);
            addTouchEventListener(widget, take<&ConsigliereRewardPanel::selectCall>());
        }
    }
}

void ConsigliereRewardPanel::onShowHandler(const Value& data) {
    auto* main = static_cast<ConsigliereRecruitPanel*>(getView().getPanel(ConsigliereRecruitPanel::NAME));
    Services* services = getView().services();
    if (!main || !services) return;
    main->hideCheckBox();
    _list = data["list"];
    for (int k = 1; k <= CARDS; ++k) {
        // Every slot is hidden first, so a single draw after a draw of five leaves no old cards
        // behind.
        if (engine::Node* card = getChildByName(cardPath(k))) card->setVisible(false);
    }
    _shown = 0;
    // A timer left from the last show is removed while its callback is still known; otherwise it
    // would go on revealing cards of the new list.
    if (_nextCard) services->timerManager().remove(_nextCard, this);
    _nextCard = take<&ConsigliereRewardPanel::showNextCard>();
    // The first card appears at once and the timer brings the others, hence CARDS - 1 repeats. A
    // list of one needs no timer.
    showNextCard();
    if (_list.size() > 1) services->timerManager().add(CARD_DELAY_MS, _nextCard, this, CARDS - 1);
    if (auto* again = child<engine::Button>("Panel_1/fiveTimeBtn")) {
        again->setTitleText(
            framework::formatPrintf(getTextWord(AGAIN_TEXT), {Value(static_cast<int64_t>(_list.size()))}).value_or(""));
    }
    setDrawState(data["type"].asInt(), static_cast<int64_t>(_list.size()));
}

void ConsigliereRewardPanel::showNextCard() {
    GC_PANEL_GUARD();
    // Ticks beyond the end of the list do nothing: with three rows, the fourth call finds _shown
    // at 3 and returns.
    if (_shown >= CARDS || static_cast<std::size_t>(_shown) >= _list.size()) return;
    ++_shown;
    // Slots count from 1 and the list from 0. The first call raises _shown to 1 and puts entry 0
    // into consigItem_1.
    recruit::showCard(*this, child<engine::Widget>(cardPath(_shown)), _list.at(static_cast<std::size_t>(_shown - 1)));
}

// Shows a single price, that of the given type and count, in text_2 beside image_4 for gold or
// image_3 for tael. The pieces of the other price line stay hidden.
void ConsigliereRewardPanel::setDrawState(int64_t type, int64_t count) {
    GC_PANEL_GUARD();
    auto* main = static_cast<ConsigliereRecruitPanel*>(getView().getPanel(ConsigliereRecruitPanel::NAME));
    if (!main) return;
    _type = type;
    // Both marks are cleared before the chosen one is set, so at most one is visible after a
    // change of type.
    for (const char* mark : {"Panel_1/selectOnce/Image_34", "Panel_1/selectFive/Image_34"}) {
        if (engine::Node* node = getChildByName(mark)) node->setVisible(false);
    }
    for (const char* hidden : {"image_1", "image_2", "text_1"}) {
        if (engine::Node* node = getChildByName(std::string(PRICE_AREA) + "/" + hidden)) node->setVisible(false);
    }
    if (engine::Node* gold = getChildByName(std::string(PRICE_AREA) + "/image_4"))
        gold->setVisible(type == ConsigliereRecruitPanel::GOLD_TYPE);
    if (engine::Node* tael = getChildByName(std::string(PRICE_AREA) + "/image_3"))
        tael->setVisible(type == ConsigliereRecruitPanel::TAEL_TYPE);
    const Value entry = main->priceOf(type);
    // A count of 0 or 1 takes the single price, anything larger the price for five.
    setText(std::string(PRICE_AREA) + "/text_2",
            std::to_string((count <= 1 ? entry["onceprice"] : entry["fiveprice"]).asInt()));
    const char* chosen = type == ConsigliereRecruitPanel::GOLD_TYPE ? "Panel_1/selectOnce/Image_34" : "Panel_1/selectFive/Image_34";
    if (engine::Node* node = getChildByName(chosen)) node->setVisible(true);
}

void ConsigliereRewardPanel::selectCall(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        setDrawState(sender->getProperty("type").asInt(), static_cast<int64_t>(_list.size()));
}

void ConsigliereRewardPanel::backCall() {
    GC_PANEL_GUARD();
    auto* main = static_cast<ConsigliereRecruitPanel*>(getView().getPanel(ConsigliereRecruitPanel::NAME));
    if (!main) return;
    if (engine::Node* area = main->getChildByName(PRICE_AREA)) area->setVisible(true);
    // Carries the type chosen here back to the main panel, unlike that panel's close button, which
    // keeps its own.
    main->updateInfo(_type);
    // Also makes the main panel's selectors visible again, which onShowHandler had hidden.
    main->showAction();
    hide();
}

void ConsigliereRewardPanel::againCall() {
    GC_PANEL_GUARD();
    auto* main = static_cast<ConsigliereRecruitPanel*>(getView().getPanel(ConsigliereRecruitPanel::NAME));
    if (!main) return;
    // A repeat is for one or five, nothing between: a list of three rows still asks for five.
    const int64_t count = _list.size() <= 1 ? 1 : 5;
    const Value entry = main->priceOf(_type);
    const int64_t price = (count == 1 ? entry["onceprice"] : entry["fiveprice"]).asInt();
    const int64_t type = _type;
    const std::string question =
        framework::formatPrintf(getTextWord(AGAIN_TEXT + static_cast<int>(type)), {Value(price), Value(count)})
            .value_or("");
    showMessageBox(question, engine::Callback::bind(this, [this, main, type, count, price] {
        // Sending and hiding are kept in one callback, so this panel stays open as long as the
        // draw has not been sent.
        auto drawAndHide = engine::Callback::bind(this, [this, main, type, count] {
            main->sendDraw(type, count);
            hide();
        }, "recruit again");
        // Tael needs no gold check and is sent right after the confirmation; gold hands the
        // callback to the check, which decides whether it runs.
        if (type == ConsigliereRecruitPanel::TAEL_TYPE) {
            drawAndHide();
        } else {
            main->isShowRechargeUI(Value::map({{"money", price}, {"callFunc", drawAndHide}}));
        }
    }, "recruit again confirm"));
}

int64_t ConsigliereRewardPanel::getType() {
    GC_PANEL_GUARD(0);
    return _type;
}

int ConsigliereRewardPanel::getShownCards() {
    GC_PANEL_GUARD(0);
    // The number of cards revealed so far, which grows with the timer and starts again from 0 at
    // each show.
    return _shown;
}

}  // namespace game
