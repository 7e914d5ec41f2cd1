#include "support/WebSocketTestServer.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/codec/Base64.h"
#include "engine/scene/Director.h"

namespace testsupport {
namespace {

constexpr int OP_CONTINUATION = 0x0, OP_TEXT = 0x1, OP_BINARY = 0x2, OP_CLOSE = 0x8, OP_PING = 0x9;
constexpr uint64_t MAX_FRAME_BYTES = 64u << 20;

// Server frames are never masked and never fragmented.
std::string frame(int opcode, const std::string& payload) {
    std::string out;
    out += static_cast<char>(0x80 | opcode);
    uint64_t n = payload.size();
    if (n < 126) {
        out += static_cast<char>(n);
    } else if (n <= 0xFFFF) {
        out += static_cast<char>(126);
        for (int shift = 8; shift >= 0; shift -= 8) out += static_cast<char>(n >> shift);
    } else {
        out += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>(n >> shift);
    }
    return out + payload;
}

std::string acceptKey(const std::string& key) {
    std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    return engine::codec::base64Encode(
        std::string_view(reinterpret_cast<const char*>(digest), size));
}

std::string headerValue(const std::string& request, std::string name) {
    std::string lower = request;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    std::size_t begin = request.find_first_not_of(' ', at + 3 + name.size());
    std::size_t end = request.find("\r\n", begin);
    return request.substr(begin, end - begin);
}

}  // namespace

struct WebSocketTestServer::Connection {
    std::size_t index = 0;
    SocketFd socket;
    Script script;
    std::size_t next = 0;
    double waitUntil = -1;
    std::string in;
    std::string out;
    bool requestSeen = false;
    std::string key;
    std::string target;
    bool open = false;
    bool echo = false;
    Step::Answerer answerer;
    std::string flood;  // one whole frame, repeated
    bool deaf = false;  // reads nothing more
    bool closeSent = false;
    bool hangUp = false;  // once everything written
    bool clientClosed = false;
    std::string fragment;
    bool fragmentText = false;  // the opcode of the message's first frame
    bool lastText = false;
    std::vector<std::string> received;
};

WebSocketTestServer::WebSocketTestServer(engine::Director& director, std::uint16_t port)
    : _director(director), _port(port), _listener(listenOnLoopback(_port)) {
    _pollerId = director.addPoller("websocket test server", [this] { pump(); });
}

WebSocketTestServer::~WebSocketTestServer() { _director.removePoller(_pollerId); }

std::string WebSocketTestServer::url() const { return "ws://127.0.0.1:" + std::to_string(port()); }

void WebSocketTestServer::pump() {
    for (SocketFd s = acceptPending(_listener.get()); s.valid();
         s = acceptPending(_listener.get())) {
        auto c = std::make_unique<Connection>();
        c->index = _connections.size();
        c->socket = std::move(s);
        if (_scripts.empty()) {
            c->script = {Step::accept(), Step::echo()};
        } else {
            c->script = _scripts[std::min(_connections.size(), _scripts.size() - 1)];
        }
        _connections.push_back(std::move(c));
    }
    for (auto& owned : _connections) {
        Connection& c = *owned;
        if (!c.socket.valid()) continue;
        bool alive = c.deaf || readAvailable(c.socket.get(), c.in) != ReadResult::Closed;
        if (!c.requestSeen) {
            std::size_t end = c.in.find("\r\n\r\n");
            if (end != std::string::npos) {
                c.key = headerValue(c.in.substr(0, end + 2), "Sec-WebSocket-Key");
                std::size_t from = c.in.find(' ') + 1;
                c.target = c.in.substr(from, c.in.find(' ', from) - from);
                c.in.erase(0, end + 4);
                c.requestSeen = true;
            }
        }
        runScript(c);
        // Kept topped up rather than filled at once, so a flood costs the
        // server little memory however long it runs.
        while (!c.flood.empty() && c.out.size() < (256u << 10)) c.out += c.flood;
        bool stalled = c.next < c.script.size() && c.script[c.next].kind == Step::Kind::Delay;
        if (c.open && !stalled) readFrames(c);
        if (alive) alive = writeAvailable(c.socket.get(), c.out);
        if (!alive) {
            c.clientClosed = true;
            c.socket.reset();
        } else if (c.hangUp && c.out.empty()) {
            c.socket.reset();
        }
    }
}

void WebSocketTestServer::runScript(Connection& c) {
    while (c.next < c.script.size() && !c.hangUp) {
        const Step& step = c.script[c.next];
        switch (step.kind) {
            case Step::Kind::Accept:
                if (!c.requestSeen) return;
                c.out +=
                    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                    acceptKey(c.key) + "\r\n\r\n";
                c.open = true;
                break;
            case Step::Kind::Refuse:
                if (!c.requestSeen) return;
                c.out += "HTTP/1.1 " + std::to_string(step.code) +
                         " Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                c.hangUp = true;
                break;
            case Step::Kind::Echo: c.echo = true; break;
            case Step::Kind::Answer: c.answerer = step.answerer; break;
            case Step::Kind::Send: c.out += frame(OP_BINARY, step.bytes); break;
            case Step::Kind::Raw: c.out += step.bytes; break;
            case Step::Kind::Flood: c.flood = frame(OP_BINARY, step.bytes); break;
            case Step::Kind::StopReading: c.deaf = true; break;
            case Step::Kind::Close: startClose(c, step.code); break;
            case Step::Kind::Delay:
                if (c.waitUntil < 0) c.waitUntil = _director.getClock().monotonic() + step.seconds;
                if (_director.getClock().monotonic() < c.waitUntil) return;
                c.waitUntil = -1;
                break;
        }
        ++c.next;
    }
}

void WebSocketTestServer::startClose(Connection& c, int code) {
    c.out += frame(OP_CLOSE, {static_cast<char>(code >> 8), static_cast<char>(code)});
    c.closeSent = true;
}

void WebSocketTestServer::send(std::size_t connection, const std::string& message) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    if (c.open && !c.closeSent && c.socket.valid()) c.out += frame(OP_BINARY, message);
}

