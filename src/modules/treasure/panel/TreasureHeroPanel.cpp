/*
 * Runs the card hunt as a small state machine: _curType holds the view drawn, and showOtherInfo
 * sets it and redraws the controls to match. Starting and refreshing set _curType and the pending
 * animation in _isShowAction before they send their request; the reply arrives in
 * onHeroLotteryUpdate, which reads both fields to choose what to draw and play. Steps that ask for
 * gold pass a message box and then isShowRechargeUI before the request goes out. Positions run
 * from 1 to 9 in the widgets and in the open request, but from 0 in the record's "indexes" and
 * "candidates", hence the p - 1 steps.
 */
#include "modules/treasure/panel/TreasureHeroPanel.h"

#include "component/UICCBLayer.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/treasure/core/RichTextAnimation.h"
#include "modules/treasure/event/TreasureEvent.h"
#include "modules/treasure/panel/TreasurePanel.h"

namespace game {
namespace {

using engine::Value;
using framework::setShown;

constexpr const char* INDEX = "index";

// The layout actions each pending animation plays, in order.
std::vector<std::string> actionsOf(const std::string& pending) {
    // "start", "flush", "flushDone", "open" and "exit" are the values the handlers below put in
    // _isShowAction. A name not listed gives an empty queue, so showActionByFlag then goes
    // straight to onActionEnd and its follow-up still runs.
    if (pending == "open") return {"gaishang", "xipai"};
    if (pending == "start") return {"fapai"};
    if (pending == "flush") return {"gaishang"};
    if (pending == "flushDone") return {"fangkai"};
    if (pending == "exit") return {"shoupai"};
    return {};
}

// The tab clears its ticker and drops it; its next idle view makes a new one.
void drop(engine::RefPtr<RichTextAnimation>& ticker) {
    if (!ticker) return;
    // The reference parameter matters: the caller's own field becomes null, and showHistories
    // tests that field to choose between making a ticker and updating one.
    ticker->removeAll();
    ticker = nullptr;
}

// Items that are not numbers are skipped, and an empty list gives false.
bool listHas(const Value& list, int64_t value) {
    for (const Value& item : list.items())
        if (item.isNumber() && item.asInt() == value) return true;
    return false;
}

}  // namespace

TreasureHeroPanel::TreasureHeroPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(), nullptr, false, "TreasureHeroPanel") {}

// The header only forward-declares the types its RefPtr members hold, so the destructor is defined
// here, where those types are complete.
TreasureHeroPanel::~TreasureHeroPanel() = default;

void TreasureHeroPanel::finalize() {
    drop(_richText);
    // The icons and effects were built on this panel's own widgets, so they are finalized before
    // BasicPanel::finalize runs. Clearing the map also keeps getCardIcon from handing out a
    // finalized icon.
    for (auto& [position, icon] : _cardIcons) icon->finalize();
    _cardIcons.clear();
    for (auto& effect : _boxEffects) effect->finalize();
    _boxEffects.clear();
    BasicPanel::finalize();
}

LotteryProxy* TreasureHeroPanel::lottery() {
    GC_PANEL_GUARD(nullptr);
    return proxy<LotteryProxy>();
}

// Counts the cards opened in this hunt, from the panel's copy of the record. The callers add 1 to
// get n, the number of the next card, which indexes the price tables as n - 1.
int64_t TreasureHeroPanel::lotteryTimes() {
    GC_PANEL_GUARD(0);
    return _HeroLotteryInfo["lotterytimes"].asInt();
}

// Asks the store on each call instead of reading _HeroLotteryInfo, so the countdown moves on
// between two replies. Without a store it gives 0, which the callers treat as no hunt time left.
int64_t TreasureHeroPanel::remainTime() {
    GC_PANEL_GUARD(0);
    LotteryProxy* store = lottery();
    return store ? store->getHeroRemainTime() : 0;
}

std::string TreasureHeroPanel::formatted(int textId, const std::vector<Value>& args) {
    GC_PANEL_GUARD(std::string());
    const std::string format = getTextWord(textId);
    // If the arguments do not fit the format, the raw text is shown instead of nothing.
    return framework::formatPrintf(format, args).value_or(format);
}

int TreasureHeroPanel::getCurType() {
    GC_PANEL_GUARD(LOCKED);
    return _curType;
}

bool TreasureHeroPanel::getIsUnLock() {
    GC_PANEL_GUARD(false);
    return isUnLock;
}

