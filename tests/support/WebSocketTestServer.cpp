/*
 * Plays scripted WebSocket connections from a poller of the director, without a thread of its own.
 * A pump accepts newcomers, then takes each connection that has work through the same path: read
 * into `in`, parse the handshake, advance the script, parse frames, write `out`. The calls made
 * from outside a pump change `out` or `flood` and clear the connection's passable flag, so the
 * next pump visits it. A connection keeps its place in the vector after its socket is gone, so its
 * index stays good for the queries and the epoll set.
 */
#include "support/WebSocketTestServer.h"

#include <openssl/evp.h>
#include <sys/epoll.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/codec/Base64.h"
#include "engine/scene/Director.h"

namespace testsupport {
namespace {

constexpr int OP_CONTINUATION = 0x0, OP_TEXT = 0x1, OP_BINARY = 0x2, OP_CLOSE = 0x8, OP_PING = 0x9;
// The first is a WebSocket close code, the other two are HTTP statuses; refuse() sends one kind or
// the other depending on whether the handshake was answered.
constexpr int CLOSE_TOO_BIG = 1009, HTTP_TIMEOUT = 408, HTTP_TOO_LONG = 431;
// What one pump reads of a connection at most: a peer that sends faster than
// the server reads neither holds a pump nor fills the memory.
constexpr std::size_t READ_PER_PUMP = 4u << 20;

// Server frames are never masked and never fragmented.
std::string frame(int opcode, const std::string& payload) {
    std::string out;
    // The top bit marks the final frame of a message, so a binary message starts with 0x82.
    out += static_cast<char>(0x80 | opcode);
    uint64_t n = payload.size();
    // Three forms of length: 125 fits the byte itself, 300 becomes 126 then 0x01 0x2C, and 70000
    // becomes 127 then eight bytes, high byte first.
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

// The proof of a WebSocket handshake: SHA-1 over the client's key and the protocol's fixed GUID.
// The raw digest bytes are encoded, not their hex text.
std::string acceptKey(const std::string& key) {
    std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    return engine::codec::base64Encode(
        std::string_view(reinterpret_cast<const char*>(digest), size));
}

// Searches a lowercased copy, because header names ignore case, but cuts the value from the
// original, because the key's base64 does not. The request must keep the line end after its last
// header; a header that is absent gives an empty string.
std::string headerValue(const std::string& request, std::string name) {
    std::string lower = request;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    // The 3 stands for the CR, the LF and the colon around the name.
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
    // Negative while no delay step is running.
    double waitUntil = -1;
    double cameAt = 0;
    std::string in;
    std::string out;
    std::size_t searched = 0;  // bytes of the handshake searched for its end
    bool requestSeen = false;
    bool refused = false;  // reads nothing more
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
    bool watched = false;  // in the readiness set, so a quiet pump may pass it by
    LatestRecords<std::string> received;

    // Nothing to do until its peer sends or closes: a pump reads it only
    // when the readiness set says so, which keeps a pump over many idle
    // connections from costing a read call each.
    bool quiet() const {
        // A half-read handshake does not count as quiet, since its time limit has to be checked
        // without new input. Leftover input, output or script steps likewise need a pump with no
        // event from the socket.
        return watched && requestSeen && !refused && !deaf && !hangUp && next >= script.size() &&
               in.empty() && out.empty() && flood.empty();
    }
};

WebSocketTestServer::WebSocketTestServer(engine::Director& director, std::uint16_t port)
    : _director(director), _port(port), _listener(_port), _readiness(::epoll_create1(EPOLL_CLOEXEC)) {
    _pollerId = director.addPoller("websocket test server", [this] { pump(); });
}

// The poller's callback captures this object, so it must go first.
WebSocketTestServer::~WebSocketTestServer() { _director.removePoller(_pollerId); }

std::string WebSocketTestServer::url() const { return "ws://127.0.0.1:" + std::to_string(port()); }

void WebSocketTestServer::setLimits(const Limits& limits, Refusal refusal) {
    _limits = limits;
    _refusal = std::move(refusal);
}

void WebSocketTestServer::pump() {
    const double now = _director.getClock().monotonic();
    for (SocketFd& s : _listener.acceptAll(now)) {
        auto c = std::make_unique<Connection>();
        c->index = _connections.size();
        c->socket = std::move(s);
        c->cameAt = now;
        if (_scripts.empty()) {
            c->script = {Step::accept(), Step::echo()};
        } else {
            // With two scripts, connections 0, 1 and 2 play scripts 0, 1 and 1.
            c->script = _scripts[std::min(_connections.size(), _scripts.size() - 1)];
        }
        epoll_event watch{};
        watch.events = EPOLLIN;
        watch.data.u64 = c->index;
        // If the epoll set is missing or refuses the socket, the connection never counts as quiet
        // and is simply read at every pump.
        c->watched = _readiness.valid() &&
                     ::epoll_ctl(_readiness.get(), EPOLL_CTL_ADD, c->socket.get(), &watch) == 0;
        _connections.push_back(std::move(c));
        _passable.push_back(false);
    }
    // Asked after accepting, so the result has an entry for each newcomer too.
    const std::vector<bool>& readable = readableConnections();
    for (std::size_t i = 0; i < _connections.size(); ++i) {
        if (_passable[i] && !readable[i]) continue;
        Connection& c = *_connections[i];
        if (!c.socket.valid() || (c.quiet() && !readable[i])) {
            _passable[i] = true;
            continue;
        }
        // A deaf connection is taken as alive without a read, so its end shows only when a write
        // fails. An end found here is acted on further down, after the input already held has been
        // handled.
        bool alive =
            c.deaf || readAvailable(c.socket.get(), c.in, READ_PER_PUMP) != ReadResult::Closed;
        // Input after a refusal is still read but thrown away, so nothing piles up while the
        // refusal is being written.
        if (c.refused) c.in.clear();
        // The handshake goes before the script, so that an accept step can answer it, and frames
        // that came along with it be parsed, in this same pump.
        if (!c.requestSeen && !c.refused) readHandshake(c, now);
        runScript(c);
        // Kept topped up rather than filled at once, so a flood costs the
        // server little memory however long it runs.
        while (!c.flood.empty() && c.out.size() < (256u << 10)) c.out += c.flood;
        // Checked after the script ran, so a delay that has just ended no longer holds the frames
        // back.
        bool stalled = c.next < c.script.size() && c.script[c.next].kind == Step::Kind::Delay;
        if (c.open && !stalled) readFrames(c);
        if (alive) alive = writeAvailable(c.socket.get(), c.out);
        // An end met by the read or the write counts as the client closing. A hang-up of the
        // server's own waits until `out` is empty, so the closing frame or HTTP error still gets
        // written.
        if (!alive) {
            c.clientClosed = true;
            drop(c);
        } else if (c.hangUp && c.out.empty()) {
            drop(c);
        }
        _passable[i] = !c.socket.valid() || c.quiet();
    }
}

const std::vector<bool>& WebSocketTestServer::readableConnections() {
    _readable.assign(_connections.size(), false);
    if (!_readiness.valid() || _connections.empty()) return _readable;
    // Room for every connection, so one call reports each ready one.
    _events.resize(_connections.size());
    // A timeout of 0 only looks and does not wait. On failure the result is -1 and the loop below
    // marks nothing.
    const int n =
        ::epoll_wait(_readiness.get(), _events.data(), static_cast<int>(_events.size()), 0);
    for (int i = 0; i < n; ++i) _readable[_events[static_cast<std::size_t>(i)].data.u64] = true;
    return _readable;
}

void WebSocketTestServer::readHandshake(Connection& c, double now) {
    // The end can only lie in what was not searched yet and the three bytes before it.
    const std::size_t end = c.in.find("\r\n\r\n", c.searched < 3 ? 0 : c.searched - 3);
    c.searched = c.in.size();
    const std::size_t cap = _limits.handshakeBytes;
    // A finished handshake is measured with its blank line but without the bytes after it: with a
    // cap of 8192, an end found at 8188 passes and one at 8189 is refused.
    if (end == std::string::npos ? c.in.size() > cap : end + 4 > cap) {
        refuse(c, HTTP_TOO_LONG, "a handshake above " + std::to_string(cap) + " bytes");
    } else if (end == std::string::npos) {
        if (_limits.handshakeSeconds > 0 && now - c.cameAt >= _limits.handshakeSeconds) {
            refuse(c, HTTP_TIMEOUT,
                   "no handshake within " +
                       std::to_string(static_cast<int>(_limits.handshakeSeconds)) + " s");
        }
    } else {
        // The cut keeps the last header's line end, which headerValue() needs to find where the
        // value stops.
        c.key = headerValue(c.in.substr(0, end + 2), "Sec-WebSocket-Key");
        // The target lies between the first two spaces: "GET /a HTTP/1.1" gives "/a".
        std::size_t from = c.in.find(' ') + 1;
        c.target = c.in.substr(from, c.in.find(' ', from) - from);
        // What follows the handshake stays in the buffer for readFrames().
        c.in.erase(0, end + 4);
        c.requestSeen = true;
    }
}

void WebSocketTestServer::refuse(Connection& c, int code, const std::string& reason) {
    if (c.open) {
        if (!c.closeSent) startClose(c, code);
    } else {
        c.out += "HTTP/1.1 " + std::to_string(code) +
                 (code == HTTP_TIMEOUT ? " Request Timeout" : " Request Header Fields Too Large") +
                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    c.refused = true;
    c.hangUp = true;
    // This makes the offsets held by readFrames() meaningless, which is why it returns right after
    // refusing.
    c.in.clear();
    c.fragment.clear();
    if (_refusal) _refusal(c.index, reason);
}

// Lets go of the socket and buffers but keeps the record, so received(), target() and
// clientClosed() still answer for it.
void WebSocketTestServer::drop(Connection& c) {
    c.socket.reset();
    ++_drops;
    c.in = {};
    c.out = {};
    c.fragment = {};
    _listener.freed();
}

void WebSocketTestServer::runScript(Connection& c) {
    // Runs as many steps as it can in one pump. A step that must wait returns without moving
    // `next`, so the next pump tries it again.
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
                // The deadline is set on the first visit and cleared once reached, so that a later
                // delay step starts its own.
                if (c.waitUntil < 0) c.waitUntil = _director.getClock().monotonic() + step.seconds;
                if (_director.getClock().monotonic() < c.waitUntil) return;
                c.waitUntil = -1;
                break;
        }
        ++c.next;
    }
}

void WebSocketTestServer::startClose(Connection& c, int code) {
    // The code goes high byte first: 1000 becomes 0x03 0xE8. The socket stays open until the
    // client answers or goes.
    c.out += frame(OP_CLOSE, {static_cast<char>(code >> 8), static_cast<char>(code)});
    c.closeSent = true;
}

void WebSocketTestServer::send(std::size_t connection, const std::string& message) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    // Before the handshake is answered, or once a close frame is queued, the message is dropped
    // silently.
    if (c.open && !c.closeSent && c.socket.valid()) c.out += frame(OP_BINARY, message);
    _passable[connection] = false;
}

void WebSocketTestServer::write(std::size_t connection, const std::string& bytes) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    // The bytes are not looked at, so a close frame written by hand does not set closeSent.
    if (c.open && !c.closeSent && c.socket.valid()) c.out += bytes;
    _passable[connection] = false;
}

