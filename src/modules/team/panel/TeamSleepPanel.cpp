#include "modules/team/panel/TeamSleepPanel.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/utils/StringUtils.h"
#include "game/Game.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/GameOf.h"
#include "modules/barrack/panel/BarrackLook.h"
#include "modules/team/event/TeamEvent.h"

namespace game {

namespace {

using barrack::showNode;
using engine::Value;
using engine::Widget;
using framework::BasicPanel;
using framework::StringUtils;

constexpr const char* LIST = "bgPanel/ListView_11";
constexpr const char* COUNT_LABEL = "bgPanel/count";
constexpr const char* BUTTON = "bgPanel/stopBtn";
constexpr const char* SILVER = "bgPanel/Label_4_0";

// The entry template for the number of soldier types lost, and its rows.
std::pair<const char*, int> templateFor(std::size_t lostTypes) {
    if (lostTypes >= 5) return {"bgPanel/ItemPanel6", 6};
    if (lostTypes >= 3) return {"bgPanel/ItemPanel4", 4};
    if (lostTypes >= 1) return {"bgPanel/ItemPanel2", 2};
    return {"bgPanel/ItemPanel0", 0};
}

std::string numbered(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

void TeamSleepPanel::finalize() {
    ++_run;
    _icons.finalize();
    BasicPanel::finalize();
}

void TeamSleepPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(Z_ORDER);
    _listView = child<engine::ListView>(LIST);
    addTouchEventListener(child(BUTTON), take<&TeamSleepPanel::onStopTouch>());
}

void TeamSleepPanel::onShowHandler(const Value& /*data*/) {
    unlockSend();
    updateCurrJewel();
}

void TeamSleepPanel::update(int /*ms*/) {
    if (_sendIndex <= MAX_FIGHTS && _buttonText == RUNNING_TEXT && _listView)
        _listView->jumpToBottom();
}

void TeamSleepPanel::later(int delayMs, std::function<void()> step) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    const int run = _run;
    // Looked up at the call: a hidden panel's steps do nothing.
    services->timerManager().addOnce(
        delayMs,
        engine::Callback::bind(
            this,
            [this, run, step = std::move(step)] {
                if (run == _run && isVisible()) step();
            },
            "TeamSleepPanel step"),
        this);
}

void TeamSleepPanel::setButtonText(int text) {
    GC_PANEL_GUARD();
    _buttonText = text;
    if (auto* button = child<engine::Button>(BUTTON)) button->setTitleText(getTextWord(text));
}

void TeamSleepPanel::startSend(int64_t dungeonType, int64_t eventId, const Value& members) {
    GC_PANEL_GUARD();
    ++_run;
    if (_listView) _listView->removeAllItems();
    _icons.finalize();
    _sendIndex = 0;
    _nextSend.reset();
    _retry = false;
    _awaiting = false;
    _formation = members.clone();
    _request = Value::map({{"type", dungeonType}, {"id", eventId}, {"infos", Value::list()}});
    _stopNow = RUNNING;
    setButtonText(RUNNING_TEXT);
    countdownEnd(nullptr);
}

void TeamSleepPanel::send() {
    GC_PANEL_GUARD();
    auto* soldiers = proxy<SoldierAccess>();
    if (!soldiers || _awaiting) return;
    const Value clipped = soldiers->setCheckExample(_formation.clone());
    Value infos = Value::list();
    for (const Value& member : clipped.items())
        if (member["num"].asInt() > 0) infos.push(member);
    if (infos.size() == 0) {
        showSysMessage(getTextWord(NONE_LEFT_TEXT));
        return;
    }
    _request.set("infos", infos);
    _awaiting = true;
    dispatchEvent(TeamEvent::SLEEP_REQ, _request);
}

void TeamSleepPanel::unlockSend() {
    GC_PANEL_GUARD();
    if (_awaiting) updateData(Value());
}

void TeamSleepPanel::updateData(const Value& reply) {
    GC_PANEL_GUARD();
    _awaiting = false;
    _retry = true;
    if (reply.isNull()) {
        setButtonText(STOPPED_TEXT);
        return;
    }
    const int64_t next = reply["continue"].asInt();
    _retry = false;
    ++_sendIndex;
    if (next >= 1 && next <= 3) _nextSend = static_cast<int>(next) + 1;
    if (next == 4) _nextSend = NO_TIMES;
    drawEntry(reply);
    if (next == 0 && reply["costInfos"].size() > 0) showSysMessage(getTextWord(LOST_TEXT));
    if (next == 4) dispatchEvent(TeamEvent::BUYTIMES_REQ, Value(1));
}

void TeamSleepPanel::drawEntry(const Value& reply) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game || !_listView) return;
    const Value lost = reply["costInfos"];
    const auto [name, rows] = templateFor(lost.size());
    auto* model = child<Widget>(name);
    if (!model) return;
    engine::RefPtr<Widget> entry = model->clone();
    entry->setVisible(true);
    setText(entry.get(), "title/index",
            getTextWord(CAPTION_TEXT) + std::to_string(_sendIndex) + getTextWord(CAPTION_TAIL_TEXT));
    showNode(child(entry.get(), "loading"), true);
    showNode(child(entry.get(), "Item"), false);

    const Value rewards = reply["rewards"];
    for (int i = 1; i <= REWARD_CELLS; ++i) {
        Widget* cell = child(entry.get(), numbered("Item/item", i));
        const Value reward = rewards.at(static_cast<std::size_t>(i - 1));
        showNode(cell, !reward.isNull());
        if (!cell || reward.isNull()) continue;
        setText(cell, "count", "");
        component::UIIconOptions options;
        options.panel = this;
        if (component::UIIcon* icon = _icons.show(game->uiServices(), cell, child(cell, "person"),
                                                  reward, options)) {
            setText(cell, "name", icon->getName());
            barrack::setColour(child<engine::Text>(cell, "name"),
                               barrack::qualityColour(icon->getQuality()));
        }
    }
    setText(entry.get(), "Item/repaire", StringUtils::formatNumberByK(reply["costTael"]));
    for (int i = 1; i <= rows; ++i) {
        Widget* row = child(entry.get(), numbered("Item/repaire", i));
        const Value soldier = lost.at(static_cast<std::size_t>(i - 1));
        showNode(row, !soldier.isNull());
        if (!row || soldier.isNull()) continue;
        setText(row, "count", "-" + std::to_string(soldier["num"].asInt()));
        setText(row, "name", services->configData()
                                 .getConfigById("ArmKindsConfig", soldier["typeid"])
                                 .getText("name"));
        if (auto* picture = child<engine::ImageView>(row, "person")) {
            game->uiServices().textures.onUpdateSoldierImg(picture, soldier["typeid"].asInt32());
            picture->setScale(SOLDIER_SCALE);
        }
    }
    _listView->pushBackCustomItem(entry);
    _listView->jumpToBottom();
    engine::WeakRef<Widget> held(entry.get());
    later(SHOW_DELAY_MS, [this, held] {
        if (Widget* e = held.get()) startCountdown(e);
    });
}

