#pragma once
// Small non-blocking socket helpers for the scripted loopback servers of the
// tests (HTTP now, others may reuse them): a listening socket on a free port
// of 127.0.0.1, accepting, reading and writing without blocking, and waiting
// on a set of sockets for a few milliseconds of real time.
#include <poll.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Owns a file descriptor; closes it when it goes.
class SocketFd {
public:
    SocketFd() = default;
    explicit SocketFd(int fd) : _fd(fd) {}
    ~SocketFd() { reset(); }
    SocketFd(SocketFd&& other) noexcept : _fd(other.release()) {}
    SocketFd& operator=(SocketFd&& other) noexcept;
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int _fd = -1;
};

// A non-blocking listening socket on 127.0.0.1 and the given port, or one the
// system chose when it is 0 (then set to it).
SocketFd listenOnLoopback(std::uint16_t& port);
// A non-blocking connection to 127.0.0.1 and the port, under way or made;
// invalid when the system refuses it at once.
SocketFd connectToLoopback(std::uint16_t port);
// The next waiting connection, non-blocking; invalid when none is waiting.
SocketFd acceptPending(int listener);

enum class ReadResult { Data, Nothing, Closed };
// Appends what can be read now; Closed on end of stream or error.
ReadResult readAvailable(int fd, std::string& into);
// Writes what the socket takes now from the front of `pending` (erasing it);
// false when the peer has gone.
bool writeAvailable(int fd, std::string& pending);

// Waits until one of the sockets is ready or the time has passed.
void waitForSockets(std::vector<pollfd>& fds, int milliseconds);

}  // namespace testsupport
