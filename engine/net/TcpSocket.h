#pragma once
// A plain TCP connection driven from the main thread, for byte streams that
// are not WebSocket: poll() (once a frame) runs the socket's pending work
// without blocking, and the events that work raised are then delivered, in
// order, after the library has returned, so a handler may call connect,
// send or close freely.
//
// One connection at a time: connect() drops the earlier socket, and nothing
// of that socket is delivered from then on. A connect that has not completed
// within `connectTimeout` seconds of the engine clock fails, so a peer that
// never answers cannot hold the frame or the socket. A fault (refused,
// timed out, reset) ends the connection with one error event; the peer's
// hang-up ends it with one close event. close() by hand writes what is
// queued, then ends the connection with one close event.
//
// One poll stops after `pollSeconds` of real time or `maxReadBytesPerPoll`
// received bytes, whichever comes first; reading resumes at the next poll.
// Unwritten bytes are capped at `maxPendingBytes`.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Clock;
class Director;

class TcpSocket {
public:
    struct Options {
        double connectTimeout = 5;                   // seconds of the engine clock
        std::size_t maxPendingBytes = 8u << 20;      // send() refuses bytes past this
        std::size_t maxReadBytesPerPoll = 1u << 20;  // bytes one poll may deliver
        double pollSeconds = 0.004;                  // real time one poll may take
    };

    struct Handlers {
        std::function<void()> onConnect;
        std::function<void(const std::string& bytes)> onData;
        std::function<void()> onClose;
        std::function<void(const std::string& text)> onError;
    };

    enum class State { Idle, Connecting, Connected, Closing, Closed };

    // Polled once a frame in the director's network phase; the director
    // must outlive the socket.
    explicit TcpSocket(Director& director);
    TcpSocket(Director& director, Options options);
    // Polled by hand only, on this clock.
    TcpSocket(const Clock& clock, Options options);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    void setHandlers(Handlers handlers);

    // Starts a connection to a host name or address literal; false (logged,
    // no event) for an empty host or port 0.
    bool connect(std::string_view host, std::uint16_t port);
    // Queues bytes to write; false unless connected, and false (logged) when
    // the unwritten bytes would pass `maxPendingBytes`.
    bool send(std::string bytes);
    // Writes what is queued, then closes; a close event follows. Does nothing
    // without a connection; a connect under way is dropped with a close event.
    void close();

    // Runs what the socket has ready within the poll's budget, checks the
    // connect time-out, then delivers the events raised meanwhile. A call
    // from inside a handler does nothing.
    void poll();

    State state() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
