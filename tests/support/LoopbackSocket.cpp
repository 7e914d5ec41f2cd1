#include "support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace testsupport {

SocketFd& SocketFd::operator=(SocketFd&& other) noexcept {
    if (this != &other) {
        reset(other.release());
    }
    return *this;
}

int SocketFd::release() {
    int fd = _fd;
    _fd = -1;
    return fd;
}

void SocketFd::reset(int fd) {
    if (_fd >= 0) {
        ::close(_fd);
    }
    _fd = fd;
}

SocketFd listenOnLoopback(std::uint16_t& port) {
    SocketFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) {
        throw std::runtime_error("socket failed");
    }
    int yes = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd.get(), 64) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    socklen_t size = sizeof address;
    ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

SocketFd connectToLoopback(std::uint16_t port) {
    SocketFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) return fd;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        fd.reset();
    }
    return fd;
}

SocketFd acceptPending(int listener, bool* exhausted) {
    SocketFd fd(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (exhausted) {
        *exhausted = !fd.valid() &&
                     (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM);
    }
    return fd;
}

std::vector<SocketFd> LoopbackListener::acceptAll(double now) {
    std::vector<SocketFd> accepted;
    if (!_socket.valid() || now < _restUntil) return accepted;
    // Servers ask at every frame, and a refused accept costs the system a
    // socket made and dropped: ask only when a connection waits.
    pollfd waiting{_socket.get(), POLLIN, 0};
    if (::poll(&waiting, 1, 0) <= 0 || !(waiting.revents & POLLIN)) return accepted;
    bool exhausted = false;
    for (SocketFd fd = acceptPending(_socket.get(), &exhausted); fd.valid();
         fd = acceptPending(_socket.get(), &exhausted)) {
        accepted.push_back(std::move(fd));
    }
    if (exhausted) _restUntil = now + REST_SECONDS;
    return accepted;
}

void LoopbackListener::appendWaitSet(std::vector<pollfd>& fds, double now) const {
    if (_socket.valid() && now >= _restUntil) fds.push_back({_socket.get(), POLLIN, 0});
}

ReadResult readAvailable(int fd, std::string& into, std::size_t maxBytes) {
    char buffer[65536];
    bool any = false;
    for (std::size_t left = maxBytes; left > 0;) {
        ssize_t got = ::recv(fd, buffer, std::min(sizeof buffer, left), 0);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            left -= static_cast<std::size_t>(got);
            any = true;
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return any ? ReadResult::Data : ReadResult::Nothing;
        }
        return ReadResult::Closed;
    }
    return any ? ReadResult::Data : ReadResult::Nothing;
}

bool writeAvailable(int fd, std::string& pending) {
    while (!pending.empty()) {
        ssize_t sent = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            pending.erase(0, static_cast<std::size_t>(sent));
            continue;
        }
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
    return true;
}

void waitForSockets(std::vector<pollfd>& fds, int milliseconds) {
    if (!fds.empty()) {
        ::poll(fds.data(), fds.size(), milliseconds);
    }
}

}  // namespace testsupport
