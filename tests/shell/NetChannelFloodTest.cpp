// The channel under a server that sends more than the client can take: what
// it holds stays under its bounds (plus what one poll of the WebSocket may
// bring before the channel says stop), a reply behind a burst still comes
// within the frames its burst needs, and a server that keeps the channel at
// its bound is closed as a fault with one line and the reconnect box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "engine/net/WebSocketClient.h"
#include "game/const/TextWords.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;
using game::NetChannel;
using testsupport::TestGameServer;

constexpr const char* FULL_LINE =
    "=====the server kept the receive queue full for 30 s, closing=====";

struct NetChannelFloodTest : NetFixture {
    // Steps one frame of `dt` and checks what the channel holds.
    void stepChecked(double dt) {
        stage.director.stepFrame(dt);
        const NetChannel& channel = game->netChannel();
        const engine::WebSocketClient::Options poll;
        EXPECT_LE(channel.recvQueueSize(), NetChannel::MAX_HELD_MESSAGES);
        // The socket may already hold what the next poll brings when the
        // channel says stop, so two polls' worth on a machine too loaded to
        // read every frame; an unbounded queue passes this within frames.
        EXPECT_LE(channel.heldFrameCount() + channel.recvQueueSize(),
                  NetChannel::MAX_HELD_MESSAGES + 2 * poll.pollMessages);
        EXPECT_LE(channel.heldBytes(), NetChannel::MAX_HELD_BYTES + 2 * poll.maxMessageBytes +
                                           game::NetFrame::MAX_MESSAGE_BYTES);
    }
    TestGameServer::Message heartbeat() {
        return server.message(1, 8888, Value::map({{"serverTime", 1}}));
    }
    // A push a queue keeps whole, as it folds heartbeats.
    TestGameServer::Message eventReply() { return server.message(1, 10002, Value::map()); }
};

// A flood of one kind of frame, with whether its messages are sound.
struct Flood {
    const char* name;
    bool delivers;
};

struct NetChannelFloodKindTest : NetChannelFloodTest, ::testing::WithParamInterface<Flood> {
    std::string frame(const std::string& kind) {
        const TestGameServer::Message push = eventReply();
        if (kind == "plain") return TestGameServer::frame(std::vector(10, push));
        if (kind == "compressed") return TestGameServer::frame(std::vector(255, push), true);
        // N = 0 of a heartbeat whose body is 16 MiB of nothing.
        return std::string("\x00\x01", 2) +
               TestGameServer::deflated(std::string("\x00\x00\x00\x01\x00\x00\x22\xb8", 8) +
                                        std::string(game::NetFrame::MAX_MESSAGE_BYTES - 8, '\0'));
    }
};

TEST_P(NetChannelFloodKindTest, WhatTheChannelHoldsStaysUnderItsBoundsWhileItDelivers) {
    connect();
    int& delivered = listen(1, 10002);
    testsupport::LogCapture log(engine::LogLevel::Error);
    server.flood(frame(GetParam().name));
    for (int frame = 0; frame < 600; ++frame) stepChecked(1.0 / 60);
    // Ten a frame from the first frames on: the bound never starves delivery.
    if (GetParam().delivers) {
        EXPECT_GE(delivered, 590 * int{NetChannel::MAX_DELIVERIES});
    }
    EXPECT_TRUE(services->gameConfig().isConnected);
    EXPECT_EQ(log.count(FULL_LINE), 0u) << "10 s at the bound is no fault yet";
}

INSTANTIATE_TEST_SUITE_P(Floods, NetChannelFloodKindTest,
                         ::testing::Values(Flood{"plain", true}, Flood{"compressed", true},
                                           Flood{"inflating to 16 MiB", false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char c) { return !std::isalnum(c); }),
                                        name.end());
                             return name;
                         });

TEST_F(NetChannelFloodTest, AReplyBehindABurstComesWithinTheFramesTheBurstNeeds) {
    constexpr int BURST_FRAMES = 400;  // 4,000 heartbeats, four times the bound
    connect();
    int& replies = listen(1, 9999);
    const std::string beats = TestGameServer::frame(std::vector(10, heartbeat()));
    for (int i = 0; i < BURST_FRAMES; ++i) server.sendRaw(beats);
    server.push(1, 9999, Value::map({{"rs", 0}}));
    int frames = 0;
    while (replies == 0 && frames < 2 * BURST_FRAMES) {
        stepChecked(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(replies, 1);
    EXPECT_LE(frames, BURST_FRAMES + 20);
}

TEST_F(NetChannelFloodTest, AServerKeepingTheChannelAtItsBoundIsClosedWithOneLineAndTheBox) {
    connect();
    services->gameConfig().isLoginSucess = true;
    testsupport::LogCapture log(engine::LogLevel::Error);
    server.flood(TestGameServer::frame(std::vector(10, eventReply())));
    const double start = stage.director.getClock().monotonic();
    while (log.count(FULL_LINE) == 0 && stage.director.getClock().monotonic() - start < 60)
        stepChecked(0.25);
    EXPECT_GE(stage.director.getClock().monotonic() - start, NetChannel::FULL_QUEUE_SECONDS);
    server.flood("");
    ASSERT_TRUE(pump.pumpUntil([&] { return !recording->boxes.empty(); }, 2000));
    EXPECT_EQ(log.count(FULL_LINE), 1u);
    EXPECT_FALSE(services->gameConfig().isConnected);
    EXPECT_EQ(seen("box " + std::string(*game::TextWords::getTextWord(13))), 1u);
}

}  // namespace
}  // namespace shelltest
