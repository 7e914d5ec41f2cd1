#include "framework/structure/FrameQueue.h"

#include <utility>

#include "engine/scene/Scheduler.h"

namespace framework {

FrameQueue::FrameQueue(engine::Scheduler& scheduler, double delay)
    : engine::Ref("FrameQueue"),
      _scheduler(scheduler),
      _tick(engine::Callback::of<&FrameQueue::pop>(this)),
      _delay(delay) {}

FrameQueue::~FrameQueue() { _scheduler.unschedule(_tick); }

void FrameQueue::push(const engine::Callback& call, engine::Value args) {
    _queue.push({call, std::move(args)});
    if (!_isRuning) run();
}

void FrameQueue::pushParams(const engine::Callback& call, std::vector<engine::Value> args) {
    push(call, engine::Value::listOf(std::move(args)));
}

void FrameQueue::run() {
    if (_isRuning) return;
    pop();
    engine::Scheduler::Options every;
    every.interval = _delay;
    _scheduler.schedule(_tick, every, this);
    // Marked running only now: a call made by the pop above that pushes again
    // finds the queue idle and runs at once too.
    _isRuning = true;
}

void FrameQueue::pop() {
    if (auto item = _queue.pop()) item->func(item->args);
    if (_queue.empty()) {
        _isRuning = false;
        _scheduler.unschedule(_tick);
    }
}

void FrameQueue::clear() { _queue.clear(); }

void FrameQueue::finalize() {
    _scheduler.unschedule(_tick);
    _isRuning = false;
    _queue.clear();
}

}  // namespace framework
