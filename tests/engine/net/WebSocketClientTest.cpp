/*
 * Checks WebSocketClient against a scripted loopback server, covering the handshake, messages,
 * closing, time-outs, bounds and faults. Both ends run on one Director and move when a frame is
 * stepped, so the tests decide how much engine time passes. Scripts are added before the connect
 * they serve and used one per connection in that order; with none added, the server accepts and
 * echoes. Client callbacks fill a list of events, which shows their order and number, while
 * payloads and error texts are kept beside it.
 */
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LogCapture.h"
#include "support/WebSocketTestServer.h"

namespace {

using engine::WebSocketClient;
using testsupport::FramePump;
using testsupport::WebSocketTestServer;
using Step = WebSocketTestServer::Step;

class WebSocketClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        makeClient({});
    }

    // Replaces the client, and may be called again in a test to use other options. The lists carry
    // over, so events of the earlier client stay until they are cleared.
    void makeClient(WebSocketClient::Options options) {
        client = std::make_unique<WebSocketClient>(director, options);
        client->setHandlers({
            [this] { events.push_back("open"); },
            [this](const std::string& bytes) {
                events.push_back("message " + std::to_string(bytes.size()));
                messages.push_back(bytes);
                // The message is recorded before the hook runs, so a hook that reconnects finds it
                // in the lists. An empty std::function would throw if called, hence the test.
                if (onMessage) onMessage(bytes);
            },
            [this] { events.push_back("close"); },
            [this](const std::string& text) {
                events.push_back("error");
                errors.push_back(text);
            },
        });
    }

    bool pumpUntilEvents(std::size_t count, int maxFrames = 200) {
        return pump.pumpUntil([&] { return events.size() >= count; }, maxFrames);
    }

    engine::Director director;
    WebSocketTestServer server{director};
    std::unique_ptr<WebSocketClient> client;
    FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::function<void(const std::string&)> onMessage;
};

// Fills the string so that dropped or shifted data shows: the first bytes are 00, dd (7919 >> 3 is
// 989) and bb (15838 >> 3 is 1979). The pattern repeats every 2048 bytes, so a shift by a whole
// multiple of that is seen only through the size.
std::string patternBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    return bytes;
}

TEST_F(WebSocketClientTest, OpensAndEchoesAOneMegabyteBinaryMessage) {
    ASSERT_TRUE(client->connect(server.url()));
    EXPECT_EQ(client->state(), WebSocketClient::State::Connecting);
    ASSERT_TRUE(pumpUntilEvents(1));
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    EXPECT_EQ(client->state(), WebSocketClient::State::Open);

    std::string payload = patternBytes(1 << 20);
    ASSERT_TRUE(client->send(payload));
    ASSERT_TRUE(pumpUntilEvents(2, 2000));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message 1048576"}));
    EXPECT_TRUE(messages[0] == payload);
    ASSERT_EQ(server.received(0).size(), 1u);
    EXPECT_TRUE(server.received(0)[0] == payload);
}

TEST_F(WebSocketClientTest, ResolvesAHostNameAndSendsThePath) {
    ASSERT_TRUE(client->connect("ws://localhost:" + std::to_string(server.port()) + "/game"));
    ASSERT_TRUE(pumpUntilEvents(1, 600));
    ASSERT_EQ(events, std::vector<std::string>{"open"});
    EXPECT_EQ(server.target(0), "/game");
}

TEST_F(WebSocketClientTest, ServerCloseEndsWithOneCloseEventAfterTheMessagesBeforeIt) {
    // The empty message has to arrive as an event of its own with size 0, and not be taken for the
    // end.
    server.addScript({Step::accept(), Step::send("hello"), Step::send(""), Step::close(1000)});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(4));
    pump.pumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message 5", "message 0", "close"}));
    EXPECT_EQ(messages[0], "hello");
    EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
    EXPECT_FALSE(client->send("late"));
}

TEST_F(WebSocketClientTest, CloseByHandWritesTheQueuedMessagesFirst) {
    server.addScript({Step::accept()});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(1));
    ASSERT_TRUE(client->send("a"));
    ASSERT_TRUE(client->send("b"));
    client->close();
    EXPECT_EQ(client->state(), WebSocketClient::State::Closing);
    EXPECT_FALSE(client->send("after close"));
    ASSERT_TRUE(pumpUntilEvents(2));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    // The client's close event may come before the server has worked through its script, so its
    // records are read only after it has finished.
    ASSERT_TRUE(pump.pumpUntil([&] { return server.finished(0); }, 200));
    EXPECT_EQ(server.received(0), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(server.clientClosed(0));
}

