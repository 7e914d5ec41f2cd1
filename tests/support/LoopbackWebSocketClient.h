#pragma once
// A bare WebSocket client on a loopback port, written by hand for tests of
// servers: it sends binary or text messages of any size exactly as given and
// reports the close code the server sent, which the engine's client neither
// does nor allows. Pumped in the director's network phase; it never blocks.
#include <poll.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/LoopbackSocket.h"

namespace engine {
class Director;
}

namespace testsupport {

class LoopbackWebSocketClient {
public:
    // Connects at once; the opening handshake completes in later pumps.
    LoopbackWebSocketClient(engine::Director& director, std::uint16_t port);
    ~LoopbackWebSocketClient();
    LoopbackWebSocketClient(const LoopbackWebSocketClient&) = delete;
    LoopbackWebSocketClient& operator=(const LoopbackWebSocketClient&) = delete;

    // Queued until the handshake is answered; masked as a client must.
    void sendBinary(const std::string& bytes) { queue(0x2, bytes); }
    void sendText(const std::string& text) { queue(0x1, text); }

    bool open() const { return _open; }
    // Binary and text messages received, in order.
    const std::vector<std::string>& messages() const { return _messages; }
    // The code of the server's close frame; 0 before one came.
    int closeCode() const { return _closeCode; }
    // The server ended the connection (close frame or end of stream).
    bool closed() const { return _closed; }

    void appendWaitSet(std::vector<pollfd>& fds) const;

private:
    void pump();
    void queue(int opcode, const std::string& payload);
    void readFrames();

    engine::Director& _director;
    int _pollerId = 0;
    SocketFd _socket;
    std::string _in, _out, _held;
    bool _open = false, _closed = false;
    int _closeCode = 0;
    std::vector<std::string> _messages;
};

}  // namespace testsupport
