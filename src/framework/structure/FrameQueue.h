#pragma once
// Spaces calls out in time: on an idle queue the first call runs at once, and
// each later one waits for the next tick of a repeating timer, so two calls
// are at least `delay` seconds apart. The tick that finds the queue empty
// stops the timer.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/structure/Queue.h"

namespace engine {
class Scheduler;
}

namespace framework {

class FrameQueue : public engine::Ref {
public:
    // The ticks come from `scheduler`.
    explicit FrameQueue(engine::Scheduler& scheduler, double delay = 0.3);
    ~FrameQueue() override;

    // Queues call(args).
    void push(const engine::Callback& call, engine::Value args = {});
    // Queues a call whose arguments are given one by one; a callback takes one
    // value, so it receives them as a list in the given order.
    void pushParams(const engine::Callback& call, std::vector<engine::Value> args);
    void run();
    // Runs the next queued call; also the timer's callback.
    void pop();
    // Drops every queued call; a running timer stops at its next tick.
    void clear();
    // Stops the timer at once and drops every queued call.
    void finalize();

    bool isRunning() const { return _isRuning; }
    int size() const { return _queue.size(); }

private:
    struct CallItem {
        engine::Callback func;
        engine::Value args;
    };

    engine::Scheduler& _scheduler;
    engine::Callback _tick;
    Queue<CallItem> _queue;
    bool _isRuning = false;
    double _delay;
};

}  // namespace framework
