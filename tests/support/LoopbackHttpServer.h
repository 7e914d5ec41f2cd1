#pragma once
// A scripted HTTP/1.1 server on a free loopback port for the client's tests.
// It never blocks: pump() accepts, reads and answers whatever is ready, once
// a frame in the director's network phase (stepFrame), so a test stays on one
// thread and is driven frame by frame. Each connection carries one request
// and is closed after its reply. A request head longer than MAX_HEAD_BYTES
// is refused as soon as it shows (431, the refusal handler hears why, the
// connection closes); input is read a bounded amount a pump.
#include <poll.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackSocket.h"

namespace engine {
class Director;
}

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::string path;    // without the query
        std::vector<std::pair<std::string, std::string>> headers;
    };

    struct Reply {
        Reply(int status_ = 200, std::string body_ = "",
              std::vector<std::pair<std::string, std::string>> headers_ = {},
              std::size_t bytesPerPump_ = 0, std::size_t stopAfterBytes_ = NO_STOP)
            : status(status_),
              body(std::move(body_)),
              headers(std::move(headers_)),
              bytesPerPump(bytesPerPump_),
              stopAfterBytes(stopAfterBytes_) {}

        static constexpr std::size_t NO_STOP = static_cast<std::size_t>(-1);

        int status;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // When above 0, the body goes out at most this many bytes per pump, so
        // the client sees it arrive in pieces.
        std::size_t bytesPerPump;
        // When below the body's size, only the head and this many bytes of the
        // body go out; the connection then stays open with nothing more sent.
        std::size_t stopAfterBytes;
    };

    // Answers a request, or holds it when it gives nothing (see release()).
    using Handler = std::function<std::optional<Reply>(const Request&)>;
    using Refusal = std::function<void(const std::string& reason)>;

    static constexpr std::size_t MAX_HEAD_BYTES = 8u << 10;

    // Listens at once, on a free port unless one is given; requests for no
    // route get a 404. The director must outlive the server.
    explicit LoopbackHttpServer(engine::Director& director, std::uint16_t port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;

    void route(const std::string& path, Reply reply);
    void route(const std::string& path, Handler handler);
    void onRefused(Refusal refusal) { _refusal = std::move(refusal); }
    // Closes the listening socket and every connection.
    void stop();

    // One round of accepting, reading and writing (each frame runs one).
    void pump();
    // The sockets worth waiting on now (for pumpUntil).
    void appendWaitSet(std::vector<pollfd>& fds) const;

    const std::vector<Request>& requests() const { return _requests; }
    // The bytes held for every connection: unread input and unsent output.
    std::size_t bufferedBytes() const;
    // Requests being held, oldest first.
    std::size_t heldCount() const;
    // Answers the oldest held request; false when none is held or its client is gone.
    bool release(Reply reply);

private:
    struct Connection {
        explicit Connection(SocketFd socket) : fd(std::move(socket)) {}
        SocketFd fd;
        std::string in;
        std::string out;
        std::size_t searched = 0;  // bytes of the head searched for its end
        std::size_t bytesPerPump = 0;
        bool held = false;
        bool replied = false;
        bool stalled = false;  // stays open, silent, after what it sent
    };

    bool serve(Connection& c);
    bool readHead(Connection& c);
    void answer(Connection& c, const Request& request);
    static void queueReply(Connection& c, const Reply& reply);

    engine::Director& _director;
    int _pollerId = 0;
    std::uint16_t _port = 0;  // before the listener, which sets it
    LoopbackListener _listener;
    std::map<std::string, Handler> _routes;
    Refusal _refusal;
    std::list<Connection> _connections;
    std::vector<Request> _requests;
};

}  // namespace testsupport
