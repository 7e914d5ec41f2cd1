/*
 * Drives a step through timers: poll until the target or an idle effect queue is there, pause,
 * draw, wait for the tap, pause again, advance. Each stage schedules the next on the guide's
 * timers, and stopWaiting ends the polling stage before another begins. Derived steps change
 * renderView and callback and keep the rest. _iscallback lets a step complete once, and finalize
 * cancels whichever stage is pending.
 */
#include "game/manager/guide/action/DialogueAction.h"

#include "game/manager/TimerManager.h"
#include "game/manager/guide/Guide.h"
#include "game/manager/guide/GuideOverlay.h"

namespace game {

DialogueAction::DialogueAction(const GuideStepData& data, std::string kind)
    : GuideAction(data, std::move(kind)) {
    delayTimePre = data.delayTimePre.value_or(DEFAULT_DELAY_PRE);
    delayFlyTime = data.delayFlyTime.value_or(DEFAULT_DELAY_FLY_MS);
}

void DialogueAction::onEnter(Guide& guide) {
    GuideAction::onEnter(guide);
    checkWidget(guide);
}

// The kind of poll is fixed here by whether widgetName is set, so a step that borrows its names
// must have one set or unset as intended before this call. The time limit runs beside the poll.
void DialogueAction::checkWidget(Guide& guide) {
    TimerManager& timers = guide.timers();
    if (widgetName) {
        timers.add(POLL_MS, engine::Callback::of<&DialogueAction::onCheckWidgetTick>(this), this);
    } else {
        timers.add(POLL_MS, engine::Callback::of<&DialogueAction::onNoWidgetTick>(this), this);
    }
    timers.addOnce(waitLimitMs(), engine::Callback::of<&DialogueAction::onWaitTimeOut>(this), this);
}

void DialogueAction::stopWaiting() {
    if (!_guide) return;
    TimerManager& timers = _guide->timers();
    // Removal names the same callback and owner as the adding did. Both polls are removed because
    // the step does not record which one it started.
    timers.remove(engine::Callback::of<&DialogueAction::onCheckWidgetTick>(this), this);
    timers.remove(engine::Callback::of<&DialogueAction::onNoWidgetTick>(this), this);
    timers.remove(engine::Callback::of<&DialogueAction::onWaitTimeOut>(this), this);
}

// The names are read afresh at every tick: a data-level step changes them while it waits.
void DialogueAction::onCheckWidgetTick() {
    const std::string module = moduleName.value_or("");
    const std::string panel = panelName.value_or("");
    // Tested before the step's own widget: if the next target is already there, the step is
    // skipped without drawing, completing or running its onComplete additions.
    if (nextWidget && _guide->getWidget(module, panel, *nextWidget, directGetWidget)) {
        stopWaiting();
        nextAction();
        return;
    }
    engine::Node* widget = _guide->getWidget(module, panel, widgetName.value_or(""), directGetWidget);
    if (!widget || !_guide->isEffectQueueComplete()) return;
    _widget = engine::WeakRef<engine::Node>(widget);
    stopWaiting();
    renderActionView();
    // Drawing is only scheduled at this point, so the published name is withdrawn before the step
    // draws; _widget already refers to the node.
    if (directGetWidget) _guide->resetWidget(module, panel, widgetName.value_or(""));
}

void DialogueAction::onNoWidgetTick() {
    if (!_guide->isEffectQueueComplete()) return;
    stopWaiting();
    renderActionView();
}

void DialogueAction::onWaitTimeOut() {
    stopWaiting();
    std::string what = "the effect queue";
    if (widgetName) what = moduleName.value_or("") + "/" + panelName.value_or("") + "/" + *widgetName;
    _guide->timeOut(what);
}

void DialogueAction::renderActionView() {
    // Seconds become whole milliseconds, rounded to nearest: the default 0.05 gives 50.5, cut to
    // 50.
    _guide->timers().addOnce(static_cast<int64_t>(delayTimePre * 1000 + 0.5),
                             engine::Callback::of<&DialogueAction::beforeRender>(this), this);
}

void DialogueAction::beforeRender() {
    GuideOverlay* view = _guide->getView();
    if (!view) {
        _guide->timeOut("the overlay");
        return;
    }
    renderView(*view);
    afterRender();
}

void DialogueAction::renderView(GuideOverlay& view) {
    view.updateDialogueInfo(info, openIconName, completion());
}

engine::Callback DialogueAction::completion() {
    return engine::Callback::of<&DialogueAction::onOverlayTap>(this);
}

void DialogueAction::onOverlayTap() { callback(callbackArg); }

// The step stays current until the delay has passed; _iscallback is set at once so that further
// taps in that time are ignored.
bool DialogueAction::complete() {
    if (_iscallback || isFinalize || !_guide) return false;
    _iscallback = true;
    _guide->timers().addOnce(static_cast<int64_t>(delayNextActionTime * 1000 + 0.5),
                             engine::Callback::of<&DialogueAction::delayNextAction>(this), this);
    return true;
}

void DialogueAction::callback(const engine::Value&) {
    if (_iscallback || isFinalize || !_guide) return;
    if (GuideOverlay* view = _guide->getView()) view->resetView(isShowArrow);
    complete();
    // The additions run after the step is marked completed, so one that triggers callback again
    // changes nothing.
    _guide->runAdditions(_data.onComplete);
}

void DialogueAction::delayNextAction() { nextAction(); }

void DialogueAction::finalize() {
    GuideAction::finalize();
    // A step that was never entered has no guide and therefore no timers to cancel.
    if (!_guide) return;
    stopWaiting();
    TimerManager& timers = _guide->timers();
    timers.remove(engine::Callback::of<&DialogueAction::beforeRender>(this), this);
    timers.remove(engine::Callback::of<&DialogueAction::delayNextAction>(this), this);
}

}  // namespace game
