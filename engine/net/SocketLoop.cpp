/*
 * Connects a socket to the director's frames: library work queues events through raise(), and
 * poll() delivers them once that work has returned.
 */
#include "engine/net/SocketLoop.h"

#include <chrono>
#include <utility>

#include "engine/scene/Director.h"

namespace engine {

SocketLoop::~SocketLoop() {
    // `_director` stays null when attach() was never called, so there is no poller to remove.
    if (_director) _director->removePoller(_pollerId);
}

void SocketLoop::attach(Director& director, std::string name, std::function<void()> poll) {
    _director = &director;
    _pollerId = director.addPoller(std::move(name), std::move(poll));
}

void SocketLoop::raise(SocketEvent::Kind kind, uint64_t generation, std::string data) {
    _events.push_back(SocketEvent{kind, generation, std::move(data)});
}

void SocketLoop::poll(const std::function<void()>& work, const SocketEventHandlers& handlers,
                      std::string_view what) {
    if (_polling) return;
    PollGuard guard(_polling);
    work();
    deliverSocketEvents(_events, _generation, handlers, what);
}

void SocketLoop::runFor(double seconds, const std::function<std::size_t()>& runOne) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(seconds));
    // The clock is read after each call, so even a zero budget runs one completion, and a slow
    // completion can overrun the budget.
    while (runOne() != 0 && std::chrono::steady_clock::now() < until) {
    }
}

}  // namespace engine
