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
    : _director(director), _port(port), _listener(listenOnLoopback(_port)) {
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
    _listener.reset();
    _connections.clear();
}

void LoopbackHttpServer::pump() {
    accept();
    for (auto it = _connections.begin(); it != _connections.end();) {
        it = serve(*it) ? std::next(it) : _connections.erase(it);
    }
}

void LoopbackHttpServer::accept() {
    if (!_listener.valid()) {
        return;
    }
    for (SocketFd fd = acceptPending(_listener.get()); fd.valid();
         fd = acceptPending(_listener.get())) {
        _connections.emplace_back(std::move(fd));
    }
}

// False once the connection is finished with.
bool LoopbackHttpServer::serve(Connection& c) {
    if (readAvailable(c.fd.get(), c.in) == ReadResult::Closed && c.out.empty()) {
        return false;
    }
    if (!c.held && !c.replied) {
        std::size_t end = c.in.find("\r\n\r\n");
        if (end == std::string::npos) {
            return true;
        }
        std::optional<Request> request = parseHead(c.in.substr(0, end));
        if (!request) {
            return false;
        }
        _requests.push_back(*request);
        answer(c, *request);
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
    if (_listener.valid()) {
        fds.push_back({_listener.get(), POLLIN, 0});
    }
    for (const Connection& c : _connections) {
        short events = c.out.empty() ? POLLIN : static_cast<short>(POLLIN | POLLOUT);
        fds.push_back({c.fd.get(), events, 0});
    }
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
