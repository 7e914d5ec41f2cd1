/*
 * Draws the melee's phase from the stored status and runs a one-second countdown to the next
 * phase. A refresh first stops the timer and hides the optional labels, then shows those the phase
 * calls for. The tick asks the store for the time left and removes itself at zero. The buttons
 * send requests or open another module and change nothing on the panel themselves.
 */
#include "modules/warlords/panel/WarlordsPanel.h"

#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlords/view/WarlordsView.h"

namespace game {

using engine::Value;
using framework::TimeUtils;

namespace {

// Values of the status's state field; IDLE is also what a refresh compares against to show the
// next date.
constexpr int64_t SIGN_UP = 1, WAITING = 2, FIGHTING = 3, IDLE = 0;

void shown(framework::BasicPanel& panel, const char* name, bool on) {
    if (engine::Widget* w = panel.child(std::string("Panel_1/") + name)) w->setVisible(on);
}

// The callback and owner must be the pair the timer was added with, which is why the panel keeps
// its callback in _tick.
void stopTimer(framework::BasicView& view, const engine::Callback& tick, const engine::Ref* owner) {
    if (Services* services = view.services()) services->timerManager().remove(tick, owner);
}

// Time left until the phase after the current one; 0 without a store, which reads as no countdown.
int64_t nextPhaseLeft(const framework::BasicPanel& panel) {
    auto* store = panel.proxy<BattleActivityProxy>();
    return store ? store->getRemainTime(BattleActivityProxy::nextStateKey(store->onGetWorloardsActId())) : 0;
}

}  // namespace

void WarlordsPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    setBgType(ModulePanelBgType::NONE);
}

void WarlordsPanel::registerEvents() {
    if (auto* b = child("Panel_1/btnSign")) addTouchEventListener(b, take<&WarlordsPanel::onSignTouch>());
    if (auto* b = child("Panel_1/btnFight")) addTouchEventListener(b, take<&WarlordsPanel::onFightTouch>());
    if (auto* b = child("Panel_1/btnRank")) addTouchEventListener(b, take<&WarlordsPanel::onRankTouch>());
}

// Without a stored status map there is nothing to draw, so the panel waits for refresh to be
// called.
void WarlordsPanel::onShowHandler(const Value& /*data*/) {
    auto* store = proxy<BattleActivityProxy>();
    if (store && store->onGetWorloardsStatus().isMap()) refresh();
}

void WarlordsPanel::onHideHandler() { stopTimer(getView(), _tick, this); }

void WarlordsPanel::onClosePanelHandler() { static_cast<WarlordsView&>(getView()).hideModuleHandler(); }

void WarlordsPanel::stopCountdown() {
    GC_PANEL_GUARD();
    stopTimer(getView(), _tick, this);
}

void WarlordsPanel::refresh() {
    GC_PANEL_GUARD();
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    const Value melee = store->onGetWorloardsStatus()["legionMelee"];
    // Must come before _tick is replaced below: the old callback is needed to remove the old
    // timer, and repeated refreshes would otherwise stack timers.
    stopCountdown();
    for (const char* name : {"Label_next", "Label_nextTime", "Label_now", "Label_second", "Label_time",
                             "Label_failed", "Label_people"})
        shown(*this, name, false);
    const int64_t phase = melee["state"].asInt();
    shown(*this, "btnSign", phase == SIGN_UP);
    shown(*this, "btnFight", phase != SIGN_UP);
    if (phase == SIGN_UP || phase == WAITING) {
        setText("Panel_1/Label_second", getTextWord(phase == SIGN_UP ? SIGN_UP_CAPTION : WAIT_CAPTION));
        // Run once by hand so the time appears at once, not a second later; it also shows the
        // caption, hidden above.
        onCountdownTick();
        _tick = take<&WarlordsPanel::onCountdownTick>();
        Services* services = getView().services();
        // With no time left the call above has already hidden the labels, so no timer is needed.
        if (services && nextPhaseLeft(*this) > 0) services->timerManager().add(TICK_MS, _tick, this);
    }
    shown(*this, "Image_sign", store->onGetIsEnroll() >= 1);
    // A failed melee shows the failure and the next date and skips the sign-up count. A countdown
    // started above goes on running.
    if (melee["stateReason"].asInt() == 1) {
        shown(*this, "Label_failed", true);
        showNextDate(melee);
        return;
    }
    if (melee["legionEnrollNum"].asInt() > 0) {
        const std::string pattern = getTextWord(PEOPLE_TEXT);
        // If the pattern can't be formatted, its raw text is shown instead.
        setText("Panel_1/Label_people",
                framework::formatPrintf(pattern, {melee["legionEnrollNum"]}).value_or(pattern));
        shown(*this, "Label_people", true);
    }
    if (phase == IDLE) showNextDate(melee);
    if (phase == FIGHTING) shown(*this, "Label_now", true);
}

void WarlordsPanel::showNextDate(const Value& melee) {
    GC_PANEL_GUARD();
    shown(*this, "Label_next", true);
    shown(*this, "Label_nextTime", true);
    setText("Panel_1/Label_nextTime", TimeUtils::setTimestampToString(melee["nextDate"].asInt()));
}

// Reads the time afresh instead of counting down, so a late tick causes no drift. With 1 left both
// labels stay visible; at 0 they are hidden and the timer is removed.
void WarlordsPanel::onCountdownTick() {
    GC_PANEL_GUARD();
    const int64_t left = nextPhaseLeft(*this);
    shown(*this, "Label_second", left > 0);
    shown(*this, "Label_time", left > 0);
    if (left <= 0) {
        stopCountdown();
        return;
    }
    setText("Panel_1/Label_time", TimeUtils::getStandardFormatTimeString(static_cast<double>(left)));
}

void WarlordsPanel::onSignTouch() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330001Req();
}

void WarlordsPanel::onFightTouch() {
    GC_PANEL_GUARD();
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet330005Req();
}

void WarlordsPanel::onRankTouch() {
    GC_PANEL_GUARD();
    static_cast<WarlordsView&>(getView()).showOther(std::string(ModuleName::WarlordsRankModule));
}

}  // namespace game
