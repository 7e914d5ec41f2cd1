#include "engine/core/MainQueue.h"

#include "engine/core/ErrorBoundary.h"

namespace engine {

void MainQueue::post(std::function<void()> task, std::string where) {
    std::lock_guard lock(_mutex);
    _tasks.emplace_back(std::move(task), std::move(where));
}

std::size_t MainQueue::drain() {
    // What a task posts runs at the next drain: a task that re-posts itself cannot stall a frame.
    decltype(_tasks) batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_tasks);
    }
    for (auto& [task, where] : batch) {
        if (task) guarded(where, task);
    }
    return batch.size();
}

std::size_t MainQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _tasks.size();
}

}  // namespace engine
