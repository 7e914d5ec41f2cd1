/*
 * Runs one binary WebSocket connection at a time over Boost.Beast, all on the caller's thread.
 * connect() parses the address and starts a session, whose completion handlers lead from resolving
 * to TCP connect, handshake and a loop of reads, while sends drain from a queue one message at a
 * time. Those handlers run only inside poll(), where they raise events tagged with the session's
 * generation; the user's handlers are called after that work. Each poll runs the ready work first,
 * then looks for a broken protocol, then for passed deadlines. A session ends through retire(),
 * which marks it done so that late completions are ignored.
 */
#include "engine/net/WebSocketClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/SocketLoop.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using ErrorCode = beast::error_code;

// The parts of a parsed address: host without brackets, port as decimal text, target with its
// leading slash.
struct Address {
    std::string host;
    std::string port;
    std::string target;
};

// "ws://host[:port][/path]", the host possibly a bracketed IPv6 literal.
bool parseAddress(std::string_view url, Address& out) {
    constexpr std::string_view scheme = "ws://";
    if (url.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = url.substr(scheme.size());
    std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    out.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    std::string_view port = "80";
    // The brackets are needed because the literal has colons of its own: only a colon straight
    // after the closing bracket starts a port.
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        out.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
        }
    } else {
        std::size_t colon = authority.rfind(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    // At most five digits keep the sum below at 99999 or less, so it cannot overflow before the
    // range check. A colon with nothing after it is refused too.
    if (out.host.empty() || port.empty() || port.size() > 5) return false;
    unsigned number = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    if (number == 0 || number > 65535) return false;
    out.port = std::string(port);
    return true;
}

// Twice the engine-clock limit, for the library's own timers: a timeout of 10 gives 20 seconds.
std::chrono::steady_clock::duration backstop(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(2 * seconds));
}

}  // namespace

struct WebSocketClient::Impl {
    using Event = SocketEvent;

