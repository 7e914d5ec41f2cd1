/*
 * Runs a TCP client on a private io_context that advances only inside poll(), so completions and
 * handlers run on the polling thread. Each connect() makes a new Session, whose chained
 * completions resolve, connect, read and write. They only queue events on the shared SocketLoop,
 * which delivers them after the io work and the deadline check. A session ends through finish(),
 * which queues one last event, or through retire(), which is silent.
 */
#include "engine/net/TcpSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/SocketLoop.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace

struct TcpSocket::Impl {
    using Event = SocketEvent;

    // One connection attempt. Completions hold it alive; once `done` it
    // raises nothing more, whatever its pending operations still report.
    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& owner, uint64_t generation)
            : owner(owner), generation(generation), resolver(owner.io), socket(owner.io) {}

        Impl& owner;
        uint64_t generation;
        State state = State::Connecting;
        bool done = false;
        bool writing = false;
        bool reading = false;
        double deadline = 0;  // engine clock, while connecting
        SocketWriteQueue outbox;
        std::array<char, 64 * 1024> inbox{};
        tcp::resolver resolver;
        tcp::socket socket;

        void start(const std::string& host, std::uint16_t port) {
            auto self = shared_from_this();
            ErrorCode literal;
            net::ip::address ip = net::ip::make_address(host, literal);
            if (!literal) {
                socket.async_connect(tcp::endpoint(ip, port),
                                     [self](ErrorCode ec) { self->onConnect(ec); });
                return;
            }
            resolver.async_resolve(
                host, std::to_string(port),
                [self](ErrorCode ec, tcp::resolver::results_type results) {
                    // The session may have been retired during the lookup; connecting now would
                    // open its closed socket again.
                    if (self->done) return;
                    if (ec) return self->fail(ec.message());
                    net::async_connect(
                        self->socket, results,
                        [self](ErrorCode ec, const tcp::endpoint&) { self->onConnect(ec); });
                });
        }

        void onConnect(ErrorCode ec) {
            if (done) return;
            if (ec) return fail(ec.message());
            socket.set_option(tcp::no_delay(true), ec);
            state = State::Connected;
            owner.raise(Event::Kind::Open, generation);
            read();
            write();
        }

        void read() {
            // One read is pending at a time, since reads share `inbox`. Once the budget is spent
            // the chain stops here, and runReady() picks it up at the next poll.
            if (done || reading || owner.readBudgetSpent()) return;
            reading = true;
            auto self = shared_from_this();
            socket.async_read_some(net::buffer(inbox), [self](ErrorCode ec, std::size_t n) {
                self->reading = false;
                if (self->done) return;
                if (ec == net::error::eof) return self->finish(Event::Kind::Close);
                if (ec) return self->fail(ec.message());
                // The budget is checked between reads, so a poll can pass it by part of one read:
                // with a budget of 100 KiB, two full 64 KiB reads are taken and the third waits.
                self->owner.polledBytes += n;
                self->owner.raise(Event::Kind::Message, self->generation,
                                  std::string(self->inbox.data(), n));
                self->read();
            });
        }

        void send(std::string bytes) {
            outbox.push(std::move(bytes));
            write();
        }

        void write() {
            if (done || writing || state == State::Connecting) return;
            if (outbox.empty()) {
                // A close() that was waiting for queued messages completes here, once the last one
                // is written.
                if (state == State::Closing) finish(Event::Kind::Close);
                return;
            }
            writing = true;
            auto self = shared_from_this();
            // The buffer points into the queue's front string, so the message stays queued until
            // its write completes. Pushing to the deque's back meanwhile does not move it, and its
            // bytes still count against the pending bound.
            net::async_write(socket, net::buffer(outbox.front()),
                             [self](ErrorCode ec, std::size_t) {
                                 self->writing = false;
                                 if (self->done) return;
                                 if (ec) return self->fail(ec.message());
                                 self->outbox.pop();
                                 self->write();
                             });
        }

        // While connecting there is nothing to flush, so the socket ends at once. Otherwise
        // Closing makes TcpSocket::send() refuse new messages while write() drains the accepted
        // ones.
        void close() {
            if (state == State::Connecting) return finish(Event::Kind::Close);
            state = State::Closing;
            write();
        }

        void fail(const std::string& why) { finish(Event::Kind::Error, why); }

        void finish(Event::Kind kind, std::string text = {}) {
            // The first ending wins, so a session raises at most one Close or Error.
            if (done) return;
            retire();
            owner.raise(kind, generation, std::move(text));
        }

        // Ends the socket without an event (a new connect, or the owner going).
        void retire() {
            // Set before the cancelling below: the aborted operations still complete through the
            // io_context later, and their completions return on seeing it.
            done = true;
            state = State::Closed;
            ErrorCode ignored;
            resolver.cancel();
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        }
    };

    Impl(const Clock& clock, Options options) : loop(clock), options(options) {}
    ~Impl() {
        if (current) current->retire();
    }

    void raise(Event::Kind kind, uint64_t gen, std::string data = {}) {
        loop.raise(kind, gen, std::move(data));
    }

    bool readBudgetSpent() const { return polledBytes >= options.maxReadBytesPerPoll; }

    // Runs ready handlers until none is left or the poll's time is up.
    void runReady() {
        // Reset before read(), which would return at once on a count left at the budget by the
        // previous poll.
        polledBytes = 0;
        if (current) current->read();
        SocketLoop::runFor(options.pollSeconds, [this] { return io.poll_one(); });
        // An io_context that runs out of work stops, and poll_one() would then run nothing in
        // later frames without this restart.
        io.restart();
    }

    void checkDeadline() {
        // The deadline covers resolving and connecting together. It is checked after the ready
        // completions, so a connection completed in this poll wins over the time-out.
        if (current && !current->done && current->state == State::Connecting &&
            loop.clock().monotonic() >= current->deadline)
            current->fail("connect timed out");
    }

    SocketLoop loop;
    Options options;
    Handlers handlers;
    net::io_context io;  // before `current`, which its pending completions still hold
    std::shared_ptr<Session> current;
    std::size_t polledBytes = 0;  // this poll
};