RichTextAnimation* TreasureHeroPanel::getRichText() {
    GC_PANEL_GUARD(nullptr);
    return _richText.get();
}

engine::Widget* TreasureHeroPanel::getCard(int position) {
    GC_PANEL_GUARD(nullptr);
    // The arrays have ten slots so that a position can index them directly; slot 0 stays null. A
    // position outside 1 to 9 gives null rather than a read past the end.
    return position >= 1 && position <= maxCardCount ? cardMaps[position] : nullptr;
}

engine::Widget* TreasureHeroPanel::getOpenCard(int position) {
    GC_PANEL_GUARD(nullptr);
    return position >= 1 && position <= maxCardCount ? cardOpenMaps[position] : nullptr;
}

// An icon exists once updateOpenedCard has drawn a reward at that position; before that the result
// is null.
component::UIIcon* TreasureHeroPanel::getCardIcon(int position) {
    GC_PANEL_GUARD(nullptr);
    auto it = _cardIcons.find(position);
    return it == _cardIcons.end() ? nullptr : it->second.get();
}

void TreasureHeroPanel::initPanel() {
    BasicPanel::initPanel();
    _boxImg = child("effectPanel/boxImg");
    _cardPanel = child("cardPanel");
    _coverPanel = child("coverPanel");
    _effectPanel = child("effectPanel");
    _leftBtn = child<engine::Button>("downPanel/leftBtn");
    _middleBtn = child<engine::Button>("downPanel/middleBtn");
    _rightBtn = child<engine::Button>("downPanel/rightBtn");
    for (int i = 1; i <= maxCardCount; ++i) {
        cardMaps[i] = child("cardPanel/card" + std::to_string(i));
        cardOpenMaps[i] = child("cardPanel/openCard" + std::to_string(i));
        // onCardBtnTouch reads this property back from the touched widget to learn its position,
        // as one handler serves all the cards.
        for (engine::Widget* card : {cardMaps[i], cardOpenMaps[i]})
            if (card) card->setProperty(INDEX, i);
        if (engine::Widget* card = cardMaps[i]) {
            card->setOpacity(255);
            card->setVisible(true);
            card->setTouchEnabled(true);
        }
    }
    setShown(_boxImg, false);
    setText("topPanel/Label", getTextWord(TEXT_TITLE));
    adaptiveView();
    if (Game* game = gameOf(getView().getState())) {
        const ConfigRow row =
            game->uiServices().configData.getConfigById("HeroGetConfig", Value(1));
        // Without a price in the row, the first gold price, 28, stands in.
        _lotteryPrice = row.getInt("goldprice", NEED_GOLD[0]);
        // The second entry of "openneed" gives the item type whose held count
        // onUpdateRoleInfoOpenFun shows.
        _goldType = framework::StringUtils::jsonDecode(row.getText("openneed")).at(1).asInt();
    }
    // The tab starts out locked, and stays so until onShowHandler or onShowHandlerResp has
    // compared the role's level with unLockLevel.
    isUnLock = false;
    showOtherInfo(LOCKED);
}

void TreasureHeroPanel::registerEvents() {
    for (int i = 1; i <= maxCardCount; ++i) {
        // Just the backs get a listener, so touching an opened face asks for nothing.
        if (engine::Widget* card = cardMaps[i])
            addTouchEventListener(card, take<&TreasureHeroPanel::onCardBtnTouch>());
    }
    addTouchEventListener(_leftBtn, take<&TreasureHeroPanel::onLeftBtnTouch>());
    addTouchEventListener(_middleBtn, take<&TreasureHeroPanel::onMiddleBtnTouch>());
    addTouchEventListener(_rightBtn, take<&TreasureHeroPanel::onRightBtnTouch>());
}

void TreasureHeroPanel::adaptiveView() {
    GC_PANEL_GUARD();
    // The backgrounds reach from the buttons' strip up to the tab bar of the screen's main panel.
    Game* game = gameOf(getView().getState());
    engine::Widget* down = child("downPanel");
    engine::Node* tabs = getTabsPanel();
    // The stretch is measured between the buttons' strip and the tab bar, so without either one
    // the layout is left as it is. It is worked out again on each show and each hunt update.
    if (!game || !down || !tabs) return;
    TimerManager& timers = game->uiServices().timers;
    const double downHeight = down->getContentSize().height;
    for (engine::Widget* background : {child("bgPanel"), _coverPanel})
        if (background) framework::NodeUtils::adaptivePanelBg(timers, background, downHeight, tabs);
    framework::NodeUtils::adaptiveTopPanel(child("topPanel"));
}

