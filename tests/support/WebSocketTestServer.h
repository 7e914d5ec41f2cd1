#pragma once
// A scripted WebSocket server on a loopback port, for tests of the client
// over real sockets. It runs on the test's thread, pumped in the director's
// network phase of every frame (stepFrame): it accepts, reads and writes
// without blocking and moves each connection's script on, so a test stays
// deterministic. Delays run on the engine clock.
//
// Each connection plays a script of steps in order: the first connection
// the first script, and so on, the last script repeating. Without scripts a
// connection accepts and echoes.
//
// What a connection may send is bounded (Limits): what the server would not
// take is refused as soon as it shows, at the header of a frame or while
// the handshake is read, so nothing of it is held. A refused connection gets
// one close frame (1009, too big) or, before its handshake, one HTTP error
// (431 too long, 408 too slow); the refusal handler hears the reason, the
// server reads nothing more of it and hangs up once that is written. A
// connection's input is read a bounded amount a pump and parsed by offset,
// compacted once a pump. While the process has no descriptor left for a new
// connection the listener rests (see LoopbackListener).
#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/LatestRecords.h"
#include "support/LoopbackSocket.h"

struct epoll_event;

namespace engine {
class Director;
}

namespace testsupport {

class WebSocketTestServer {
public:
    struct Step {
        enum class Kind {
            Accept,
            Refuse,
            Echo,
            Answer,
            Send,
            Raw,
            Flood,
            StopReading,
            Close,
            Delay
        };
        // Answer: the messages sent back for one message received on a connection.
        using Answerer = std::function<std::vector<std::string>(std::size_t connection,
                                                                const std::string& message)>;
        Kind kind = Kind::Accept;
        std::string bytes = {};  // Send: the message
        int code = 0;            // Refuse: the HTTP status; Close: the close code
        double seconds = 0;      // Delay
        Answerer answerer = {};  // Answer

        // Answers the opening handshake (waits for the client's request).
        static Step accept() { return {.kind = Kind::Accept}; }
        // Answers the opening handshake with an HTTP error and hangs up.
        static Step refuse(int status = 403) { return {.kind = Kind::Refuse, .code = status}; }
        // From here on every message received is sent back.
        static Step echo() { return {.kind = Kind::Echo}; }
        // From here on every message received is answered with what the
        // answerer gives for it (nothing, one message or several).
        static Step answer(Answerer answerer) {
            return {.kind = Kind::Answer, .answerer = std::move(answerer)};
        }
        static Step send(std::string bytes) {
            return {.kind = Kind::Send, .bytes = std::move(bytes)};
        }
        // Writes the bytes as they are: a frame made by hand, sound or not.
        static Step raw(std::string bytes) {
            return {.kind = Kind::Raw, .bytes = std::move(bytes)};
        }
        // From here on sends the message over and over, as fast as the
        // socket takes it (reading and the rest of the script go on).
        static Step flood(std::string bytes) {
            return {.kind = Kind::Flood, .bytes = std::move(bytes)};
        }
        // From here on nothing is read from the socket: a peer that stopped
        // reading, whose buffers fill until the client's writes stall.
        static Step stopReading() { return {.kind = Kind::StopReading}; }
        // Starts the closing handshake; the socket goes once the client answers.
        static Step close(int code = 1000) { return {.kind = Kind::Close, .code = code}; }
        // Holds the script for this long on the engine clock; meanwhile the
        // connection's incoming frames wait unread (a stalled peer).
        static Step delay(double seconds) { return {.kind = Kind::Delay, .seconds = seconds}; }
    };
    using Script = std::vector<Step>;

    struct Limits {
        // A frame, or a fragmented message's total so far, above this is refused.
        std::uint64_t messageBytes = 64u << 20;
        // An opening handshake request longer than this is refused.
        std::size_t handshakeBytes = 8u << 10;
        // A handshake not complete this long after the connection came, on the
        // engine clock, is refused; 0 waits for ever.
        double handshakeSeconds = 0;
        // How many of a connection's latest messages received() keeps.
        std::size_t recordedMessages = 1024;
    };
    using Refusal = std::function<void(std::size_t connection, const std::string& reason)>;

    // Listens on a free port unless one is given. The director must outlive the server.
    explicit WebSocketTestServer(engine::Director& director, std::uint16_t port = 0);
    ~WebSocketTestServer();
    WebSocketTestServer(const WebSocketTestServer&) = delete;
    WebSocketTestServer& operator=(const WebSocketTestServer&) = delete;

    int port() const { return _port; }
    std::string url() const;  // "ws://127.0.0.1:<port>"
    void addScript(Script script) { _scripts.push_back(std::move(script)); }
    void setLimits(const Limits& limits, Refusal refusal = {});
    const Limits& limits() const { return _limits; }

    // One round of accepting, reading, scripts and writing (each frame runs one).
    void pump();
    // The sockets a frame pump waits on between frames.
    void appendWaitSet(std::vector<pollfd>& fds) const;
    // Stops listening and drops every connection.
    void stop();
    // Outside the script: sends one message on an open connection now (at
    // this or the next pump), or starts its closing handshake.
    void send(std::size_t connection, const std::string& message);
    void close(std::size_t connection, int code = 1000);
    // Outside the script: writes the bytes as they are (a frame made by hand).
    void write(std::size_t connection, const std::string& bytes);
    // Outside the script: from now on sends the message over and over, as a
    // flood step does; an empty message ends the flood.
    void flood(std::size_t connection, const std::string& message);

    // What the server saw, per connection in the order they came (the
    // latest messages, as many as the limits keep).
    std::size_t connectionCount() const { return _connections.size(); }
    std::vector<std::string> received(std::size_t connection) const;
    // The bytes held for every connection: unread input, unsent output, unfinished messages.
    std::size_t bufferedBytes() const;
    // Whether the connection's latest message came as text (else binary);
    // an answerer reads it for the message it is answering.
    bool lastMessageText(std::size_t connection) const;
    // The request target of the opening handshake ("/" mostly).
    std::string target(std::size_t connection) const;
    // The client closed the connection (a close frame or the TCP end).
    bool clientClosed(std::size_t connection) const;
    // The connection's socket is gone.
    bool finished(std::size_t connection) const;
    // How many connections' sockets have gone so far: while it stands, no
    // connection has finished.
    std::size_t drops() const { return _drops; }

private:
    struct Connection;

    void readHandshake(Connection& c, double now);
    void runScript(Connection& c);
    void startClose(Connection& c, int code);
    void readFrames(Connection& c);
    void onMessage(Connection& c, std::string message);
    void refuse(Connection& c, int code, const std::string& reason);
    void drop(Connection& c);
    // Which connections have input or an end waiting, by index.
    const std::vector<bool>& readableConnections();

    engine::Director& _director;
    int _pollerId = 0;
    std::uint16_t _port = 0;
    LoopbackListener _listener;
    SocketFd _readiness;  // an epoll set of the connections' sockets
    Limits _limits;
    Refusal _refusal;
    std::vector<Script> _scripts;
    std::vector<std::unique_ptr<Connection>> _connections;
    // By connection: known quiet or gone since it was last pumped, so a pump
    // or a wait set passes it by without reading the connection itself. What
    // gives a connection something to do from outside a pump clears it.
    std::vector<bool> _passable;
    // What readableConnections() fills, kept from pump to pump.
    std::vector<bool> _readable;
    std::vector<epoll_event> _events;
    std::size_t _drops = 0;
};

}  // namespace testsupport
