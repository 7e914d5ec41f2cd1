#include "support/LoopbackWebSocketClient.h"

#include <utility>

#include "engine/scene/Director.h"

namespace testsupport {
namespace {

constexpr char MASK[4] = {0x12, 0x34, 0x56, 0x78};

std::string clientFrame(int opcode, const std::string& payload) {
    std::string out;
    out += static_cast<char>(0x80 | opcode);
    const uint64_t n = payload.size();
    if (n < 126) {
        out += static_cast<char>(0x80 | n);
    } else if (n <= 0xFFFF) {
        out += static_cast<char>(0x80 | 126);
        for (int shift = 8; shift >= 0; shift -= 8) out += static_cast<char>(n >> shift);
    } else {
        out += static_cast<char>(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>(n >> shift);
    }
    out.append(MASK, 4);
    const std::size_t at = out.size();
    out += payload;
    for (std::size_t i = 0; i < n; ++i) out[at + i] ^= MASK[i % 4];
    return out;
}

}  // namespace

LoopbackWebSocketClient::LoopbackWebSocketClient(engine::Director& director, std::uint16_t port)
    : _director(director), _socket(connectToLoopback(port)) {
    _out = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    _closed = !_socket.valid();
    _pollerId = director.addPoller("loopback websocket client", [this] { pump(); });
}

LoopbackWebSocketClient::~LoopbackWebSocketClient() { _director.removePoller(_pollerId); }

void LoopbackWebSocketClient::queue(int opcode, const std::string& payload) {
    (_open ? _out : _held) += clientFrame(opcode, payload);
}

void LoopbackWebSocketClient::pump() {
    if (!_socket.valid()) return;
    const bool alive = readAvailable(_socket.get(), _in) != ReadResult::Closed;
    if (!_open) {
        const std::size_t end = _in.find("\r\n\r\n");
        if (end != std::string::npos && _in.rfind("HTTP/1.1 101", 0) == 0) {
            _in.erase(0, end + 4);
            _open = true;
            _out += std::exchange(_held, {});
        }
    }
    if (_open) readFrames();
    if (!alive || !writeAvailable(_socket.get(), _out)) {
        _closed = true;
        _socket.reset();
    }
}

void LoopbackWebSocketClient::readFrames() {
    while (_in.size() >= 2) {
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(_in[i]); };
        const int opcode = byte(0) & 0x0F;
        uint64_t length = byte(1) & 0x7F;
        std::size_t at = 2;
        const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (_in.size() < at + extra) return;
        if (extra) {
            length = 0;
            for (int i = 0; i < extra; ++i) length = (length << 8) | byte(at++);
        }
        if (_in.size() < at + length) return;
        const std::string payload = _in.substr(at, length);
        _in.erase(0, at + length);
        if (opcode == 0x8) {
            _closeCode = payload.size() >= 2 ? (static_cast<unsigned char>(payload[0]) << 8) |
                                                   static_cast<unsigned char>(payload[1])
                                             : 1005;
            _out += clientFrame(0x8, payload.substr(0, 2));
        } else if (opcode == 0x1 || opcode == 0x2) {
            _messages.push_back(payload);
        }
    }
}

void LoopbackWebSocketClient::appendWaitSet(std::vector<pollfd>& fds) const {
    if (!_socket.valid()) return;
    short events = POLLIN;
    if (!_out.empty()) events |= POLLOUT;
    fds.push_back({_socket.get(), events, 0});
}

}  // namespace testsupport
