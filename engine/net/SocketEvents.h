#pragma once
// What a polled socket raised during its library's work, kept until the
// library has returned and then handed to the handlers in order, so that a
// handler may connect, send or close freely. Events of an earlier connection
// (an older generation) are dropped; a throwing handler is reported by the
// error boundary and the rest are still delivered.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SocketEvent {
    enum class Kind { Open, Message, Close, Error } kind;
    uint64_t generation;
    std::string data;
};

struct SocketEventHandlers {
    std::function<void()> onOpen;
    std::function<void(const std::string&)> onMessage;
    std::function<void()> onClose;
    std::function<void(const std::string&)> onError;
};

// Marks a poll under way for its scope, so that a poll from inside a handler does nothing;
// whatever escapes (the director's boundary reports it), the next frame polls again.
class PollGuard {
public:
    explicit PollGuard(bool& polling) : _polling(polling) { _polling = true; }
    ~PollGuard() { _polling = false; }
    PollGuard(const PollGuard&) = delete;
    PollGuard& operator=(const PollGuard&) = delete;

private:
    bool& _polling;
};

// Empties `events`, calling the handlers (copied first: a handler may replace them) for those
// of the current `generation`, read anew before each event since a handler may connect again;
// `what` names the socket kind in error reports ("websocket", "tcp").
void deliverSocketEvents(std::vector<SocketEvent>& events, const uint64_t& generation,
                         SocketEventHandlers handlers, std::string_view what);

}  // namespace engine
