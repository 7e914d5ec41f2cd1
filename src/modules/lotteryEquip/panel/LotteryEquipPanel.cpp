/*
 * Runs the draw side of the panel: a three-place carousel, the labels of each kind, and the path
 * from a button to a draw request. Fresh records come through onGetLotteryInfoResp into _allInfos;
 * updateItemInfo and updateBtnInfo turn them into labels, countdown flags and prices, and update
 * ticks the countdowns. A turn changes _currType and reprices the buttons. draw stores its type
 * and price in the _pending fields, which the confirmation and sendDraw read later, so those steps
 * depend on draw having run first.
 */
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"

#include "component/UIMovieClip.h"
#include "component/shop/GoldCheck.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/lotteryEquip/event/LotteryEquipEvent.h"
#include "modules/lotteryEquip/view/LotteryEquipView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* CAROUSEL = "topPanel";
constexpr const char* NORMAL_BTN = "downPanel/normalBtn";
constexpr const char* TEN_BTN = "downPanel/tenBtn";
constexpr const char* NINE_AGAIN_BTN = "downPanel9/nineAgainBtn";

// Goes round the ring of kinds or slots: 0 becomes 3 and 4 becomes 1. It is right for single steps
// only, since a value further past an end also lands on the opposite end.
int wrapKind(int64_t kind) {
    if (kind < 1) return LotteryEquipPanel::KINDS;
    if (kind > LotteryEquipPanel::KINDS) return 1;
    return static_cast<int>(kind);
}

std::string itemPath(int item) { return std::string(CAROUSEL) + "/item" + std::to_string(item); }

std::string countdownPath(int item) { return itemPath(item) + "/Image_23/Label_25"; }

std::string suffixPath(int item) {
    return itemPath(item) + (item == LotteryEquipPanel::KINDS ? "/Image_23/Label_25_0" : "/Image_23/Label_25_0_1");
}

std::string freeCountPath(int item) { return itemPath(item) + "/Image_23/freeCount"; }

}  // namespace

// The record of a kind in a list of kinds, or null.
Value kindRecord(const Value& infos, int64_t kind) {
    for (const Value& info : infos.items()) {
        if (info["type"].asInt() == kind) return info;
    }
    return Value();
}

namespace {

}  // namespace

void LotteryEquipPanel::finalize() {
    // Slots count from 1, so entry 0 stays null. The effects hang on frame widgets of this panel
    // and are ended before the base class finalizes it.
    for (auto& effect : _slotEffects) {
        if (effect) effect->finalize();
        effect.reset();
    }
    BasicPanel::finalize();
}

void LotteryEquipPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
    _currType = KINDS;
    // Item n starts on slot n, so its layout position is also the position of slot n. _allPos
    // keeps these positions for later turns, while the targets change with each turn; reading them
    // after a turn would record moved items.
    for (int item = 1; item <= KINDS; ++item) {
        engine::Widget* widget = child(itemPath(item));
        if (!widget) continue;
        _allPos[item - 1] = widget->getPosition();
        _targetPos[item - 1] = widget->getPosition();
        _targetScale[item - 1] = item == KINDS ? 1 : BACK_SCALE;
        widget->setScale(_targetScale[item - 1]);
        widget->setLocalZOrder(item == KINDS ? FRONT_Z : BACK_Z);
    }
    const std::pair<const char*, engine::Callback> buttons[] = {
        {"topPanel/leftBtn", take<&LotteryEquipPanel::onLeftBtnTouch>()},
        {"topPanel/rightBtn", take<&LotteryEquipPanel::onRightBtnTouch>()},
        {NORMAL_BTN, take<&LotteryEquipPanel::onNormalBtnTouch>()},
        {TEN_BTN, take<&LotteryEquipPanel::onTenBtnTouch>()},
        {"downPanel/lookBtn", take<&LotteryEquipPanel::onLookBtnTouch>()},
        {NINE_AGAIN_BTN, take<&LotteryEquipPanel::onNineAgainBtnTouch>()},
        {"downPanel9/onceAgainBtn", take<&LotteryEquipPanel::onOnceAgainBtnTouch>()},
        {"downPanel9/exitBtn", take<&LotteryEquipPanel::onExitBtnTouch>()},
    };
    for (const auto& [path, callback] : buttons) {
        if (engine::Widget* button = child(path)) addTouchEventListener(button, callback);
    }
    if (engine::Widget* carousel = child(CAROUSEL)) {
        carousel->setSwallowTouches(false);
        // The callback holds a weak reference, as a touch may arrive after the panel is gone.
        engine::WeakRef<LotteryEquipPanel> self(this);
        carousel->addTouchEventListener([self](engine::Widget* sender, engine::TouchEventType type) {
            if (LotteryEquipPanel* panel = self.get()) panel->onCarouselTouch(sender, type);
        });
    }
    showResultView(false);
}

