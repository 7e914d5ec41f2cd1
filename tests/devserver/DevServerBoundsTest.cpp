// The development server against hostile local peers on bare sockets: what
// it would refuse anyway is refused as soon as it shows, with one WARN line
// and a close; what it holds stays bounded, and a probe's login is answered
// all along.
#include "support/devserver/DevGameServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackSocket.h"

namespace {

using namespace devservertest;
using testsupport::ReadResult;
using testsupport::SocketFd;

// A peer that writes whatever it is given and keeps what the server sends.
struct RawPeer {
    explicit RawPeer(std::uint16_t port) : socket(testsupport::connectToLoopback(port)) {}
    void pump() {
        if (!socket.valid()) return;
        if (testsupport::readAvailable(socket.get(), in) == ReadResult::Closed ||
            !testsupport::writeAvailable(socket.get(), out)) {
            closed = true;
            socket.reset();
        }
    }
    SocketFd socket;
    std::string in, out;
    bool closed = false;
};

// A WebSocket frame head as a client sends it, unmasked (the server takes both).
std::string frameHead(bool fin, int opcode, uint64_t length) {
    std::string head(1, static_cast<char>((fin ? 0x80 : 0) | opcode));
    head += static_cast<char>(127);
    head += big(static_cast<uint32_t>(length >> 32), 4) + big(static_cast<uint32_t>(length), 4);
    return head;
}

const std::string HANDSHAKE =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
const std::string PIECE(64u << 10, 'x');
const std::string CLOSE_TOO_BIG("\x88\x02\x03\xf1", 4);

struct DevServerBoundsTest : DevServerFixture {
    std::size_t waitSetSize() {
        std::vector<pollfd> fds;
        server.appendWaitSet(fds);
        return fds.size();
    }
};

TEST_F(DevServerBoundsTest, EachHostilePeerIsRefusedWithOneWarningWhileAProbeIsAnswered) {
    struct Hostile {
        std::string name;
        bool admin;           // to the admin centre's port, else the game's
        std::string opening;  // sent first
        std::string piece;    // then again and again
        double seconds;       // the clock moves this much a piece
        std::string reason;   // in the warning
        std::string answer;   // in what the server sent
    };
    const std::vector<Hostile> cases = {
        {"endless fragments without FIN", false,
         HANDSHAKE + frameHead(false, 0x2, PIECE.size()) + PIECE,
         frameHead(false, 0x0, PIECE.size()) + PIECE, 0,
         "connection 1 closed: " + std::to_string((1u << 20) + PIECE.size()) +
             " bytes, above 1048576",
         CLOSE_TOO_BIG},
        {"a 60 MiB frame trickling in", false, HANDSHAKE + frameHead(true, 0x2, 60u << 20), PIECE,
         0, "connection 2 closed: 62914560 bytes, above 1048576", CLOSE_TOO_BIG},
        {"endless handshake lines", false, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n",
         "X-Filler: " + std::string(1000, 'a') + "\r\n", 0,
         "connection 3 closed: a handshake above 8192 bytes", "HTTP/1.1 431 "},
        {"a handshake that never ends", false, "GET / HTTP/1.1\r\n", "", 1,
         "connection 4 closed: no handshake within 10 s", "HTTP/1.1 408 "},
        {"an admin request line without end", true, "GET /qmar/?service=", PIECE, 0,
         "admin centre request refused: a request head above 8192 bytes", "HTTP/1.1 431 "},
    };
    LoopbackWebSocketClient& probe = loggedIn("probe");
    for (const Hostile& h : cases) {
        SCOPED_TRACE(h.name);
        testsupport::LogCapture log(engine::LogLevel::Warn);
        RawPeer peer(h.admin ? server.httpPort() : server.port());
        peer.out = h.opening;
        std::size_t peak = 0;
        // 4 MiB of pieces, or 64 s of the clock: far past every cap.
        for (int i = 0; i < 64 && !peer.closed; ++i) {
            peer.out += h.piece;
            advance(h.seconds);
            for (int frame = 0; frame < 4; ++frame) {
                peer.pump();
                director.stepFrame(0);
                peak = std::max(peak, server.bufferedBytes());
            }
            if (i % 16 == 15) {
                EXPECT_EQ(call(probe, 1, 10000, Value::map({{"account", "probe"}})),
                          Value::map({{"rs", 0}}));
            }
        }
        for (int frame = 0; frame < 200 && !peer.closed; ++frame) {
            peer.pump();
            director.stepFrame(0);
        }
        EXPECT_TRUE(peer.closed) << "the server hung up";
        EXPECT_NE(peer.in.find(h.answer), std::string::npos) << peer.in.substr(0, 200);
        EXPECT_EQ(log.at(engine::LogLevel::Warn),
                  std::vector<std::string>{"devserver: " + h.reason});
        EXPECT_LE(peak, DevGameServer::MAX_FRAME_BYTES + 2 * PIECE.size()) << "bytes held";
        EXPECT_EQ(call(probe, 1, 10000, Value::map({{"account", "probe"}})),
                  Value::map({{"rs", 0}}));
    }
}

TEST_F(DevServerBoundsTest, ABurstOfTenRequestFramesIsAnsweredAndNothingOfItKept) {
    LoopbackWebSocketClient& c = loggedIn("burst");
    std::vector<Request> requests(10, Request{28, 280015, Value::map()});
    const std::string one = frame(requests);
    const std::size_t seen = c.messages().size();
    // One WebSocket message per send frame, all written at once.
    for (int i = 0; i < 500; ++i) c.sendBinary(one);
    ASSERT_TRUE(pump.pumpUntil([&] { return c.messages().size() >= seen + 500; }, 2000));
    EXPECT_EQ(decode(c.messages().back()).size(), 10u);
    EXPECT_TRUE(server.game().requests().empty());
    EXPECT_TRUE(server.game().socketServer().received(0).empty());
}

// Every descriptor the process may open, taken until released.
struct DescriptorHog {
    DescriptorHog() {
        getrlimit(RLIMIT_NOFILE, &saved);
        std::size_t open = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator("/proc/self/fd"))
            ++open;
        rlimit low = saved;
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, open + 16);
        setrlimit(RLIMIT_NOFILE, &low);
        for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
             fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            taken.emplace_back(fd);
    }
    ~DescriptorHog() {
        taken.clear();
        setrlimit(RLIMIT_NOFILE, &saved);
    }
    rlimit saved{};
    std::vector<SocketFd> taken;
};