void TreasureHeroPanel::onUpdateRoleInfoOpenFun() {
    GC_PANEL_GUARD();
    _haveGold = GoldCheck::getGold(*this);
    setText("topPanel/moneyC", std::to_string(_haveGold));
    auto* items = proxy<ItemProxy>();
    setText("topPanel/luckyC", std::to_string(items ? items->getItemNumByType(_goldType) : 0));
}

void TreasureHeroPanel::onShowHandler(const Value& /*data*/) {
    // Forgets the last card touched, so that the same position can be chosen again after the tab
    // reopens.
    lastIndex = 0;
    adaptiveView();
    resetAllCardsOpacity();
    onUpdateRoleInfoOpenFun();
    if (LotteryProxy* store = lottery()) _HeroLotteryInfo = store->getHeroLotteryInfo();
    // With time left, the stored record is enough to draw the hunt, so no request is sent. The tab
    // then opens in the picking view even if the player left it during the preview, because the
    // record is not asked which of the two it was.
    if (remainTime() > 0) {
        auto* role = proxy<RoleProxy>();
        if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_level) < unLockLevel) {
            isUnLock = false;
            showOtherInfo(LOCKED);
        } else {
            isUnLock = true;
            showRemainTreasure();
        }
        return;
    }
    // IDLE is set before the request so that the reply does not enter the PREVIEW or PICKING
    // branch of onHeroLotteryUpdate with a view left over from last time. It falls through to
    // onShowHandlerResp, which picks the view afresh.
    _curType = IDLE;
    if (LotteryProxy* store = lottery()) store->onTriggerNet150004Req();
}

void TreasureHeroPanel::onHeroLotteryUpdate() {
    GC_PANEL_GUARD();
    LotteryProxy* store = lottery();
    if (!store) return;
    adaptiveView();
    // All the copies are refreshed before any branch, since the drawing methods and the price
    // checks read these fields and not the store.
    _HeroLotteryInfo = store->getHeroLotteryInfo();
    _histories = store->getHistories();
    _haveGold = GoldCheck::getGold(*this);
    _heroGoldCount = store->getHeroGoldCount();
    // Status 0 means that no hunt is running, and it overrides whatever view was drawn.
    if (_HeroLotteryInfo["status"].asInt() == 0) {
        lastIndex = 0;
        onShowHandlerResp();
        return;
    }
    // In the preview an update answers a start or a refresh, and _isShowAction tells which. An
    // update with no pending action just redraws the faces, as showActionByFlag returns at once on
    // an empty flag.
    if (_curType == PREVIEW) {
        lastIndex = 0;
        if (_isShowAction == "start") {
            // The new rewards are put on the faces while the card panel is hidden. onBoxOpened
            // shows it again once the box delay has passed.
            setShown(_cardPanel, false);
            updateAllCards2(_HeroLotteryInfo["candidates"]);
            createBoxEffect();
        } else {
            setShown(_cardPanel, true);
            updateAllCards2(_HeroLotteryInfo["candidates"]);
            showActionByFlag();
        }
        showOtherInfo(PREVIEW);
        return;
    }
    if (_curType == PICKING) {
        showOtherInfo(PICKING);
        // This must come before the turn: it shows the newly opened card face up at once, and
        // openOneCardAction then puts the back in front again and flattens the face to start the
        // animation.
        updateAllCards();
        // The card asked for turns over once the record shows it open; a refused
        // request is not turned by a later update.
        const int position = _sender;
        _sender = 0;
        // A request for position 3 counts as granted when "indexes" holds 2.
        if (position > 0 && listHas(_HeroLotteryInfo["indexes"], position - 1))
            openOneCardAction(position);
        return;
    }
    lastIndex = 0;
    onShowHandlerResp();
}

// Picks the view from the role's level and the remaining time alone: locked below level 20,
// picking while time is left, idle otherwise.
void TreasureHeroPanel::onShowHandlerResp() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_level) < unLockLevel) {
        isUnLock = false;
        showUnLock();
        return;
    }
    isUnLock = true;
    // The idle view has no opened cards to keep, while a hunt with time left must be drawn with
    // the cards the record lists as open.
    if (remainTime() > 0) {
        showRemainTreasure();
    } else {
        showInitTreasure();
    }
}