void WebSocketTestServer::flood(std::size_t connection, const std::string& message) {
    if (connection >= _connections.size()) return;
    // The message is tested, not the frame, because even an empty message gives a frame with a
    // two-byte header.
    _connections[connection]->flood = message.empty() ? std::string() : frame(OP_BINARY, message);
    _passable[connection] = false;
}

void WebSocketTestServer::close(std::size_t connection, int code) {
    if (connection >= _connections.size()) return;
    Connection& c = *_connections[connection];
    if (c.open && !c.closeSent && c.socket.valid()) startClose(c, code);
    _passable[connection] = false;
}

void WebSocketTestServer::readFrames(Connection& c) {
    std::size_t at = 0;  // the head of the next frame in the unread input
    while (!c.hangUp && c.in.size() - at >= 2) {
        const std::size_t left = c.in.size() - at;
        auto byte = [&](std::size_t i) { return static_cast<unsigned char>(c.in[at + i]); };
        const bool fin = byte(0) & 0x80;
        const int opcode = byte(0) & 0x0F;
        const bool masked = byte(1) & 0x80;
        uint64_t length = byte(1) & 0x7F;
        std::size_t head = 2;
        const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        // Breaking off leaves `at` on this frame's head, so the next pump parses it again from the
        // start with more input.
        if (left < head + extra) break;
        if (extra) {
            length = 0;
            for (int i = 0; i < extra; ++i) length = (length << 8) | byte(head++);
        }
        // Control frames may come between the fragments of a message, so the fragments held do not
        // count towards their size.
        const bool data = opcode == OP_CONTINUATION || opcode == OP_TEXT || opcode == OP_BINARY;
        // The length alone first: a sum with a length near 2^64 would wrap.
        const uint64_t total = (data ? c.fragment.size() : 0) + length;
        // With a limit of 100 and 60 bytes of fragments held, a continuation of 50 makes 110 and
        // is refused before its payload is waited for.
        if (length > _limits.messageBytes || total > _limits.messageBytes) {
            refuse(c, CLOSE_TOO_BIG,
                   std::to_string(total) + " bytes, above " + std::to_string(_limits.messageBytes));
            return;
        }
        const std::size_t maskAt = at + head;
        if (masked) head += 4;
        if (left < head + length) break;
        const std::size_t from = at + head;
        at = from + length;
        auto unmask = [&](std::string& into, std::size_t start) {
            if (!masked) return;
            // The mask restarts at each frame's payload, so it is indexed from the frame and not
            // from the position in the joined message.
            for (std::size_t i = 0; i < length; ++i) into[start + i] ^= c.in[maskAt + i % 4];
        };
        if (data) {
            // A continuation carries no type of its own and keeps that of the first frame.
            if (opcode != OP_CONTINUATION) c.fragmentText = opcode == OP_TEXT;
            const std::size_t start = c.fragment.size();
            c.fragment.append(c.in, from, length);
            unmask(c.fragment, start);
            if (fin) {
                // Set before onMessage(), since an answerer may ask lastMessageText() while it
                // runs.
                c.lastText = c.fragmentText;
                onMessage(c, std::exchange(c.fragment, {}));
            }
            continue;
        }
        std::string payload = c.in.substr(from, length);
        unmask(payload, 0);
        switch (opcode) {
            case OP_CLOSE:
                c.clientClosed = true;
                // Answers with the client's own status code, its first two bytes, or with an empty
                // payload if it sent none.
                if (!c.closeSent) c.out += frame(OP_CLOSE, payload.substr(0, 2));
                c.closeSent = true;
                c.hangUp = true;
                break;
            case OP_PING: c.out += frame(0xA, payload); break;
            default: break;
        }
    }
    c.in.erase(0, at);
}

