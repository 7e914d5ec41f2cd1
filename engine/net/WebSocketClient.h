#pragma once
// A WebSocket client for "ws://host:port[/path]" carrying binary messages,
// driven from the main thread: poll() (once a frame) runs the socket's
// pending work without blocking, and the events that work raised are then
// delivered, in order, after the library has returned, so a handler may call
// connect, send or close freely.
//
// One connection at a time: connect() drops the earlier socket, and nothing
// of that socket is delivered from then on, even events already queued. The
// connect and close handshakes each end within `timeout` seconds of the
// engine clock (the library's own timer is only a backstop at twice that).
// A fault (refused, timed out, reset, a message over the bound, a frame that
// breaks the protocol, a write that does not go out within `timeout`) ends
// the connection at once with one error event and no close event; a close by
// either side ends it with one close event.
//
// A flooding peer cannot hold a frame: one poll stops after `pollSeconds` of
// real time, `pollMessages` messages or `maxMessageBytes` of undelivered
// messages, whichever comes first, and reading resumes at the next poll (the
// peer meanwhile waits on the socket's own buffers). Unwritten messages are
// capped at `maxPendingBytes`. A user that cannot keep up stops reading
// (setReading(false)) until it can.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Clock;
class Director;

class WebSocketClient {
public:
    struct Options {
        double timeout = 10;                      // seconds of the engine clock
        std::size_t maxMessageBytes = 16u << 20;  // a larger incoming message is a fault
        std::size_t maxPendingBytes = 8u << 20;   // send() refuses a message past this
        double pollSeconds = 0.004;               // real time one poll may take
        std::size_t pollMessages = 1000;          // messages one poll may deliver
    };

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& bytes)> onMessage;
        std::function<void()> onClose;
        std::function<void(const std::string& text)> onError;
    };

    enum class State { Idle, Connecting, Open, Closing, Closed };

    // Polled once a frame in the director's network phase; the director
    // must outlive the client.
    explicit WebSocketClient(Director& director);
    WebSocketClient(Director& director, Options options);
    // Polled by hand only, on this clock.
    explicit WebSocketClient(const Clock& clock);
    WebSocketClient(const Clock& clock, Options options);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void setHandlers(Handlers handlers);

    // Starts a connection; false (logged, no event) when the address is not
    // a "ws://" address with a host and a valid port.
    bool connect(std::string_view url);
    // Queues one binary message; false unless the connection is open, and
    // false (logged) when the unwritten bytes would pass `maxPendingBytes`.
    bool send(std::string bytes);
    // Closes by hand: queued messages go out first, then the close handshake;
    // a close event follows. Does nothing without a connection.
    void close();
    // While false, no new message is read from the socket (a read already
    // under way may still complete), for this and later connections.
    void setReading(bool reading);

    // Runs what the socket has ready, within the poll's budget, checks the
    // time-outs, then delivers the events raised meanwhile. A call from
    // inside a handler does nothing.
    void poll();

    State state() const;
    // Messages accepted by send() and not yet written to the socket.
    std::size_t pendingWrites() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
