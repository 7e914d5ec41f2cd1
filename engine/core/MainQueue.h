#pragma once
// Completions posted from worker threads (texture decode, audio callbacks)
// run here, in the order posted, at the main-thread-queue phase of a frame.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace engine {

class MainQueue {
public:
    // Thread-safe.
    void post(std::function<void()> task, std::string where = "main-queue");
    // Runs what was posted before this call, each through the error boundary.
    // Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::pair<std::function<void()>, std::string>> _tasks;
};

}  // namespace engine