TEST_F(WebSocketClientTest, RefusedConnectionAndDeclinedHandshakeAreErrorsWithoutClose) {
    std::uint16_t port = 0;
    {
        testsupport::SocketFd probe = testsupport::listenOnLoopback(port);
    }  // nothing listens there now
    ASSERT_TRUE(client->connect("ws://127.0.0.1:" + std::to_string(port)));
    ASSERT_TRUE(pumpUntilEvents(1));

    // Here the TCP connection succeeds and the HTTP reply of 403 fails the handshake; the same
    // client is used again after its first error.
    server.addScript({Step::refuse(403)});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(2));
    pump.pumpFrames(3);

    EXPECT_EQ(events, (std::vector<std::string>{"error", "error"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0], "");
    EXPECT_NE(errors[1], "");
    EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
}

TEST_F(WebSocketClientTest, AMessageOverTheBoundIsAFault) {
    // The bound is inclusive: 1024 bytes pass, 1025 end the connection with an error, and the
    // message after them is never delivered.
    makeClient({.timeout = 10, .maxMessageBytes = 1024});
    server.addScript({Step::accept(), Step::send(std::string(1024, 'x')),
                      Step::send(std::string(1025, 'y')), Step::send("never read")});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(3));
    pump.pumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message 1024", "error"}));
    EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
}

TEST_F(WebSocketClientTest, ConnectTimesOutOnTheEngineClock) {
    server.addScript({Step::delay(60), Step::accept()});
    ASSERT_TRUE(client->connect(server.url()));
    pump.pumpFrames(3);
    // The three frames must add less than 0.1 s, so 9.9 s more stays under the 10 s limit and the
    // last 0.1 s crosses it.
    director.stepFrame(9.9);
    EXPECT_TRUE(events.empty());
    director.stepFrame(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"error"});
    EXPECT_EQ(errors, std::vector<std::string>{"connect timed out"});
    EXPECT_TRUE(pump.pumpUntil([&] { return server.finished(0); }, 200));
}

TEST_F(WebSocketClientTest, CloseEndsOnTheEngineClockWhenThePeerNeverAnswers) {
    server.addScript({Step::accept(), Step::delay(60)});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(1));
    client->close();
    pump.pumpFrames(3);
    // The 10 s are counted from close(), and running out is reported as a close, not as an error.
    director.stepFrame(9.9);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    director.stepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
    EXPECT_TRUE(pump.pumpUntil([&] { return server.finished(0); }, 200));
}

TEST_F(WebSocketClientTest, ReconnectDropsWhatTheStaleSocketStillHadQueued) {
    server.addScript({Step::accept(), Step::send("a"), Step::send("b"), Step::close()});
    server.addScript({Step::accept(), Step::echo()});
    int reconnects = 0;
    // Reconnects from inside the callback, while b and the close of the first connection may
    // already be waiting; none of that may surface. Counting keeps the echo of x from starting a
    // third connection.
    onMessage = [&](const std::string&) {
        if (reconnects++ == 0) client->connect(server.url());
    };
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(3));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message 1", "open"}));
    ASSERT_TRUE(client->send("x"));
    ASSERT_TRUE(pumpUntilEvents(4));
    pump.pumpFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "message 1", "open", "message 1"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"a", "x"}));
    EXPECT_TRUE(pump.pumpUntil([&] { return server.finished(0); }, 200));
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST_F(WebSocketClientTest, RefusesAddressesThatAreNotWebSocketAddresses) {
    testsupport::LogCapture log;
    // 65536 is one above the highest port, 8o ends in a letter, and [::1 lacks its closing
    // bracket.
    for (const char* url : {"http://127.0.0.1:80", "ws://", "ws://:80", "ws://host:0",
                            "ws://host:65536", "ws://host:8o", "ws://[::1", "wss://host:443"}) {
        EXPECT_FALSE(client->connect(url)) << url;
    }
    EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 8u);
    EXPECT_EQ(client->state(), WebSocketClient::State::Idle);
    EXPECT_FALSE(client->send("nothing open"));
    pump.pumpFrames(1);
    EXPECT_TRUE(events.empty());
}

