// The scripted game server of the tests, driven by a bare WebSocket client
// with frames built by hand: it reads send frames, answers from its table,
// pushes now and at a chosen time, and keeps quiet while silent.
#include "support/TestGameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebSocketClient.h"
#include "engine/scene/Director.h"
#include "support/FramePump.h"

namespace {

using engine::Value;
using testsupport::TestGameServer;

// Writes the low `width` bytes of the value, most significant first: 9999 in four bytes is 00 00
// 27 0f, and in one byte only 0f is left. The width must not exceed 4, as a 32-bit value cannot be
// shifted by 32 or more.
std::string big(uint32_t value, int width) {
    std::string out;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift);
    return out;
}

// Connects a client to the server while the fixture is built, so a test starts with an open
// connection and can send straight away. The pump waits on the server's descriptors, and its
// frames move both ends through the one director.
struct TestGameServerTest : ::testing::Test {
    TestGameServerTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        client.setHandlers({[this] { open = true; },
                            [this](const std::string& bytes) { messages.push_back(bytes); },
                            nullptr, nullptr});
        client.connect(server.url());
        // A fatal assertion cannot be used in a constructor, so a failed open is recorded but the
        // test body still runs.
        EXPECT_TRUE(pump.pumpUntil([this] { return open; }, 200));
    }
    // A send frame of one gateway request, as the client's channel writes it.
    std::string gatewayFrame(uint32_t stamp) {
        std::string body =
            server.registry()
                .encode("M1.M9999.C2S", Value::map({{"type", 1}, {"account", "a"}, {"areId", 3}}))
                .bytes;
        // The first length leaves itself out: 5 for stamp and count, 9 for the body length, the
        // one-byte 1 and the command, then the body. A body of 20 bytes gives 34, in a frame of
        // 38.
        return big(static_cast<uint32_t>(5 + 9 + body.size()), 4) + big(stamp, 4) + big(1, 1) +
               big(static_cast<uint32_t>(body.size()), 4) + big(1, 1) + big(9999, 4) + body;
    }
    bool pumpUntilMessages(std::size_t count) {
        return pump.pumpUntil([&] { return messages.size() >= count; }, 200);
    }

    engine::Director director;
    TestGameServer server{director};
    engine::WebSocketClient client{director};
    testsupport::FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    bool open = false;
    std::vector<std::string> messages;
};

TEST_F(TestGameServerTest, ReadsASendFrameAndAnswersFromItsTable) {
    server.answer(1, 9999, Value::map({{"rs", 0}}));
    ASSERT_TRUE(client.send(gatewayFrame(77)));
    ASSERT_TRUE(pumpUntilMessages(1));
    ASSERT_EQ(server.requests().size(), 1u);
    const TestGameServer::Request request = server.requests()[0];
    EXPECT_TRUE(request.sound);
    EXPECT_EQ(request.stamp, 77u);
    EXPECT_EQ(request.count, 1u);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].second,
              Value::map({{"type", 1}, {"account", "a"}, {"areId", 3}}));
    EXPECT_EQ(messages[0],
              TestGameServer::frame({server.message(1, 9999, Value::map({{"rs", 0}}))}));
    // The literal holds zero bytes, so its size of 14 is passed. The length of 2 is too small to
    // cover the eight bytes of module and command, so it counts the body alone.
    EXPECT_EQ(messages[0].substr(0, 14),
              std::string("\x01\x00\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x27\x0f", 14))
        << "N, flag, then length, module and command as four bytes each";
}

TEST_F(TestGameServerTest, PushesNowAndAtTheirTimeAndKeepsQuietWhileSilent) {
    server.answer(1, 9999, Value::map({{"rs", 0}}));
    const double start = director.getClock().monotonic();
    server.pushAt(start + 1, 1, 8888, Value::map({{"serverTime", 5}}));
    server.push(3, 30102, Value::map({{"amount", 6}}));
    ASSERT_TRUE(pumpUntilMessages(1));
    EXPECT_EQ(messages[0],
              TestGameServer::frame({server.message(3, 30102, Value::map({{"amount", 6}}))}));
    ASSERT_TRUE(pumpUntilMessages(2));
    EXPECT_GE(director.getClock().monotonic(), start + 1);
    server.setSilent(true);
    // Length 5 covers a zero stamp and a zero count, with no request after them.
    ASSERT_TRUE(client.send(std::string("\x00\x00\x00\x05\x00\x00\x00\x00\x00", 9)));
    ASSERT_TRUE(client.send(gatewayFrame(1)));
    // A silent server still reads and records, so both requests are counted though the messages
    // stay at two.
    ASSERT_TRUE(pump.pumpUntil([&] { return server.requests().size() == 2; }, 200));
    pump.pumpFrames(5);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(server.requests()[0].sound) << "N = 0 in a send frame is not a sound frame";
    EXPECT_TRUE(server.requests()[1].sound);
}

TEST_F(TestGameServerTest, KeepsItsLatestRequestsOldestFirstOnceItsRecordIsFull) {
    // Changed on a copy, so the other limits keep their values. The connection is already open and
    // must follow the new limit too.
    testsupport::WebSocketTestServer::Limits limits = server.socketServer().limits();
    limits.recordedMessages = 3;
    server.socketServer().setLimits(limits);
    for (uint32_t stamp = 1; stamp <= 7; ++stamp) ASSERT_TRUE(client.send(gatewayFrame(stamp)));
    // A size of three alone could already hold for stamps 1, 2 and 3, so the last stamp is awaited
    // too.
    ASSERT_TRUE(pump.pumpUntil([&] { return server.socketServer().received(0).size() == 3 &&
                                            server.requests().back().stamp == 7; },
                               200));
    std::vector<uint32_t> stamps;
    for (const TestGameServer::Request& r : server.requests()) stamps.push_back(r.stamp);
    EXPECT_EQ(stamps, (std::vector<uint32_t>{5, 6, 7}));
    EXPECT_EQ(server.received().size(), 3u);
    EXPECT_EQ(server.socketServer().received(0).back(), gatewayFrame(7));
}

TEST_F(TestGameServerTest, BuildsNZeroAndCompressedFrames) {
    const TestGameServer::Message m{1, 20000, "body"};
    // With N at 0 no length is written: after N and flag come module 1 and 20000 as 00 00 4e 20,
    // and the body runs to the end.
    EXPECT_EQ(TestGameServer::frameN0(m),
              std::string("\x00\x00\x00\x00\x00\x01\x00\x00\x4e\x20", 10) + "body");
    const std::string compressed = TestGameServer::frame({m}, true);
    EXPECT_EQ(compressed.substr(0, 2), std::string("\x01\x01", 2));
    EXPECT_NE(compressed.substr(2), TestGameServer::frame({m}).substr(2));
}

}  // namespace