TEST_F(DevServerBoundsTest, OutOfDescriptorsTheListenerRestsUntilOneIsFree) {
    LoopbackWebSocketClient& probe = loggedIn("probe");
    const std::size_t waited = waitSetSize();
    // The late client's connection waits in the listener's queue: the server has no descriptor for
    // it.
    clients.push_back(std::make_unique<LoopbackWebSocketClient>(director, server.port()));
    LoopbackWebSocketClient& late = *clients.back();
    {
        DescriptorHog hog;
        ASSERT_FALSE(hog.taken.empty());
        pump.pumpFrames(5);
        EXPECT_FALSE(late.open());
        // Only a listener with a connection waiting tries to accept: the game's rests, the
        // admin centre's, with nobody waiting, is still waited on.
        EXPECT_EQ(waitSetSize(), waited - 1) << "no listener is waited on while it rests";
        EXPECT_EQ(call(probe, 1, 9999, Value::map({{"type", 1}})), Value::map({{"rs", 0}}));
        hog.taken.pop_back();
        pump.pumpFrames(5);
        EXPECT_FALSE(late.open()) << "it rests its time";
        advance(testsupport::LoopbackListener::REST_SECONDS);
        ASSERT_TRUE(pump.pumpUntil([&] { return late.open(); }, 200));
    }
    advance(testsupport::LoopbackListener::REST_SECONDS);
    // An idle connection is waited on through the server's readiness set, which the wait set holds already.
    EXPECT_EQ(waitSetSize(), waited) << "both listeners and the readiness set, the late connection in it";
    EXPECT_EQ(call(late, 1, 10000, Value::map({{"account", "late"}})), Value::map({{"rs", 5}}));
}

}  // namespace