void LotteryEquipPanel::onClosePanelHandler() {
    // Of the opens, only the first turns the carousel, so closing brings a free kind, or kind 3,
    // to the front ready for the next open.
    onBeginFreeSetHandle();
    static_cast<LotteryEquipView&>(getView()).hideModuleHandler();
}

void LotteryEquipPanel::onGetLotteryInfoResp(bool firstOpen) {
    GC_PANEL_GUARD();
    auto* lottery = proxy<LotteryProxy>();
    _allInfos = lottery ? lottery->onGetUpdateTimeInfos() : Value::list();
    // The turn comes after _allInfos is filled, since it looks for free draws there, and before
    // the button update, which prices the front kind.
    if (firstOpen) onBeginFreeSetHandle();
    updateItemInfo();
    updateBtnInfo();
    // Old countdown text is cleared; the next update writes the remaining time for the kinds still
    // counting.
    for (int item = 1; item <= KINDS; ++item) {
        setText(countdownPath(item), "");
        setText(suffixPath(item), "");
    }
}

void LotteryEquipPanel::onUpdateGold(const std::string& text) {
    GC_PANEL_GUARD();
    setText("downPanel/money", text);
}

void LotteryEquipPanel::updateItemInfo() {
    GC_PANEL_GUARD();
    for (const Value& info : _allInfos.items()) {
        const int64_t type = info["type"].asInt();
        // Records of other types are dropped, as the type less one indexes arrays of three: type 3
        // uses entry 2.
        if (type < 1 || type > KINDS) continue;
        const int item = static_cast<int>(type);
        engine::Widget* countdown = child(countdownPath(item));
        engine::Widget* freeCount = child(freeCountPath(item));
        const int64_t freeTimes = info["freeTimes"].asInt();
        // With no free draw left, a positive time means that one is on its way and the countdown
        // shows; otherwise the free-count label says there is none. _counting tells update which
        // kinds to tick.
        if (freeTimes <= 0) {
            const bool waiting = info["time"].asInt() > 0;
            _counting[item - 1] = waiting;
            framework::setShown(countdown, waiting);
            framework::setShown(child(suffixPath(item)), waiting);
            framework::setShown(freeCount, !waiting);
            if (!waiting) setText(freeCountPath(item), getTextWord(TEXT_NO_FREE));
        } else {
            _counting[item - 1] = false;
            framework::setShown(countdown, false);
            framework::setShown(child(suffixPath(item)), false);
            framework::setShown(freeCount, true);
            setText(freeCountPath(item),
                    getTextWord(TEXT_FREE) + std::to_string(freeTimes) + getTextWord(TEXT_TIMES));
        }
        if (item == KINDS) {
            const int64_t willNum = info["willNum"].asInt();
            setText(itemPath(item) + "/Label_18",
                    willNum > 0 ? getTextWord(TEXT_SURE_AFTER) + std::to_string(willNum) +
                                      getTextWord(TEXT_SURE_SUFFIX)
                                : getTextWord(TEXT_SURE_NOW) + getTextWord(TEXT_SURE_SUFFIX));
        }
    }
}

// Prices the buttons for the front kind. Without a record for it, the earlier prices and
// _normalType stay.
void LotteryEquipPanel::updateBtnInfo() {
    GC_PANEL_GUARD();
    const Value record = kindRecord(_allInfos, _currType);
    if (record.isNull()) return;
    const int64_t cost = record["cost"].asInt();
    const bool multi = _currType == KINDS;
    framework::setShown(child(TEN_BTN), multi);
    framework::setShown(child(NINE_AGAIN_BTN), multi);
    if (multi) {
        // With a cost of 100 the multi-draw is priced at 900. Kinds 1 and 2 hide its buttons and
        // leave _tenPrice as it was.
        _tenPrice = MULTI_TIMES * cost;
        setText(std::string(TEN_BTN) + "/Label_10", framework::StringUtils::formatNumberByK(Value(_tenPrice)));
    }
    const int64_t freeTimes = record["freeTimes"].asInt();
    auto* normal = child<engine::Button>(NORMAL_BTN);
    const std::string priceLabel = std::string(NORMAL_BTN) + "/Label_10_0";
    const std::string freeLabel = std::string(NORMAL_BTN) + "/freelabel";
    // A price of 0 is what makes draw skip the question, so the free case must set it here.
    if (freeTimes > 0) {
        if (normal) normal->setTitleText(getTextWord(TEXT_FREE));
        _normalPrice = 0;
        framework::setShown(child(priceLabel), false);
        framework::setShown(child(std::string(NORMAL_BTN) + "/Image_11_0"), false);
        framework::setShown(child(freeLabel), true);
        setText(freeLabel, getTextWord(TEXT_FREE_LEFT) + std::to_string(freeTimes));
    } else {
        if (normal) normal->setTitleText(getTextWord(TEXT_DRAW));
        _normalPrice = cost;
        framework::setShown(child(priceLabel), true);
        framework::setShown(child(std::string(NORMAL_BTN) + "/Image_11_0"), true);
        setText(priceLabel, framework::StringUtils::formatNumberByK(Value(cost)));
        framework::setShown(child(freeLabel), false);
    }
    _normalType = _currType;
}

