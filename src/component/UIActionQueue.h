#pragma once
// Runs UI actions one after another. An action pushed while the queue is idle
// runs at once; otherwise it waits its turn. The running action reports its
// end with actionComplete, and the next one starts 30 ms later on a timer the
// queue owns, so a second report within those 30 ms makes one step. The
// queue counts as running from an action's start until that step.
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/structure/Queue.h"

namespace game {
class TimerManager;
}

namespace component {

class UIActionQueue : public engine::Ref {
public:
    static constexpr int NEXT_ACTION_DELAY_MS = 30;

    // `runCallback` performs one action; it is called with the list [obj, action].
    UIActionQueue(game::TimerManager& timers, engine::Callback runCallback, engine::Value obj);

    void push(const engine::Value& action);
    void run(const engine::Value& action);
    void actionComplete();
    void delayNextAction();

    bool isRunning() const { return _isRunning; }
    int waiting() const { return _queue.size(); }

private:
    game::TimerManager& _timers;
    engine::Callback _runcallback;
    engine::Value _obj;
    framework::Queue<engine::Value> _queue;
    bool _isRunning = false;
};

}  // namespace component
