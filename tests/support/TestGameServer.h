#pragma once
// A scripted game server on a loopback WebSocket, for tests of the network
// channel and the states above it over real sockets. It reads the client's
// send frames with its own few lines of big-endian code (never the client's
// codec, so a codec fault cannot hide behind a matching one), answers each
// request from the test's table, pushes messages now or at a chosen time of
// the engine clock, sends any frame the test builds (N = 0, compressed, cut
// short, oversized, garbage), closes, or goes silent.
//
// Every connection is accepted and answered the same way; pushes, raw frames
// and closes go to the newest connection. Messages are encoded and decoded
// with the game's descriptor files of the build tree.
//
// The client sends nothing while its send window is closed and delivers
// nothing either until a frame arrives: a script that waits on the client
// pushes something to move it on.
#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/LatestRecords.h"
#include "support/WebSocketTestServer.h"

namespace engine {
class Director;
}

namespace testsupport {

class TestGameServer {
public:
    struct Message {
        uint32_t moduleId = 0;
        uint32_t cmdId = 0;
        std::string body;  // the encoded message
    };
    // One send frame as read.
    struct Request {
        std::size_t connection = 0;
        std::size_t size = 0;  // bytes of the whole frame
        uint32_t length = 0;   // the length field
        uint32_t stamp = 0;
        uint32_t count = 0;  // the N field
        std::vector<Message> messages;
        bool sound = false;  // N is 1 to 10 and the fields add up to the frame's size
        std::string fault;   // why not, when not
        bool text = false;   // it came as a text message
    };
    // The answers to one request; its fields are the decoded C2S record.
    using Answer =
        std::function<std::vector<Message>(const Message& request, const engine::Value& fields)>;

    // An in-process connection, for a client transport of the tests that
    // needs no socket: while attached it is the server's newest connection.
    class Peer {
    public:
        virtual ~Peer() = default;
        // A frame for the client.
        virtual void deliver(const std::string& frame) = 0;
        // The server closes the connection.
        virtual void hangUp() = 0;
        // The connection fails with this text.
        virtual void fail(const std::string& text) = 0;
    };

    // A frame handler in place of the table: every frame read, sound or not,
    // goes to it, and the frames it gives go back on that connection.
    using FrameAnswer = std::function<std::vector<std::string>(const Request& request)>;

    // Listens on a free port unless one is given.
    explicit TestGameServer(engine::Director& director, std::uint16_t port = 0);
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    int port() const { return _server.port(); }
    std::string url() const { return _server.url(); }
    void appendWaitSet(std::vector<pollfd>& fds) const { _server.appendWaitSet(fds); }
    WebSocketTestServer& socketServer() { return _server; }

    // The table: every request of the command is answered with this S2C
    // record; the answers to one send frame travel together in one frame.
    void answer(uint32_t moduleId, uint32_t cmdId, engine::Value reply);
    void answer(uint32_t moduleId, uint32_t cmdId, Answer answer);
    // While silent, requests are read but nothing is answered or pushed.
    void setSilent(bool silent) { _silent = silent; }
    void answerFrames(FrameAnswer answer) { _frameAnswer = std::move(answer); }

    // One S2C message in a frame of its own, now or once the engine clock's
    // monotonic time reaches `at`.
    void push(uint32_t moduleId, uint32_t cmdId, const engine::Value& record);
    void pushAt(double at, uint32_t moduleId, uint32_t cmdId, const engine::Value& record);
    // Any bytes as one WebSocket message.
    void sendRaw(const std::string& bytes);
    // Sends the frame over and over on the newest socket connection, as fast
    // as the client takes it; an empty frame ends the flood.
    void flood(const std::string& frame);
    // Starts the closing handshake of the newest connection.
    void close(int code = 1000);
    // Breaks the newest connection: on a socket it writes a frame that breaks
    // the WebSocket protocol (the client's error carries its own text); an
    // in-process peer fails with `peerText`.
    void fault(const std::string& peerText = "");

    // The message of the command encoded as its S2C record.
    Message message(uint32_t moduleId, uint32_t cmdId, const engine::Value& record) const;
    // A receive frame of N entries, or of N = 0 with one message; compressed
    // frames deflate everything after the flag byte (zlib).
    static std::string frame(const std::vector<Message>& messages, bool compressed = false);
    static std::string frameN0(const Message& message, bool compressed = false);
    static std::string deflated(const std::string& plain);

    void attach(Peer* peer);
    void detach(Peer* peer);
    // A frame from the attached peer, read and answered as from a socket.
    void fromPeer(const std::string& frame);

    std::size_t connectionCount() const { return _server.connectionCount() + _peerConnections; }
    // The send frames read, of every connection, in order: the latest ones,
    // as many as the socket server's limits keep of its messages.
    std::vector<Request> requests() const { return _requests.inOrder(); }
    // The messages of the sound frames, in order, with their C2S records.
    std::vector<std::pair<Message, engine::Value>> received() const;
    engine::Value decode(const Message& request) const;

    // The descriptor registry the server encodes with.
    engine::ProtoRegistry& registry() { return _registry; }
    const engine::ProtoRegistry& registry() const { return _registry; }

private:
    struct Timed {
        double at;
        std::string frame;
    };

    std::vector<std::string> onFrame(std::size_t connection, const std::string& bytes);
    void onPoll();

    engine::Director& _director;
    WebSocketTestServer _server;
    engine::ProtoRegistry _registry;
    std::map<std::pair<uint32_t, uint32_t>, Answer> _answers;
    LatestRecords<Request> _requests;
    std::vector<Timed> _timed;
    FrameAnswer _frameAnswer;
    bool _silent = false;
    Peer* _peer = nullptr;
    std::size_t _peerConnections = 0;
    int _pollerId = 0;
};

}  // namespace testsupport