void LotteryEquipPanel::update(int /*ms*/) {
    auto* lottery = proxy<LotteryProxy>();
    if (!lottery) return;
    for (int item = 1; item <= KINDS; ++item) {
        if (!_counting[item - 1]) continue;
        const int64_t left = lottery->getRemainTime(LotteryProxy::countdownKey(item));
        if (left > 0) {
            setText(countdownPath(item), framework::TimeUtils::getStandardFormatTimeString(static_cast<double>(left)));
            setText(suffixPath(item), getTextWord(TEXT_COUNTDOWN_SUFFIX));
            continue;
        }
        // The flag falls before the request, so an ended countdown asks once and not on each tick.
        _counting[item - 1] = false;
        framework::setShown(child(countdownPath(item)), false);
        framework::setShown(child(suffixPath(item)), false);
        framework::setShown(child(freeCountPath(item)), true);
        // The store is read by index, with kind n expected at n - 1. A new request goes out only
        // while that record still waits with no free draw.
        const Value stored = lottery->getNetInfos().at(static_cast<std::size_t>(item - 1));
        if (stored["time"].asInt() > 0 && stored["freeTimes"].asInt() <= 0) lottery->onTriggerNet150000Req();
    }
}

void LotteryEquipPanel::onLeftBtnTouch() {
    GC_PANEL_GUARD();
    turn(-1);
}

void LotteryEquipPanel::onRightBtnTouch() {
    GC_PANEL_GUARD();
    turn(1);
}

void LotteryEquipPanel::onCarouselTouch(engine::Widget* sender, engine::TouchEventType type) {
    GC_PANEL_GUARD();
    engine::Node* parent = sender->getParent();
    if (!parent) return;
    if (type == engine::TouchEventType::Began) {
        _touchBegan = parent->convertToNodeSpace(sender->getTouchBeganPosition());
        return;
    }
    if (type != engine::TouchEventType::Ended) return;
    // Both ends of the touch are measured in the parent's space, so the distance is in its units.
    // From x 100 to 106 gives 6 and turns right; 100 to 97 gives -3 and does nothing.
    const double moved = parent->convertToNodeSpace(sender->getTouchEndPosition()).x - _touchBegan.x;
    if (moved >= SWIPE_UNITS) {
        turn(1);
    } else if (moved <= -SWIPE_UNITS) {
        turn(-1);
    }
}

// Items move one slot forward while the front kind steps back, which keeps the item on slot 3
// equal to _currType. From slots 1, 2, 3 with kind 3 in front, direction 1 gives slots 2, 3, 1 and
// kind 2; direction -1 gives slots 3, 1, 2 and kind 1.
void LotteryEquipPanel::turn(int direction) {
    GC_PANEL_GUARD();
    // An earlier turn may still be moving: it ends where it was going.
    if (_oldMove) {
        for (int item = 1; item <= KINDS; ++item) {
            if (engine::Widget* widget = child(itemPath(item))) {
                widget->stopAllActions();
                widget->setPosition(_targetPos[item - 1]);
                widget->setScale(_targetScale[item - 1]);
            }
        }
    }
    _currType = wrapKind(_currType - direction);
    for (int item = 1; item <= KINDS; ++item) {
        _itemPos[item - 1] = wrapKind(_itemPos[item - 1] + direction);
        const bool front = item == _currType;
        // The targets are stored before the action starts, so that a later turn can finish this
        // one at once.
        _targetPos[item - 1] = _allPos[_itemPos[item - 1] - 1];
        _targetScale[item - 1] = front ? 1 : BACK_SCALE;
        engine::Widget* widget = child(itemPath(item));
        if (!widget) continue;
        widget->setLocalZOrder(front ? FRONT_Z : BACK_Z);
        widget->runAction(engine::Spawn::create(engine::MoveTo::create(TURN_SECONDS, _targetPos[item - 1]),
                                                engine::ScaleTo::create(TURN_SECONDS, _targetScale[item - 1])));
    }
    _oldMove = direction;
    updateBtnInfo();
}