void WebSocketTestServer::write(std::size_t connection, const std::string& bytes) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    if (c.open && !c.closeSent && c.socket.valid()) c.out += bytes;
}

void WebSocketTestServer::flood(std::size_t connection, const std::string& message) {
    if (connection >= _connections.size()) return;
    _connections[connection]->flood = message.empty() ? std::string() : frame(OP_BINARY, message);
}

void WebSocketTestServer::close(std::size_t connection, int code) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    if (c.open && !c.closeSent && c.socket.valid()) startClose(c, code);
}

void WebSocketTestServer::readFrames(Connection& c) {
    while (c.in.size() >= 2 && !c.hangUp) {
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(c.in[i]); };
        bool fin = byte(0) & 0x80;
        int opcode = byte(0) & 0x0F;
        bool masked = byte(1) & 0x80;
        uint64_t length = byte(1) & 0x7F;
        std::size_t at = 2;
        int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (c.in.size() < at + extra) return;
        if (extra) {
            length = 0;
            for (int i = 0; i < extra; ++i) length = (length << 8) | byte(at++);
        }
        if (length > MAX_FRAME_BYTES) {
            c.hangUp = true;
            return;
        }
        std::size_t maskAt = at;
        if (masked) at += 4;
        if (c.in.size() < at + length) return;
        std::string payload = c.in.substr(at, length);
        if (masked) {
            for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= c.in[maskAt + i % 4];
        }
        c.in.erase(0, at + length);
        switch (opcode) {
            case OP_CONTINUATION:
            case OP_TEXT:
            case OP_BINARY:
                if (opcode != OP_CONTINUATION) c.fragmentText = opcode == OP_TEXT;
                c.fragment += payload;
                if (fin) {
                    c.lastText = c.fragmentText;
                    onMessage(c, std::exchange(c.fragment, {}));
                }
                break;
            case OP_CLOSE:
                c.clientClosed = true;
                if (!c.closeSent) c.out += frame(OP_CLOSE, payload.substr(0, 2));
                c.closeSent = true;
                c.hangUp = true;
                break;
            case OP_PING: c.out += frame(0xA, payload); break;
            default: break;
        }
    }
}

void WebSocketTestServer::onMessage(Connection& c, std::string message) {
    if (c.echo && !c.closeSent) c.out += frame(OP_BINARY, message);
    if (c.answerer && !c.closeSent) {
        for (const std::string& answer : c.answerer(c.index, message)) c.out += frame(OP_BINARY, answer);
    }
    c.received.push_back(std::move(message));
}

void WebSocketTestServer::appendWaitSet(std::vector<pollfd>& fds) const {
    if (_listener.valid()) fds.push_back({_listener.get(), POLLIN, 0});
    for (const auto& c : _connections) {
        if (!c->socket.valid()) continue;
        short events = POLLIN;
        if (!c->out.empty()) events |= POLLOUT;
        fds.push_back({c->socket.get(), events, 0});
    }
}

void WebSocketTestServer::stop() {
    _listener.reset();
    for (auto& c : _connections) c->socket.reset();
}

bool WebSocketTestServer::lastMessageText(std::size_t connection) const {
    return connection < _connections.size() && _connections[connection]->lastText;
}

const std::vector<std::string>& WebSocketTestServer::received(std::size_t connection) const {
    static const std::vector<std::string> none;
    return connection < _connections.size() ? _connections[connection]->received : none;
}

std::string WebSocketTestServer::target(std::size_t connection) const {
    return connection < _connections.size() ? _connections[connection]->target : std::string();
}

bool WebSocketTestServer::clientClosed(std::size_t connection) const {
    return connection < _connections.size() && _connections[connection]->clientClosed;
}

bool WebSocketTestServer::finished(std::size_t connection) const {
    return connection < _connections.size() && !_connections[connection]->socket.valid();
}

}  // namespace testsupport
