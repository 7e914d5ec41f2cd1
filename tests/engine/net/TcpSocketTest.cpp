/*
 * Checks TcpSocket against real loopback sockets, from connecting to sending, receiving, closing
 * and timing out. The pump steps a Director frame by frame, and the socket's callbacks append text
 * to an event list, so a repeated or misplaced event shows as well as an absent one. The tests
 * play the server themselves: the fixture listens, and the peer descriptor becomes valid once a
 * pending connection is accepted.
 */
#include "engine/net/TcpSocket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LoopbackSocket.h"

namespace {

using engine::TcpSocket;
using testsupport::FramePump;
using testsupport::ReadResult;
using testsupport::SocketFd;

class TcpSocketTest : public ::testing::Test {
protected:
    // The body runs after the default member initialisers, so the port set here is not put back to
    // 0. The lambda looks at the peer anew whenever the wait set is built, so a peer accepted
    // later joins it without a second registration.
    TcpSocketTest() {
        listener = testsupport::listenOnLoopback(port);
        pump.addWaitSet([this](std::vector<pollfd>& fds) {
            fds.push_back({listener.get(), POLLIN, 0});
            if (peer.valid()) fds.push_back({peer.get(), POLLIN, 0});
        });
    }

    // A socket whose events go to `events` as "connect", "data <bytes>", "close", "error <text>".
    std::unique_ptr<TcpSocket> makeSocket(std::vector<std::string>& into) {
        // The handlers keep a reference to the list, so the list must outlive the socket.
        auto socket = std::make_unique<TcpSocket>(director);
        socket->setHandlers({
            [&into] { into.push_back("connect"); },
            [&into](const std::string& bytes) { into.push_back("data " + bytes); },
            [&into] { into.push_back("close"); },
            [&into](const std::string& text) { into.push_back("error " + text); },
        });
        return socket;
    }

    bool acceptPeer() {
        return pump.pumpUntil(
            [&] {
                if (!peer.valid()) peer = testsupport::acceptPending(listener.get());
                return peer.valid();
            },
            200);
    }

    // Reads what the peer has been sent until `size` bytes or its end of stream.
    ReadResult readPeer(std::string& into, std::size_t size) {
        ReadResult last = ReadResult::Nothing;
        pump.pumpUntil(
            [&] {
                last = testsupport::readAvailable(peer.get(), into);
                // A size larger than what will be sent turns this into a wait for the end of the
                // stream.
                return into.size() >= size || last == ReadResult::Closed;
            },
            200);
        return last;
    }

    engine::Director director;
    FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    std::uint16_t port = 0;
    SocketFd listener;
    SocketFd peer;
    std::vector<std::string> events;
};

TEST_F(TcpSocketTest, BytesArriveOnceEachWayAndThePeersHangUpClosesOnce) {
    auto socket = makeSocket(events);
    ASSERT_TRUE(socket->connect("127.0.0.1", port));
    EXPECT_EQ(socket->state(), TcpSocket::State::Connecting);
    ASSERT_TRUE(acceptPeer());
    ASSERT_TRUE(pump.pumpUntil([&] { return !events.empty(); }, 200));
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
    EXPECT_EQ(socket->state(), TcpSocket::State::Connected);

    ASSERT_TRUE(socket->send("1111111111"));
    std::string received;
    readPeer(received, 10);
    // Five more frames and a second read give a repeated write time to arrive: ten bytes sent
    // twice would show as twenty.
    pump.pumpFrames(5);
    testsupport::readAvailable(peer.get(), received);
    EXPECT_EQ(received, "1111111111");

    std::string reply = "hello";
    ASSERT_TRUE(testsupport::writeAvailable(peer.get(), reply));
    // The data must be reported before the peer hangs up, so the test itself fixes the order of
    // data and close.
    ASSERT_TRUE(pump.pumpUntil([&] { return events.size() >= 2; }, 200));
    peer.reset();
    ASSERT_TRUE(pump.pumpUntil([&] { return events.size() >= 3; }, 200));
    pump.pumpFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "data hello", "close"}));
    EXPECT_EQ(socket->state(), TcpSocket::State::Closed);
    EXPECT_FALSE(socket->send("late")) << "nothing is queued on a closed socket";
}

