#include "support/LoopbackHttpServer.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace testsupport {

namespace {

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

std::optional<LoopbackHttpServer::Request> parseHead(const std::string& head) {
    LoopbackHttpServer::Request request;
    std::size_t lineEnd = head.find("\r\n");
    std::string line = head.substr(0, lineEnd);
    std::size_t a = line.find(' ');
    std::size_t b = line.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) {
        return std::nullopt;
    }
    request.method = line.substr(0, a);
    request.target = line.substr(a + 1, b - a - 1);
    request.path = request.target.substr(0, request.target.find('?'));
    std::size_t at = lineEnd + 2;
    while (at < head.size()) {
        std::size_t end = head.find("\r\n", at);
        if (end == std::string::npos) {
            end = head.size();
        }
        std::string header = head.substr(at, end - at);
        std::size_t colon = header.find(':');
        if (colon != std::string::npos) {
            std::size_t value = header.find_first_not_of(' ', colon + 1);
            request.headers.emplace_back(header.substr(0, colon),
                                         value == std::string::npos ? "" : header.substr(value));
        }
        at = end + 2;
    }
    return request;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(engine::Director& director, std::uint16_t port)
    : _director(director), _port(port), _listener(_port) {
    _pollerId = director.addPoller("loopback http server", [this] { pump(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    _director.removePoller(_pollerId);
    stop();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::route(const std::string& path, Reply reply) {
    _routes[path] = [reply](const Request&) { return std::optional<Reply>(reply); };
}

void LoopbackHttpServer::route(const std::string& path, Handler handler) {
    _routes[path] = std::move(handler);
}

void LoopbackHttpServer::stop() {
    _listener.close();
    _connections.clear();
}

void LoopbackHttpServer::pump() {
    for (SocketFd& fd : _listener.acceptAll(_director.getClock().monotonic())) {
        _connections.emplace_back(std::move(fd));
    }
    for (auto it = _connections.begin(); it != _connections.end();) {
        if (serve(*it)) {
            ++it;
        } else {
            it = _connections.erase(it);
            _listener.freed();
        }
    }
}

// False once the connection is finished with.
bool LoopbackHttpServer::serve(Connection& c) {
    if (readAvailable(c.fd.get(), c.in, MAX_HEAD_BYTES + 1) == ReadResult::Closed &&
        c.out.empty()) {
        return false;
    }
    if (c.held || c.replied) {
        c.in.clear();  // nothing after a request's head is read
    } else if (!readHead(c)) {
        return false;
    }
    if (c.out.empty()) {
        return !c.replied || c.stalled;  // held, stalled, or closing after a complete reply
    }
    std::string piece = c.bytesPerPump ? c.out.substr(0, c.bytesPerPump) : c.out;
    std::size_t before = piece.size();
    if (!writeAvailable(c.fd.get(), piece)) {
        return false;
    }
    c.out.erase(0, before - piece.size());
    return !c.out.empty() || c.stalled;
}

// False when what came is no request.
bool LoopbackHttpServer::readHead(Connection& c) {
    // The end can only lie in what was not searched yet and the three bytes before it.
    const std::size_t end = c.in.find("\r\n\r\n", c.searched < 3 ? 0 : c.searched - 3);
    c.searched = c.in.size();
    if (end == std::string::npos ? c.in.size() > MAX_HEAD_BYTES : end + 4 > MAX_HEAD_BYTES) {
        if (_refusal) _refusal("a request head above " + std::to_string(MAX_HEAD_BYTES) + " bytes");
        c.in.clear();
        queueReply(c, Reply(431));
        return true;
    }
    if (end == std::string::npos) {
        return true;
    }
    std::optional<Request> request = parseHead(c.in.substr(0, end));
    if (!request) {
        return false;
    }
    c.in.clear();
    _requests.push_back(*request);
    answer(c, *request);
    return true;
}

void LoopbackHttpServer::answer(Connection& c, const Request& request) {
    auto it = _routes.find(request.path);
    std::optional<Reply> reply = it == _routes.end()
                                     ? std::optional<Reply>(Reply{404, "no such path"})
                                     : it->second(request);
    if (!reply) {
        c.held = true;
        return;
    }
    queueReply(c, *reply);
}

void LoopbackHttpServer::queueReply(Connection& c, const Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                       "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        head += name + ": " + value + "\r\n";
    }
    c.stalled = reply.stopAfterBytes < reply.body.size();
    c.out = head + "\r\n" + (c.stalled ? reply.body.substr(0, reply.stopAfterBytes) : reply.body);
    c.bytesPerPump = reply.bytesPerPump;
    c.replied = true;
    c.held = false;
}

void LoopbackHttpServer::appendWaitSet(std::vector<pollfd>& fds) const {
    _listener.appendWaitSet(fds, _director.getClock().monotonic());
    for (const Connection& c : _connections) {
        short events = c.out.empty() ? POLLIN : static_cast<short>(POLLIN | POLLOUT);
        fds.push_back({c.fd.get(), events, 0});
    }
}

std::size_t LoopbackHttpServer::bufferedBytes() const {
    std::size_t bytes = 0;
    for (const Connection& c : _connections) bytes += c.in.size() + c.out.size();
    return bytes;
}

std::size_t LoopbackHttpServer::heldCount() const {
    return static_cast<std::size_t>(std::count_if(_connections.begin(), _connections.end(),
                                                  [](const Connection& c) { return c.held; }));
}

bool LoopbackHttpServer::release(Reply reply) {
    for (Connection& c : _connections) {
        if (c.held) {
            queueReply(c, reply);
            return true;
        }
    }
    return false;
}

}  // namespace testsupport