void LotteryEquipPanel::reSetTurn(std::optional<int64_t> kind) {
    GC_PANEL_GUARD();
    const int64_t wanted = kind.value_or(KINDS);
    if (wanted == _currType) return;
    // With three kinds, each other kind is one step away: from 3, kind 2 takes direction 1 and
    // kind 1 takes -1. The wanted kind must be 1 to 3.
    turn(wrapKind(_currType - 1) == wanted ? 1 : -1);
}

void LotteryEquipPanel::onBeginFreeSetHandle() {
    GC_PANEL_GUARD();
    if (_allInfos.empty()) return;
    // The highest kind with a free draw wins: free draws on 1 and 2 bring 2 to the front. None at
    // all leaves 0, which leads to kind 3.
    int64_t best = 0;
    for (const Value& info : _allInfos.items()) {
        if (info["freeTimes"].asInt() > 0) best = std::max(best, info["type"].asInt());
    }
    reSetTurn(best == 0 || best == KINDS ? KINDS : best);
}

void LotteryEquipPanel::onNormalBtnTouch() {
    GC_PANEL_GUARD();
    draw(_normalType);
}

void LotteryEquipPanel::onTenBtnTouch() {
    GC_PANEL_GUARD();
    draw(MULTI_DRAW);
}

void LotteryEquipPanel::onNineAgainBtnTouch() {
    GC_PANEL_GUARD();
    draw(MULTI_DRAW);
}

void LotteryEquipPanel::onOnceAgainBtnTouch() {
    GC_PANEL_GUARD();
    draw(_onceAgainType);
}

// Common path of the four draw buttons. Type and price are fixed in the _pending fields, as the
// answer to the message box comes later; a price of 0 or less sends at once.
void LotteryEquipPanel::draw(int64_t type) {
    GC_PANEL_GUARD();
    if (kindRecord(_allInfos, _currType).isNull()) return;
    _pendingType = type;
    _pendingPrice = type == MULTI_DRAW ? _tenPrice : _normalPrice;
    if (_pendingPrice <= 0) {
        if (Game* game = gameOf(getView().getState())) game->audioManager().playEffect(DRAW_SOUND);
        sendDraw();
        return;
    }
    // If the question cannot be formatted, its raw text is shown instead.
    const std::string question = framework::formatPrintf(getTextWord(TEXT_CONFIRM), {Value(_pendingPrice)})
                                     .value_or(getTextWord(TEXT_CONFIRM));
    showMessageBox(question, take<&LotteryEquipPanel::onDrawConfirmed>());
}

void LotteryEquipPanel::onDrawConfirmed() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState())) game->audioManager().playEffect(DRAW_SOUND);
    GoldCheck::isShowRechargeUI(
        *this, Value::map({{"money", _pendingPrice}, {"callFunc", take<&LotteryEquipPanel::sendDraw>()}}));
}

void LotteryEquipPanel::sendDraw() {
    GC_PANEL_GUARD();
    if (auto* lottery = proxy<LotteryProxy>()) lottery->onTriggerNet150001Req(Value::map({{"type", _pendingType}}));
}

void LotteryEquipPanel::onLookBtnTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(LotteryEquipEvent::OPEN_EQUIP_MODULE, Value::map());
}

int64_t LotteryEquipPanel::getCurrType() {
    GC_PANEL_GUARD(0);
    return _currType;
}

// Item numbers outside 1 to 3 give 0, which is no slot.
int LotteryEquipPanel::getItemPos(int item) {
    GC_PANEL_GUARD(0);
    return item >= 1 && item <= KINDS ? _itemPos[item - 1] : 0;
}

int64_t LotteryEquipPanel::getNormalPrice() {
    GC_PANEL_GUARD(0);
    return _normalPrice;
}

int64_t LotteryEquipPanel::getTenPrice() {
    GC_PANEL_GUARD(0);
    return _tenPrice;
}

int64_t LotteryEquipPanel::getOnceAgainType() {
    GC_PANEL_GUARD(0);
    return _onceAgainType;
}

}  // namespace game