void TreasureHeroPanel::showUnLock() {
    GC_PANEL_GUARD();
    showOtherInfo(LOCKED);
}

void TreasureHeroPanel::showInitTreasure() {
    GC_PANEL_GUARD();
    updateAllCards();
    showOtherInfo(IDLE);
    showHistories();
}

void TreasureHeroPanel::showRemainTreasure() {
    GC_PANEL_GUARD();
    showOtherInfo(PICKING);
    updateAllCards();
}

void TreasureHeroPanel::showHistories() {
    GC_PANEL_GUARD();
    // The ticker is kept across idle views and given the new list. It is built anew only after
    // drop has cleared the field.
    if (!_richText) {
        _richText = RichTextAnimation::create(*this, _histories, _coverPanel);
    } else {
        _richText->updateTextInfos(_histories);
    }
}

// Redraws every control whose look depends on the view, so a caller can come from any view without
// undoing the previous one. It draws no rewards: the callers pair it with updateAllCards or
// updateAllCards2 where the cards must change.
void TreasureHeroPanel::showOtherInfo(int view) {
    GC_PANEL_GUARD();
    _curType = view;
    _remainTime = remainTime();
    setShown(_boxImg, false);
    const int64_t refreshes = _HeroLotteryInfo["refreshtimes"].asInt();
    const int64_t opened = lotteryTimes();
    const std::string price = formatted(TEXT_PRICE, {Value(NEED_TOKENS[0]), Value(_lotteryPrice)});
    std::string tip;
    switch (view) {
        case LOCKED: tip = price; break;
        case IDLE:
            tip = _HeroLotteryInfo["opentimes"].asInt() == 0 ? getTextWord(TEXT_FIRST_FREE) : price;
            break;
        case PICKING:
            // With two cards opened the tip is filled with 2 and 5; with none it asks the player
            // to pick.
            tip = opened > 0 ? formatted(TEXT_OPENED, {Value(opened), Value(maxlotteryTimes)})
                             : getTextWord(TEXT_PICK);
            break;
        default: break;
    }
    setText("downPanel/tipTxt", tip);
    const bool closed = view == LOCKED || view == IDLE;
    setShown(_boxImg, closed);
    // The closed views show the box, so the cards are made transparent rather than hidden. Whoever
    // shows them again must bring the opacity back, as onShowHandler does for all cards and
    // updateOpenedCard for a face.
    if (closed) resetAllCardsOpacity(0);
    if (_richText) _richText->setVisible(view == IDLE);
    setShown(_coverPanel, closed);
    setText("coverPanel/playerInfo",
            view == LOCKED ? formatted(TEXT_LOCKED, {Value(unLockLevel)}) : "");

    setShown(_middleBtn, view != PREVIEW);
    if (_middleBtn) {
        framework::NodeUtils::setEnable(_middleBtn, view != LOCKED);
        _middleBtn->setTitleText(getTextWord(view == PICKING ? TEXT_END : TEXT_START));
    }
    setShown(_leftBtn, view == PREVIEW);
    setShown(_rightBtn, view == PREVIEW);
    // With 3 refreshes used the button still works and the text beside it shows 4 - 3 = 1; with 4
    // used it is disabled.
    if (_rightBtn) framework::NodeUtils::setEnable(_rightBtn, refreshes < maxRefreshTimes);
    setShown(child("downPanel/rightTipTxt"), view == PREVIEW);
    if (view == PREVIEW)
        setText("downPanel/rightTipTxt",
                formatted(TEXT_REFRESHES, {Value(maxRefreshTimes - refreshes)}));
    setShown(child("topPanel/remainTime"), view == PREVIEW || view == PICKING);
    if (view == PREVIEW || view == PICKING)
        setText("topPanel/remainTime", formatted(TEXT_REMAIN, {Value(_remainTime)}));
}

// Rewrites just the text. Whether the label is visible was settled by the last showOtherInfo.
void TreasureHeroPanel::update(int /*ms*/) {
    setText("topPanel/remainTime", formatted(TEXT_REMAIN, {Value(remainTime())}));
}

