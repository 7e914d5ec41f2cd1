/*
 * Feeds actions to the callback one at a time, with _isRunning deciding whether a push starts its
 * action or queues it.
 */
#include "component/UIActionQueue.h"

#include "game/manager/TimerManager.h"

namespace component {

UIActionQueue::UIActionQueue(game::TimerManager& timers, engine::Callback runCallback, engine::Value obj)
    : Ref("UIActionQueue"), _timers(timers), _runcallback(std::move(runCallback)), _obj(std::move(obj)) {}

void UIActionQueue::push(const engine::Value& action) {
    if (_isRunning) {
        _queue.push(action);
    } else {
        run(action);
    }
}

void UIActionQueue::run(const engine::Value& action) {
    // Raised before the callback runs, so an action pushed from inside the callback is queued
    // instead of starting nested.
    _isRunning = true;
    _runcallback(engine::Value::list({_obj, action}));
}

void UIActionQueue::actionComplete() {
    _timers.addOnce(NEXT_ACTION_DELAY_MS, engine::Callback::of<&UIActionQueue::delayNextAction>(this), this);
}

void UIActionQueue::delayNextAction() {
    _isRunning = false;
    if (auto next = _queue.pop()) run(*next);
}

}  // namespace component