void WebSocketTestServer::onMessage(Connection& c, std::string message) {
    // Echoes go out as binary even for a text message. With both echo and an answerer set, the
    // echo goes first.
    if (c.echo && !c.closeSent) c.out += frame(OP_BINARY, message);
    if (c.answerer && !c.closeSent) {
        for (const std::string& answer : c.answerer(c.index, message))
            c.out += frame(OP_BINARY, answer);
    }
    // Recorded last, because the move empties the message that the echo and the answerer read.
    c.received.push(std::move(message), _limits.recordedMessages);
}

void WebSocketTestServer::appendWaitSet(std::vector<pollfd>& fds) const {
    _listener.appendWaitSet(fds, _director.getClock().monotonic());
    // The readiness set stands for every quiet connection: it is readable when any of them is.
    if (_readiness.valid()) fds.push_back({_readiness.get(), POLLIN, 0});
    for (std::size_t i = 0; i < _connections.size(); ++i) {
        if (_passable[i]) continue;
        const Connection& c = *_connections[i];
        if (!c.socket.valid() || c.quiet()) continue;
        short events = POLLIN;
        // Asked for only with output waiting; a socket with room to write would otherwise end each
        // wait at once.
        if (!c.out.empty()) events |= POLLOUT;
        fds.push_back({c.socket.get(), events, 0});
    }
}