// Plays the actions of the pending animation one after another and runs the given callback after
// the last. With no flag set it returns early and the callback does not run.
void TreasureHeroPanel::showActionByFlag(const engine::Callback& then) {
    GC_PANEL_GUARD();
    if (_isShowAction.empty()) return;
    setMask(true);
    _actionQueue = actionsOf(_isShowAction);
    _actionThen = then;
    playNextAction();
}

void TreasureHeroPanel::playNextAction() {
    GC_PANEL_GUARD();
    while (!_actionQueue.empty()) {
        const std::string name = _actionQueue.front();
        _actionQueue.erase(_actionQueue.begin());
        // playAction calls this method again when the action ends, so a started action leaves the
        // loop. One that could not start is skipped, which keeps a missing action from leaving the
        // mask up. For "open", "gaishang" plays first, its end brings "xipai", and the end of that
        // finds the queue empty.
        if (playAction(name, take<&TreasureHeroPanel::playNextAction>())) return;
    }
    onActionEnd();
}

void TreasureHeroPanel::onActionEnd() {
    GC_PANEL_GUARD();
    setMask(false);
    // The flag is cleared before the callback runs, because onFlushCovered sets it anew to
    // "flushDone" and that value must survive.
    _isShowAction.clear();
    // The callback is moved to a local and the field emptied first, so the callback may start
    // another animation with a follow-up of its own.
    const engine::Callback then = _actionThen;
    _actionThen = {};
    if (then) then();
}

void TreasureHeroPanel::createBoxEffect() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_effectPanel) return;
    setMask(true);
    setShown(_boxImg, false);
    auto effect = component::UICCBLayer::create(game->uiServices().files, BOX_EFFECT, _effectPanel,
                                                {}, take<&TreasureHeroPanel::onBoxEffectEnd>());
    // The effect takes the place of the still box image, which has just been hidden.
    if (_boxImg) effect->setPosition(_boxImg->getPositionX(), _boxImg->getPositionY());
    _boxEffects.push_back(effect);
    // The cards come in on this timer and not at the end of the effect, so the deal starts 1000 ms
    // after the box begins to open, whether or not the effect is still playing.
    game->uiServices().timers.addOnce(BOX_DELAY_MS, take<&TreasureHeroPanel::onBoxOpened>(), this);
}

void TreasureHeroPanel::onBoxEffectEnd() {
    GC_PANEL_GUARD();
    setMask(false);
}

void TreasureHeroPanel::onBoxOpened() {
    GC_PANEL_GUARD();
    setShown(_cardPanel, true);
    showActionByFlag();
}

// Turns a card by narrowing its back to nothing while the face widens. Both take TURN_SECONDS in
// total, 0.2 s: the face waits 0.1 s at zero width and then grows for 0.1 s.
void TreasureHeroPanel::openOneCardAction(int position) {
    GC_PANEL_GUARD();
    engine::Widget* back = cardMaps[position];
    engine::Widget* face = cardOpenMaps[position];
    if (!back || !face) return;
    // The mask stays up until onCardTurned, so no second card can be touched in the middle of a
    // turn.
    setMask(true);
    back->setVisible(true);
    back->setScaleX(1);
    face->setVisible(true);
    face->setScaleX(0);
    back->runAction(engine::ScaleTo::create(TURN_SECONDS, 0, 1));
    face->runAction(engine::Sequence::create(
        engine::DelayTime::create(TURN_SECONDS / 2),
        engine::ScaleTo::create(TURN_SECONDS / 2, 1, 1),
        engine::CallFunc::create(engine::Callback::bind(this, [this, position] {
            if (engine::Widget* b = cardMaps[position]) {
                b->setVisible(false);
                b->setScaleX(1);  // ready for the next lay-out
            }
            onCardTurned();
        }))));
}

void TreasureHeroPanel::onCardTurned() {
    GC_PANEL_GUARD();
    setMask(false);
}

// Draws the picking state from the record: every card face down, then the opened ones face up. If
// "indexes" is [0, 4], cards 1 and 5 show their rewards and the other seven their backs.
void TreasureHeroPanel::updateAllCards() {
    GC_PANEL_GUARD();
    const Value indexes = _HeroLotteryInfo["indexes"];
    const Value candidates = _HeroLotteryInfo["candidates"];
    for (int p = 1; p <= maxCardCount; ++p) {
        setShown(cardMaps[p], true);
        setShown(cardOpenMaps[p], false);
        if (listHas(indexes, p - 1)) {
            setShown(cardMaps[p], false);
            updateOpenedCard(p, candidates.at(static_cast<std::size_t>(p - 1)));
        }
    }
}