// The poll's real-time budget is lifted here (it is the benchmark's business),
// so each frame stops exactly at the message count or the byte bound.
TEST_F(WebSocketClientTest, PollKeepsItsBudget) {
    // In the second case the bound is 65536 bytes: six messages make 60000, still under it, so a
    // seventh is taken and 70000 stops the poll. The first case stops at 1000 messages of 100
    // bytes.
    const struct {
        const char* name;
        WebSocketClient::Options options;
        std::size_t messageBytes;
        std::size_t perPoll;
    } cases[] = {
        {"message count", {.pollSeconds = 60}, 100, 1000},
        {"undelivered bytes", {.maxMessageBytes = 64 << 10, .pollSeconds = 60}, 10000, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebSocketTestServer flooder(director);
        makeClient(c.options);
        flooder.addScript({Step::accept(), Step::flood(std::string(c.messageBytes, 'f'))});
        ASSERT_TRUE(client->connect(flooder.url()));
        FramePump framePump{[this](double dt) { director.stepFrame(dt); }};
        framePump.addWaitSet([&](std::vector<pollfd>& fds) { flooder.appendWaitSet(fds); });
        ASSERT_TRUE(framePump.pumpUntil([&] { return !events.empty(); }, 200));

        std::size_t mostInOnePoll = 0;
        std::size_t total = 0;
        for (int frame = 0; frame < 40; ++frame) {
            std::size_t before = messages.size();
            framePump.pumpFrames(1);
            // One pumped frame is one poll, so the growth of the list is what that poll delivered.
            mostInOnePoll = std::max(mostInOnePoll, messages.size() - before);
            total += messages.size() - before;
        }
        EXPECT_EQ(mostInOnePoll, c.perPoll);
        EXPECT_GT(total, 10 * c.perPoll);  // each poll resumes where the last stopped
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(client->state(), WebSocketClient::State::Open);
        // The client goes while its server still exists, and the lists are emptied because the
        // next case waits for the first event.
        client.reset();
        events.clear();
        messages.clear();
    }
}

// The server never answers the client's closing handshake and keeps its
// socket open: the connection still ends in the frame the bad frame came.
TEST_F(WebSocketClientTest, FrameBreakingTheProtocolEndsTheConnectionAtOnce) {
    // c3 opens a two-byte UTF-8 sequence that 28 cannot continue, 83 in second place sets the mask
    // bit with a length of 3, and opcode 3 is reserved by the protocol. The sizes are passed
    // because a literal with a zero byte would otherwise be cut short.
    const struct {
        const char* name;
        std::string frame;
    } cases[] = {
        {"text that is not UTF-8", std::string("\x81\x02\xc3\x28", 4)},
        {"masked server frame", std::string("\x82\x83\x01\x02\x03\x04\x61\x62\x63", 9)},
        {"reserved opcode", std::string("\x83\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebSocketTestServer peer(director);
        makeClient({});
        events.clear();
        // The good message ahead of the bad frame must still be delivered, and the long delay
        // rules out that the server's own hang-up ends the connection.
        peer.addScript(
            {Step::accept(), Step::send("before"), Step::raw(c.frame), Step::delay(600)});
        ASSERT_TRUE(client->connect(peer.url()));
        FramePump framePump{[this](double dt) { director.stepFrame(dt); }};
        framePump.addWaitSet([&](std::vector<pollfd>& fds) { peer.appendWaitSet(fds); });
        ASSERT_TRUE(framePump.pumpUntil([&] { return events.size() >= 3; }, 200));
        framePump.pumpFrames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"open", "message 6", "error"}));
        EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
        EXPECT_TRUE(framePump.pumpUntil([&] { return peer.finished(0); }, 200));
    }
}

TEST_F(WebSocketClientTest, SendQueueIsBoundedAndAStalledWriteFails) {
    server.addScript({Step::accept(), Step::stopReading()});
    ASSERT_TRUE(client->connect(server.url()));
    ASSERT_TRUE(pumpUntilEvents(1));
    testsupport::LogCapture log;
    // No poll runs between the sends, so nothing has been taken off the queue.
    const std::size_t cap = WebSocketClient::Options{}.maxPendingBytes;
    EXPECT_TRUE(client->send(std::string(cap - 1, 'a')));
    EXPECT_TRUE(client->send("b"));   // at the bound
    EXPECT_FALSE(client->send("c"));  // one past it
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "WebSocketClient: send refused"));
    EXPECT_EQ(client->pendingWrites(), 2u);

    // More than the socket buffers hold: the first write never completes.
    pump.pumpFrames(3);
    // The 10 s count for a write that does not complete; the frames before this have started it,
    // and 9.9 s must not yet fail it.
    director.stepFrame(9.9);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    director.stepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "error"}));
    EXPECT_EQ(errors, std::vector<std::string>{"write stalled"});
    EXPECT_EQ(client->state(), WebSocketClient::State::Closed);
}

}  // namespace