void WebSocketTestServer::stop() {
    _listener.close();
    for (auto& c : _connections) {
        // Counts only sockets still open, so a connection dropped earlier is not counted twice.
        if (c->socket.valid()) ++_drops;
        c->socket.reset();
    }
}

std::size_t WebSocketTestServer::bufferedBytes() const {
    std::size_t bytes = 0;
    // The frame kept for a flood and the recorded messages are not part of the sum.
    for (const auto& c : _connections) bytes += c->in.size() + c->out.size() + c->fragment.size();
    return bytes;
}

bool WebSocketTestServer::lastMessageText(std::size_t connection) const {
    return connection < _connections.size() && _connections[connection]->lastText;
}

std::vector<std::string> WebSocketTestServer::received(std::size_t connection) const {
    if (connection >= _connections.size()) return {};
    return _connections[connection]->received.inOrder();
}

std::string WebSocketTestServer::target(std::size_t connection) const {
    return connection < _connections.size() ? _connections[connection]->target : std::string();
}

bool WebSocketTestServer::clientClosed(std::size_t connection) const {
    return connection < _connections.size() && _connections[connection]->clientClosed;
}

bool WebSocketTestServer::finished(std::size_t connection) const {
    // An index that has not connected yet gives false, so waiting on this also waits for the
    // connection to come.
    return connection < _connections.size() && !_connections[connection]->socket.valid();
}

}  // namespace testsupport