// Puts a reward on every face for the preview. A list shorter than nine leaves the remaining
// positions as they were, and an empty one changes nothing.
void TreasureHeroPanel::updateAllCards2(const Value& rewards) {
    GC_PANEL_GUARD();
    for (int p = 1; p <= maxCardCount && static_cast<std::size_t>(p) <= rewards.size(); ++p)
        updateOpenedCard(p, rewards.at(static_cast<std::size_t>(p - 1)));
}

void TreasureHeroPanel::updateOpenedCard(int position, const Value& reward) {
    GC_PANEL_GUARD();
    engine::Widget* face = cardOpenMaps[position];
    Game* game = gameOf(getView().getState());
    // A reward that is not a map is ignored before the face is touched, so the card does not turn
    // up without a reward.
    if (!face || !reward.isMap() || !game) return;
    face->setVisible(true);
    face->setOpacity(255);
    // Later rewards go into the icon already there, so a position keeps one icon through refreshes
    // and new hunts, along with the name's font size and place set below.
    if (component::UIIcon* icon = getCardIcon(position)) {
        icon->updateData(reward);
        return;
    }
    engine::Widget* holder = child(face, "iconImg");
    if (!holder) return;
    component::UIIconOptions options;
    options.showName = true;
    auto icon = engine::make<component::UIIcon>(game->uiServices(), holder, reward, options);
    if (engine::Text* name = icon->getNameChild()) {
        name->setFontSize(NAME_FONT_SIZE);
        name->setPosition({0, NAME_Y});
    }
    _cardIcons[position] = icon;
}

void TreasureHeroPanel::resetAllCardsOpacity(uint8_t opacity) {
    GC_PANEL_GUARD();
    for (int p = 1; p <= maxCardCount; ++p)
        for (engine::Widget* card : {cardMaps[p], cardOpenMaps[p]})
            if (card) card->setOpacity(opacity);
}

// Tells whether a start needs no gold: either no hunt has been opened yet by the record's count,
// or the hero tokens cover the next card. With no card opened n is 1 and one token is enough; with
// two opened n is 3 and four are needed. The range test comes first, so n = 6 never reaches the
// table.
bool TreasureHeroPanel::hasFreeOChance() {
    GC_PANEL_GUARD(false);
    if (_HeroLotteryInfo["opentimes"].asInt() == 0) return true;
    const int64_t n = lotteryTimes() + 1;
    return n <= maxlotteryTimes && NEED_TOKENS[static_cast<std::size_t>(n - 1)] <= _heroGoldCount;
}

void TreasureHeroPanel::onMiddleBtnTouch() {
    GC_PANEL_GUARD();
    if (!isUnLock) {
        showOtherInfo(LOCKED);
        return;
    }
    // The same button ends a hunt while picking and starts one while idle; in the preview
    // showOtherInfo hides it.
    if (_curType == PICKING) {
        isSaveAndExit(false, true);
        return;
    }
    if (_curType != IDLE) return;
    const int64_t n = lotteryTimes() + 1;
    // A new hunt has no card opened, so n must be 1 and the price asked below is one times
    // _lotteryPrice.
    if (n != 1) return;
    if (hasFreeOChance()) {
        startLottery();
        return;
    }
    showMessageBox(formatted(TEXT_START_CONFIRM, {Value(n * _lotteryPrice)}),
                   take<&TreasureHeroPanel::onStartConfirmed>());
}

// The second of two steps before a paid start: the player has agreed to the price, and
// startLottery is passed on as the step to run next.
void TreasureHeroPanel::onStartConfirmed() {
    GC_PANEL_GUARD();
    isShowRechargeUI((lotteryTimes() + 1) * _lotteryPrice,
                     take<&TreasureHeroPanel::startLottery>());
}

void TreasureHeroPanel::startLottery() {
    GC_PANEL_GUARD();
    // Both fields are set before the request is sent, because onHeroLotteryUpdate needs them to
    // tell that the reply is a fresh deal with the box effect.
    _curType = PREVIEW;
    _isShowAction = "start";
    if (LotteryProxy* store = lottery()) store->onTriggerNet150005Req();
}