TEST_F(TcpSocketTest, ClosingByHandWritesWhatIsQueuedFirst) {
    auto socket = makeSocket(events);
    socket->connect("127.0.0.1", port);
    ASSERT_TRUE(acceptPeer());
    ASSERT_TRUE(pump.pumpUntil([&] { return !events.empty(); }, 200));
    socket->send("abc");
    socket->send("def");
    socket->close();
    std::string received;
    // Six bytes cannot reach 100, so only the end of the stream or the frame limit stops the read,
    // and Closed shows that the socket hung up after writing.
    EXPECT_EQ(readPeer(received, 100), ReadResult::Closed);
    EXPECT_EQ(received, "abcdef");
    pump.pumpFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "close"}));
}

TEST_F(TcpSocketTest, ARefusedPortGivesOneErrorAndAReconnectDropsWhatTheOldSocketRaised) {
    std::uint16_t closedPort = 0;
    testsupport::listenOnLoopback(closedPort);  // closed again at once: nothing listens there
    auto socket = makeSocket(events);
    ASSERT_TRUE(socket->connect("127.0.0.1", closedPort));
    ASSERT_TRUE(pump.pumpUntil([&] { return !events.empty(); }, 200));
    pump.pumpFrames(5);
    ASSERT_EQ(events.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the wording open.
    EXPECT_EQ(events[0].rfind("error ", 0), 0u) << events[0];
    EXPECT_EQ(socket->state(), TcpSocket::State::Closed);

    // The refusal of a second try is left unread when the socket connects elsewhere.
    events.clear();
    // No frame runs between the two calls, so an error from the first could only be delivered
    // after the second began; the list must hold connect alone.
    socket->connect("127.0.0.1", closedPort);
    socket->connect("127.0.0.1", port);
    ASSERT_TRUE(acceptPeer());
    ASSERT_TRUE(pump.pumpUntil([&] { return !events.empty(); }, 200));
    pump.pumpFrames(5);
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
}

TEST_F(TcpSocketTest, AConnectTheListenerNeverTakesTimesOutOnTheEngineClock) {
    // Backlog 0 holds one unaccepted connection; the system drops the next one's handshake.
    ASSERT_EQ(::listen(listener.get(), 0), 0);
    std::vector<std::string> fillerEvents;
    auto filler = makeSocket(fillerEvents);
    filler->connect("127.0.0.1", port);
    ASSERT_TRUE(pump.pumpUntil([&] { return !fillerEvents.empty(); }, 200));
    ASSERT_EQ(fillerEvents, std::vector<std::string>{"connect"});

    auto socket = makeSocket(events);  // the default connect time-out: 5 s
    socket->connect("127.0.0.1", port);
    pump.pumpFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(socket->state(), TcpSocket::State::Connecting);
    // The ten frames must add between 0.1 and 0.3 s for the 5 s limit to fall between the two
    // steps. At 1/60 s a frame they add 0.17, so this step reaches 4.87 and the next 5.07.
    director.stepFrame(4.7);
    EXPECT_TRUE(events.empty());
    director.stepFrame(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"error connect timed out"});
    EXPECT_EQ(socket->state(), TcpSocket::State::Closed);
    director.stepFrame(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TcpSocketTest, NoHostOrPortConnectsNothing) {
    auto socket = makeSocket(events);
    // Both calls are refused through their return value and leave the state at Idle, not Closed.
    EXPECT_FALSE(socket->connect("", port));
    EXPECT_FALSE(socket->connect("127.0.0.1", 0));
    EXPECT_EQ(socket->state(), TcpSocket::State::Idle);
    EXPECT_FALSE(socket->send("x"));
}

}  // namespace
