#pragma once
// The frame-polled half of the engine's sockets (TcpSocket and
// WebSocketClient), written once: the poller in the director's network
// phase, the connection generations, the events raised while the library
// works and handed to the handlers once it has returned, the poll's real-time
// budget, and the queue of unwritten messages with its byte count. What
// speaks to the library (resolving, connecting, reading, writing, the
// time-outs) stays with each socket, and so does each one's refusal line.
//
// A loop belongs to its socket's implementation; its poller goes with it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/SocketEvents.h"

namespace engine {

class Clock;
class Director;

class SocketLoop {
public:
    explicit SocketLoop(const Clock& clock) : _clock(clock) {}
    ~SocketLoop();
    SocketLoop(const SocketLoop&) = delete;
    SocketLoop& operator=(const SocketLoop&) = delete;

    // Calls `poll` once a frame in the director's network phase; the
    // director must outlive the loop.
    void attach(Director& director, std::string name, std::function<void()> poll);
    const Clock& clock() const { return _clock; }

    // A new connection: the events of the earlier ones are dropped from now on.
    uint64_t newGeneration() { return ++_generation; }
    void raise(SocketEvent::Kind kind, uint64_t generation, std::string data = {});

    // One poll: `work` (the library's ready work and the socket's checks),
    // then the events raised meanwhile go to `handlers`, in order. A poll from
    // inside a handler does nothing.
    void poll(const std::function<void()>& work, const SocketEventHandlers& handlers,
              std::string_view what);
    // Calls `runOne` (one ready completion; 0 when none is ready) until none
    // is left or `seconds` of real time have passed.
    static void runFor(double seconds, const std::function<std::size_t()>& runOne);

private:
    const Clock& _clock;
    uint64_t _generation = 0;
    std::vector<SocketEvent> _events;
    bool _polling = false;
    Director* _director = nullptr;
    int _pollerId = 0;
};

// Messages accepted and not yet written, oldest first, with their bytes.
class SocketWriteQueue {
public:
    bool empty() const { return _messages.empty(); }
    std::size_t size() const { return _messages.size(); }
    std::size_t bytes() const { return _bytes; }
    // Whether `more` bytes still fit under `bound` beside those queued (which
    // fit when they were pushed).
    bool fits(std::size_t more, std::size_t bound) const {
        return more <= bound - _bytes;
    }
    const std::string& front() const { return _messages.front(); }
    void push(std::string message) {
        _bytes += message.size();
        _messages.push_back(std::move(message));
    }
    void pop() {
        _bytes -= _messages.front().size();
        _messages.pop_front();
    }
    void clear() {
        _messages.clear();
        _bytes = 0;
    }

private:
    std::deque<std::string> _messages;
    std::size_t _bytes = 0;
};

}  // namespace engine