void TreasureHeroPanel::onRightBtnTouch() {
    GC_PANEL_GUARD();
    if (!isUnLock) {
        showOtherInfo(LOCKED);
        return;
    }
    _curType = PREVIEW;
    _isShowAction = "flush";
    // The request waits for this animation: onFlushCovered sends it, and the reply then plays
    // "flushDone" over the new rewards.
    showActionByFlag(take<&TreasureHeroPanel::onFlushCovered>());
}

void TreasureHeroPanel::onFlushCovered() {
    GC_PANEL_GUARD();
    _isShowAction = "flushDone";
    if (LotteryProxy* store = lottery()) store->onTriggerNet150006Req();
}

// Moves from the preview to picking without asking the server. The record has no opened cards at
// this point, so updateAllCards turns all nine face down before the animation plays.
void TreasureHeroPanel::onLeftBtnTouch() {
    GC_PANEL_GUARD();
    if (!isUnLock) {
        showOtherInfo(LOCKED);
        return;
    }
    _curType = PICKING;
    _isShowAction = "open";
    showOtherInfo(PICKING);
    updateAllCards();
    showActionByFlag();
}

void TreasureHeroPanel::onCardBtnTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (!isUnLock) return;
    auto* card = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    const int position = card ? static_cast<int>(card->getProperty(INDEX).asInt()) : 0;
    // A second touch on the same card is dropped here, so it cannot open another box or send the
    // request twice. lastIndex goes back to 0 when the tab is shown or a hunt is dealt, refreshed
    // or over.
    if (position < 1 || position > maxCardCount || position == lastIndex) return;
    lastIndex = position;
    const int64_t n = lotteryTimes() + 1;
    if (n > maxlotteryTimes) {
        showSysMessage(getTextWord(TEXT_ALL_OPEN));
        return;
    }
    // The first card of a hunt is free and needs no question.
    if (n == 1) {
        onOpenCardReq();
        return;
    }
    // For the second card n is 2 and i is 1, so the box names 2 tokens or 56 gold.
    const auto i = static_cast<std::size_t>(n - 1);
    showMessageBox(
        formatted(TEXT_OPEN_CONFIRM, {Value(n), Value(NEED_TOKENS[i]), Value(NEED_GOLD[i])}),
        take<&TreasureHeroPanel::onOpenCardConfirmed>());
}

void TreasureHeroPanel::onOpenCardConfirmed() {
    GC_PANEL_GUARD();
    const int64_t n = lotteryTimes() + 1;
    // n is worked out again from the current record, which an update may have changed while the
    // box was open. The range test keeps n - 1 inside the five prices.
    if (n < 1 || n > maxlotteryTimes) return;
    isShowRechargeUI(NEED_GOLD[static_cast<std::size_t>(n - 1)],
                     take<&TreasureHeroPanel::onOpenCardReq>());
}

void TreasureHeroPanel::onOpenCardReq() {
    GC_PANEL_GUARD();
    // Remembers which card to turn; onHeroLotteryUpdate takes it once the record confirms the
    // opening.
    _sender = lastIndex;
    if (LotteryProxy* store = lottery())
        store->onTriggerNet150007Req(Value::map({{"index", lastIndex}}));
}

void TreasureHeroPanel::isShowRechargeUI(int64_t amount, const engine::Callback& then) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, Value::map({{"money", amount}, {"callFunc", Value(then)}}));
}

// Handles the end button (ending) and the closing of the screen (closing). It reads the record
// afresh, then goes one of three ways: no hunt closes the screen if asked to, a hunt that is used
// up ends without a question, and any other lets the player decide.
void TreasureHeroPanel::isSaveAndExit(bool closing, bool ending) {
    GC_PANEL_GUARD();
    // The box's callbacks take no arguments, so the two choices are kept in fields for
    // onEndConfirmed, onEndCancelled and endWithoutAction.
    _closing = closing;
    _ending = ending;
    resetAllCardsOpacity();
    if (LotteryProxy* store = lottery()) _HeroLotteryInfo = store->getHeroLotteryInfo();
    if (!_HeroLotteryInfo.isMap() || _HeroLotteryInfo["status"].asInt() == 0) {
        if (closing) closeScreen();
        return;
    }
    const int64_t left = remainTime();
    // Nothing is left to lose once the time is gone or all five cards are open.
    if (left == 0 || lotteryTimes() >= maxlotteryTimes) {
        endWithAction();
        showOtherInfo(IDLE);
        return;
    }
    showMessageBox(formatted(closing ? TEXT_KEEP_CONFIRM : TEXT_END_CONFIRM, {Value(left)}),
                   take<&TreasureHeroPanel::onEndConfirmed>(),
                   take<&TreasureHeroPanel::onEndCancelled>());
}