    // One connection attempt. Completions hold it alive; once `done` it
    // raises nothing more, whatever its pending operations still report.
    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& owner, uint64_t generation)
            : owner(owner), generation(generation), resolver(owner.io), ws(owner.io) {}

        Impl& owner;
        uint64_t generation;
        State state = State::Connecting;
        bool done = false;
        // True from the start of a write until the queue has run empty. The stream allows one
        // write at a time, so later messages wait in `outbox`.
        bool writing = false;
        // Set by close() and read when the queue runs empty, so that the close frame follows the
        // last queued message.
        bool closeWanted = false;
        bool readPaused = false;   // the poll's budget ran out
        bool peerClosing = false;  // the peer's close frame came
        double deadline = 0;       // engine clock, while connecting or closing
        double writeSince = 0;     // engine clock, when the oldest write started
        Address address;
        tcp::resolver resolver;
        websocket::stream<beast::tcp_stream> ws;
        beast::flat_buffer inbox;
        SocketWriteQueue outbox;

        void start() {
            beast::get_lowest_layer(ws).expires_after(backstop(owner.options.timeout));
            ErrorCode literal;
            net::ip::address ip = net::ip::make_address(address.host, literal);
            // Each completion handler holds a shared pointer to the session, so the session
            // outlives its pending operations even after connect() has replaced it.
            auto self = shared_from_this();
            // An address literal needs no lookup and connects directly; a host name goes through
            // the resolver, and its results are tried in turn.
            if (!literal) {
                uint16_t port = static_cast<uint16_t>(std::stoi(address.port));
                beast::get_lowest_layer(ws).async_connect(
                    tcp::endpoint(ip, port), [self](ErrorCode ec) { self->onConnect(ec); });
                return;
            }
            resolver.async_resolve(address.host, address.port,
                                   [self](ErrorCode ec, tcp::resolver::results_type results) {
                                       if (self->done) return;
                                       if (ec) return self->fail(ec.message());
                                       beast::get_lowest_layer(self->ws).async_connect(
                                           results, [self](ErrorCode ec, const tcp::endpoint&) {
                                               self->onConnect(ec);
                                           });
                                   });
        }

        void onConnect(ErrorCode ec) {
            if (done) return;
            if (ec) return fail(ec.message());
            auto& stream = beast::get_lowest_layer(ws);
            // Sends small messages at once instead of letting TCP gather them. A failure here only
            // lands in `ec`, which is not looked at again, so the connection goes on.
            stream.socket().set_option(tcp::no_delay(true), ec);
            // Beast's timers run on the wall clock: they only back up the engine clock's.
            stream.expires_never();
            // The handshakes get the backstop time; there is no idle limit and no keep-alive ping,
            // so a quiet connection stays open.
            ws.set_option(websocket::stream_base::timeout{backstop(owner.options.timeout),
                                                          websocket::stream_base::none(), false});
            ws.read_message_max(owner.options.maxMessageBytes);
            ws.binary(true);
            // Each message goes out as a single frame.
            ws.auto_fragment(false);
            // A frame that breaks the protocol leaves the stream waiting for the
            // peer to hang up; telling it from the peer's own close lets the
            // poll end such a connection at once.
            ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
                if (kind == websocket::frame_type::close) peerClosing = true;
            });
            auto self = shared_from_this();
            ws.async_handshake(address.host + ":" + address.port, address.target,
                               [self](ErrorCode ec) { self->onHandshake(ec); });
        }

        void onHandshake(ErrorCode ec) {
            if (done) return;
            if (ec) return fail(ec.message());
            state = State::Open;
            owner.raise(Event::Kind::Open, generation);
            readNext();
        }

        void readNext() {
            auto self = shared_from_this();
            ws.async_read(inbox, [self](ErrorCode ec, std::size_t) { self->onRead(ec); });
        }

        void onRead(ErrorCode ec) {
            if (done) return;
            // Once we are closing, any read error counts as the end of the close, so the user gets
            // a close event and not an error.
            if (ec == websocket::error::closed || (ec && state == State::Closing))
                return finish(Event::Kind::Close);
            if (ec) return fail(ec.message());
            owner.raise(Event::Kind::Message, generation, beast::buffers_to_string(inbox.data()));
            // The read appends to the buffer, so without this the next message would begin with
            // the bytes of this one.
            inbox.consume(inbox.size());
            // Checked after the message is raised, so the one that spends the budget is still
            // delivered. With a 16 MiB bound, a first message of 10 MiB reads on and a second,
            // making 20, pauses until a later poll.
            if (owner.readBudgetSpent() || !owner.reading) {
                readPaused = true;
                return;
            }
            readNext();
        }

        void resumeReading() {
            // `readPaused` is what keeps a second read from starting while one is pending. A
            // closing session is not resumed.
            if (done || !readPaused || state != State::Open || !owner.reading) return;
            readPaused = false;
            readNext();
        }

        void send(std::string bytes) {
            outbox.push(std::move(bytes));
            // With a write under way, its completion picks the message up from the queue.
            if (!writing) writeNext();
        }

        void writeNext() {
            if (outbox.empty()) {
                writing = false;
                if (closeWanted) startClose();
                return;
            }
            writing = true;
            // Restarts for each message, so a long queue does not count as stalled as long as
            // every single message goes out in time.
            writeSince = owner.loop.clock().monotonic();
            auto self = shared_from_this();
            // The buffer only points at the queue's front message, which is therefore popped after
            // the write has completed and not before.
            ws.async_write(net::buffer(outbox.front()), [self](ErrorCode ec, std::size_t) {
                if (self->done) return;
                if (ec) return self->fail(ec.message());
                self->outbox.pop();
                self->writeNext();
            });
        }

        void close() {
            // Nothing has been agreed with the peer yet, so there is no close handshake to do: the
            // attempt is dropped at once.
            if (state == State::Connecting) return finish(Event::Kind::Close);
            // A second close() while closing returns here, so the deadline is not pushed back and
            // no extra event comes.
            if (state != State::Open) return;
            state = State::Closing;
            closeWanted = true;
            // One deadline covers both the queued writes and the close handshake: with a timeout
            // of 10, a close at 100 is over by the first poll at or after 110.
            deadline = owner.loop.clock().monotonic() + owner.options.timeout;
            if (!writing) startClose();
        }

        void startClose() {
            closeWanted = false;
            auto self = shared_from_this();
            // The result is ignored, since the connection is over either way. The pending read may
            // have seen the close first and finished the session; the `done` check then prevents a
            // second close event.
            ws.async_close(websocket::close_code::normal, [self](ErrorCode) {
                if (!self->done) self->finish(Event::Kind::Close);
            });
        }

        void fail(const std::string& text) {
            finish(Event::Kind::Error, text.empty() ? "connection failed" : text);
        }

        // Ends the session with its last event and lets go of the socket.
        void finish(Event::Kind kind, std::string text = {}) {
            // finish() does not check `done` itself, so callers must, or a session would raise two
            // last events.
            owner.raise(kind, generation, std::move(text));
            retire();
        }

        // Silent end: pending completions see `done` and raise nothing.
        void retire() {
            // Cancelling does not remove the handlers: they still run in a later poll, mostly with
            // an error, and this flag is what keeps them from reporting it.
            done = true;
            state = State::Closed;
            outbox.clear();
            resolver.cancel();
            beast::get_lowest_layer(ws).close();
        }
    };

    Impl(const Clock& clock, Options options) : loop(clock), options(options) {}

    ~Impl() {
        // Closes the socket without an event. Handlers still pending are destroyed with `io`,
        // without being run.
        if (current) current->retire();
    }

    void raise(Event::Kind kind, uint64_t generation, std::string data = {}) {
        if (kind == Event::Kind::Message) {
            // Only messages count towards the poll's budget; open, close and error events do not.
            ++polledMessages;
            undeliveredBytes += data.size();
        }
        loop.raise(kind, generation, std::move(data));
    }

    bool readBudgetSpent() const {
        return polledMessages >= options.pollMessages ||
               undeliveredBytes >= options.maxMessageBytes;
    }

    // Runs ready handlers until none is left or the poll's time is up.
    void runReady() {
        polledMessages = 0;
        undeliveredBytes = 0;
        // Must follow the reset of the counters, so that a paused session starts reading on a new
        // budget.
        if (current) current->resumeReading();
        SocketLoop::runFor(options.pollSeconds, [this] { return io.poll_one(); });
        // The context stops when it runs out of work, and a stopped one runs no handlers. Without
        // the restart, a connection started later would make no progress.
        io.restart();
    }

    // The stream stops being open, with no close frame from the peer, when a
    // frame broke the protocol: it then waits for the peer to hang up, which a
    // hostile peer never does.
    void checkProtocol() {
        if (!current || current->done || current->state != State::Open) return;
        // After a close frame from the peer the stream is not open either, but then the pending
        // read reports the close itself.
        if (current->ws.is_open() || current->peerClosing) return;
        current->fail("bad frame from the server");
    }

    void checkDeadline() {
        if (!current || current->done) return;
        double now = loop.clock().monotonic();
        if (current->state == State::Open) {
            // Applies while open only; during a close the session's deadline also bounds the
            // writes.
            if (current->writing && now >= current->writeSince + options.timeout)
                current->fail("write stalled");
            return;
        }
        if (current->state != State::Connecting && current->state != State::Closing) return;
        if (now < current->deadline) return;
        if (current->state == State::Connecting) return current->fail("connect timed out");
        current->finish(Event::Kind::Close);  // the peer never answered our close
    }

    SocketLoop loop;
    Options options;
    Handlers handlers;
    net::io_context io;  // before `current`, which its pending completions still hold
    std::shared_ptr<Session> current;
    std::size_t polledMessages = 0;    // this poll
    std::size_t undeliveredBytes = 0;  // of the messages raised and not yet delivered
    bool reading = true;  // the user takes messages
};