void TeamSleepPanel::startCountdown(Widget* entry) {
    GC_PANEL_GUARD();
    if (_sendIndex < 1 || _sendIndex > MAX_FIGHTS) {
        countdownEnd(entry);
        return;
    }
    countdownStep(entry, COUNT_FROM);
}

void TeamSleepPanel::countdownStep(Widget* entry, int shown) {
    GC_PANEL_GUARD();
    showNode(child(COUNT_LABEL), true);
    setText(COUNT_LABEL, std::to_string(shown));
    engine::WeakRef<Widget> held(entry);
    later(COUNT_STEP_MS, [this, held, shown] {
        Widget* e = held.get();
        if (!e) return;
        if (shown > 1) {
            countdownStep(e, shown - 1);
        } else {
            countdownEnd(e);
        }
    });
}

void TeamSleepPanel::countdownEnd(Widget* entry) {
    GC_PANEL_GUARD();
    showNode(child(COUNT_LABEL), false);
    if (entry) {
        showNode(child(entry, "loading"), false);
        showNode(child(entry, "Item"), true);
        showNode(child(entry, "Item/Label_16"), true);
    }
    if (_nextSend) {
        _stopNow = *_nextSend;
        setButtonText(STOPPED_TEXT);
        showMessageBox(getTextWord(RUNNING_TEXT + _stopNow));
        return;
    }
    if (finalCheck()) send();
}

bool TeamSleepPanel::finalCheck() {
    GC_PANEL_GUARD(false);
    if (_sendIndex == MAX_FIGHTS) {
        showMessageBox(getTextWord(TEN_DONE_TEXT));
        if (_listView) _listView->jumpToBottom();
        setButtonText(STOPPED_TEXT);
        return false;
    }
    return _stopNow != PAUSED;
}

void TeamSleepPanel::onStopTouch() {
    GC_PANEL_GUARD();
    if (_retry) {
        if (finalCheck()) send();
        return;
    }
    if (_sendIndex == MAX_FIGHTS) {
        _stopNow = RUNNING;
        showSysMessage(getTextWord(TEN_DONE_TEXT));
        setButtonText(STOPPED_TEXT);
        return;
    }
    if (_stopNow == 3 || _stopNow == 4) {
        showSysMessage(getTextWord(RUNNING_TEXT + _stopNow));
        return;
    }
    if (_stopNow == NO_ENERGY) {
        if (auto* role = proxy<RoleProxy>()) role->getBuyEnergyBox(this);
        return;
    }
    if (_stopNow == NO_TIMES) {
        if (_price)
            showMessageBox(getTextWord(BUY_TEXT) + std::to_string(*_price) +
                               getTextWord(BUY_TAIL_TEXT),
                           take<&TeamSleepPanel::onBuySure>());
        return;
    }
    _stopNow = _stopNow == RUNNING ? PAUSED : RUNNING;
    setButtonText(_stopNow == RUNNING ? RESUMED_TEXT : PAUSED_TEXT);
    // A countdown in progress sends when it ends; an awaited answer is not asked twice.
    if (_stopNow == RUNNING && finalCheck()) send();
}

void TeamSleepPanel::onBuySure() {
    GC_PANEL_GUARD();
    dispatchEvent(TeamEvent::BUYTIMES_REQ, Value(2));
}

void TeamSleepPanel::onBuyTimesResp(const Value& reply) {
    GC_PANEL_GUARD();
    if (reply["type"].asInt() == 1) {
        _price = reply["money"].asInt();
    } else if (reply["type"].asInt() == 2) {
        resume();
    }
}

void TeamSleepPanel::updaeEnergyNeedMoney() {
    GC_PANEL_GUARD();
    resume();
}

void TeamSleepPanel::resume() {
    GC_PANEL_GUARD();
    _stopNow = RUNNING;
    _nextSend.reset();
    setButtonText(RUNNING_TEXT);
    send();
}

void TeamSleepPanel::updateCurrJewel() {
    GC_PANEL_GUARD();
    if (auto* role = proxy<RoleProxy>())
        setText(SILVER, StringUtils::formatNumberByK(
                            Value(role->getRoleAttrValue(PlayerPowerDefine::POWER_tael))));
}

void TeamSleepPanel::isShowRechargeUI(const Value& record) {
    GC_PANEL_GUARD();
    GoldCheck::isShowRechargeUI(*this, record, getParent());
}

}  // namespace game