TcpSocket::TcpSocket(Director& director) : TcpSocket(director, Options{}) {}

TcpSocket::TcpSocket(Director& director, Options options)
    : TcpSocket(director.getClock(), options) {
    // Only this constructor registers a poller; a socket built from a bare clock advances only
    // when poll() is called on it.
    _impl->loop.attach(director, "tcp", [this] { poll(); });
}

TcpSocket::TcpSocket(const Clock& clock, Options options)
    : _impl(std::make_unique<Impl>(clock, options)) {}

TcpSocket::~TcpSocket() = default;

void TcpSocket::setHandlers(Handlers handlers) { _impl->handlers = std::move(handlers); }

bool TcpSocket::connect(std::string_view host, std::uint16_t port) {
    // Bad arguments are refused before the current session is touched, so an open connection
    // survives them. Later failures arrive as error events instead.
    if (host.empty() || port == 0) {
        logError("TcpSocket: no host or port to connect to: \"" + std::string(host) +
                 "\":" + std::to_string(port));
        return false;
    }
    Impl& impl = *_impl;
    // The replaced connection ends without a close event, and the new generation also drops its
    // events still waiting in the queue.
    if (impl.current) impl.current->retire();
    impl.current = std::make_shared<Impl::Session>(impl, impl.loop.newGeneration());
    impl.current->deadline = impl.loop.clock().monotonic() + impl.options.connectTimeout;
    impl.current->start(std::string(host), port);
    return true;
}

bool TcpSocket::send(std::string bytes) {
    if (!_impl->current || _impl->current->state != State::Connected) return false;
    Impl::Session& session = *_impl->current;
    // With a bound of 100 bytes and 80 pending, 20 more are accepted and 21 are refused. A refusal
    // leaves the connection and its queue as they were.
    if (!session.outbox.fits(bytes.size(), _impl->options.maxPendingBytes)) {
        logError("TcpSocket: send refused: " + std::to_string(session.outbox.bytes()) +
                 " bytes not yet written, " + std::to_string(bytes.size()) +
                 " more would pass the bound");
        return false;
    }
    session.send(std::move(bytes));
    return true;
}

void TcpSocket::close() {
    // Closing a finished session again would move its state from Closed back to Closing, with no
    // event left to end it.
    if (_impl->current && !_impl->current->done) _impl->current->close();
}

void TcpSocket::poll() {
    Impl& impl = *_impl;
    // The handlers are copied into the call below before any work runs, so a setHandlers() from
    // inside a handler takes effect at the next poll.
    const Handlers& h = impl.handlers;
    impl.loop.poll(
        [&impl] {
            impl.runReady();
            impl.checkDeadline();
        },
        {h.onConnect, h.onData, h.onClose, h.onError}, "tcp");
}

TcpSocket::State TcpSocket::state() const {
    // Idle means connect() has never started a session; an ended one stays in `current` and
    // reports Closed. The state can run ahead of the handlers, as it changes when the event is
    // queued.
    return _impl->current ? _impl->current->state : State::Idle;
}

}  // namespace engine