WebSocketClient::WebSocketClient(Director& director) : WebSocketClient(director, Options{}) {}

// Builds on the clock constructor, then has the director call poll(). The callback keeps `this`,
// which stays valid as the client can be neither copied nor moved.
WebSocketClient::WebSocketClient(Director& director, Options options)
    : WebSocketClient(director.getClock(), options) {
    _impl->loop.attach(director, "websocket", [this] { poll(); });
}

WebSocketClient::WebSocketClient(const Clock& clock) : WebSocketClient(clock, Options{}) {}

WebSocketClient::WebSocketClient(const Clock& clock, Options options)
    : _impl(std::make_unique<Impl>(clock, options)) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::setHandlers(Handlers handlers) { _impl->handlers = std::move(handlers); }

bool WebSocketClient::connect(std::string_view url) {
    Address address;
    // Parsed before the old session is touched, so a bad address leaves the present connection
    // running.
    if (!parseAddress(url, address)) {
        logError("WebSocketClient: not a ws:// address: " + std::string(url));
        return false;
    }
    Impl& impl = *_impl;
    if (impl.current) impl.current->retire();
    // The new generation sets this session's events apart from those of the one just retired.
    impl.current = std::make_shared<Impl::Session>(impl, impl.loop.newGeneration());
    impl.current->address = std::move(address);
    impl.current->deadline = impl.loop.clock().monotonic() + impl.options.timeout;
    // Comes last: start() reads the address, and it needs the session to be owned by a shared
    // pointer already, so it cannot be part of the constructor.
    impl.current->start();
    return true;
}

