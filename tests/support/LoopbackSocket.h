#pragma once
// Small non-blocking socket helpers for the scripted loopback servers and
// clients of the tests: a listening socket on a free port of 127.0.0.1,
// accepting, reading and writing without blocking, and waiting on a set of
// sockets for a few milliseconds of real time.
#include <poll.h>

#include <cstddef>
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
// The next waiting connection, non-blocking; invalid when none is waiting,
// or when the process has no descriptor left for it (then `exhausted` is set).
SocketFd acceptPending(int listener, bool* exhausted = nullptr);

// A listening socket of a scripted server that rests while the process has
// no descriptor left: the socket stays readable then, so accepting again at
// once would spin. It rests for REST_SECONDS of the server's clock, or until
// the server frees a descriptor.
class LoopbackListener {
public:
    static constexpr double REST_SECONDS = 0.5;

    // On 127.0.0.1 and the port, or one the system chose for 0 (then set to it).
    explicit LoopbackListener(std::uint16_t& port) : _socket(listenOnLoopback(port)) {}

    // The connections waiting at `now`; none while it rests or once closed.
    std::vector<SocketFd> acceptAll(double now);
    // A descriptor was closed: accepting may work again.
    void freed() { _restUntil = -1; }
    // The listening socket, unless it rests or is closed.
    void appendWaitSet(std::vector<pollfd>& fds, double now) const;
    void close() { _socket.reset(); }

private:
    SocketFd _socket;
    double _restUntil = -1;
};

enum class ReadResult { Data, Nothing, Closed };
// Appends what can be read now, at most `maxBytes` of it (a peer that sends
// faster than it is read cannot hold the caller); Closed on end of stream or error.
ReadResult readAvailable(int fd, std::string& into, std::size_t maxBytes = SIZE_MAX);
// Writes what the socket takes now from the front of `pending` (erasing it);
// false when the peer has gone.
bool writeAvailable(int fd, std::string& pending);

// Waits until one of the sockets is ready or the time has passed.
void waitForSockets(std::vector<pollfd>& fds, int milliseconds);

}  // namespace testsupport