void TreasureHeroPanel::onEndConfirmed() {
    GC_PANEL_GUARD();
    if (_ending) {
        endWithAction();
    } else if (_closing) {
        // Agreeing while closing keeps the hunt: the screen goes away and no end request is sent.
        closeScreen();
    } else {
        endWithoutAction();
    }
}

void TreasureHeroPanel::onEndCancelled() {
    GC_PANEL_GUARD();
    // Declining to end a hunt keeps it; only the close box's Cancel ends it on the way out.
    if (_ending) return;
    endWithoutAction();
}

void TreasureHeroPanel::endWithoutAction() {
    GC_PANEL_GUARD();
    // The opened cards are dropped from the panel's copy at once, so a redraw before the reply
    // shows none of them open.
    _HeroLotteryInfo.set("indexes", Value::list());
    if (LotteryProxy* store = lottery()) store->onTriggerNet150008Req();
    if (_closing) closeScreen();
}

void TreasureHeroPanel::endWithAction() {
    GC_PANEL_GUARD();
    _isShowAction = "exit";
    // The end request waits for the animation: onGathered hides the cards, brings the box back and
    // then calls endWithoutAction, which also closes the screen if that was asked for.
    showActionByFlag(take<&TreasureHeroPanel::onGathered>());
}

void TreasureHeroPanel::onGathered() {
    GC_PANEL_GUARD();
    resetAllCardsOpacity(0);
    setShown(_boxImg, true);
    endWithoutAction();
}

void TreasureHeroPanel::closeScreen() {
    GC_PANEL_GUARD();
    // The next opening's switch to the normal tab then does not count as leaving this tab.
    if (auto* main = dynamic_cast<TreasurePanel*>(getView().getPanel(TreasurePanel::NAME))) main->setOldSelectIndex(1);
    dispatchEvent(TreasureEvent::HIDE_SELF_EVENT);
    drop(_richText);
    hide();
}

// Returns true when the tab may be left now. False means that a question is on screen and the
// switch must wait; onLeaveConfirmed then repeats it with the panel name stored here.
bool TreasureHeroPanel::isSaveAndExitNew(const std::string& newPanelName) {
    GC_PANEL_GUARD(false);
    resetAllCardsOpacity();
    if (LotteryProxy* store = lottery()) _HeroLotteryInfo = store->getHeroLotteryInfo();
    if (!_HeroLotteryInfo.isMap() || _HeroLotteryInfo["status"].asInt() == 0) return true;
    const int64_t left = remainTime();
    if (left == 0 || lotteryTimes() >= maxlotteryTimes) {
        endHunt();
        showOtherInfo(IDLE);
        return true;
    }
    _newPanelName = newPanelName;
    // No cancel callback is given, so declining leaves both the tab and the hunt as they are.
    showMessageBox(formatted(TEXT_END_CONFIRM, {Value(left)}),
                   take<&TreasureHeroPanel::onLeaveConfirmed>());
    return false;
}

void TreasureHeroPanel::onLeaveConfirmed() {
    GC_PANEL_GUARD();
    endHunt();
    // The main panel's tab bar asks again, and this tab now lets it go.
    if (auto* main = dynamic_cast<TreasurePanel*>(getView().getPanel(TreasurePanel::NAME)))
        main->changeTabSelectByName(_newPanelName);
}

// Ends the hunt without animation and without closing the screen, as the player is only moving to
// another tab. Unlike endWithoutAction it also sets the status to 0 in the panel's copy.
void TreasureHeroPanel::endHunt() {
    GC_PANEL_GUARD();
    _HeroLotteryInfo.set("indexes", Value::list());
    _HeroLotteryInfo.set("status", 0);
    if (LotteryProxy* store = lottery()) store->onTriggerNet150008Req();
}

void TreasureHeroPanel::hideCallBack() {
    // The card panel is hidden too, so that the cards of this visit do not show before the next
    // one is drawn.
    setShown(_cardPanel, false);
    drop(_richText);
}

void TreasureHeroPanel::hideVisibleCallBack() {
    if (isVisible()) isSaveAndExit();
}

void TreasureHeroPanel::onClosePanelHandler() { drop(_richText); }

}  // namespace game