bool WebSocketClient::send(std::string bytes) {
    // Covers a session that is closing too, so after close() the queue can only shrink.
    if (!_impl->current || _impl->current->state != State::Open) return false;
    Impl::Session& session = *_impl->current;
    if (!session.outbox.fits(bytes.size(), _impl->options.maxPendingBytes)) {
        logPerMessage(LogLevel::Error,
                      "WebSocketClient: send refused: " + std::to_string(session.outbox.bytes()) +
                          " bytes not yet written, a message of " + std::to_string(bytes.size()) +
                          " would pass the bound");
        return false;
    }
    session.send(std::move(bytes));
    return true;
}

void WebSocketClient::close() {
    // A session that has ended had its last event already, so closing it again does nothing.
    if (_impl->current && !_impl->current->done) _impl->current->close();
}

// Only sets a flag: turning it off takes effect when the read under way completes, turning it on
// at the next poll.
void WebSocketClient::setReading(bool reading) { _impl->reading = reading; }

void WebSocketClient::poll() {
    Impl& impl = *_impl;
    const Handlers& h = impl.handlers;
    impl.loop.poll(
        [&impl] {
            // Ready work runs before the deadlines are checked, so a handshake that completes in
            // the very poll in which its time runs out still counts as open.
            impl.runReady();
            impl.checkProtocol();
            impl.checkDeadline();
        },
        {h.onOpen, h.onMessage, h.onClose, h.onError}, "websocket");
}

WebSocketClient::State WebSocketClient::state() const {
    // Idle only before the first connect(), as an ended session is kept and reports Closed. The
    // state moves ahead of the events: a message handler may already see Closed when the end came
    // in the same poll.
    return _impl->current ? _impl->current->state : State::Idle;
}

std::size_t WebSocketClient::pendingWrites() const {
    // Includes the message now being written, which leaves the queue on completion. Zero once the
    // session has ended, since unwritten messages are dropped then.
    return _impl->current ? _impl->current->outbox.size() : 0;
}

}  // namespace engine
