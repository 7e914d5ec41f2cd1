// The network channel over a real loopback WebSocket with the test game
// server, the clock stepped: the send window and its batches, the frame
// length, the result-code texts, waited requests with their overlay and
// resends, delivery ten a frame, and broken frames that still move the
// window.
#include "game/net/NetChannel.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "game/events/AppEvent.h"
#include "game/net/GameTransportRegistry.h"
#include "game/states/GameBaseState.h"
#include "support/FramePump.h"
#include "support/LogCapture.h"
#include "support/TestGameServer.h"

namespace shelltest {
namespace {

using engine::Value;
using game::AppEvent;
using testsupport::TestGameServer;

// A state that writes the services the channel asks of it into a journal.
class RecordingState : public game::GameBaseState {
public:
    explicit RecordingState(std::vector<std::string>& journal)
        : GameBaseState("RecordingState", "Test"), _journal(journal) {}
    void showSysMessage(const std::string& content, const Value& colour, int fontSize) override {
        _journal.push_back("sys " + content);
        GameBaseState::showSysMessage(content, colour, fontSize);
    }
    void showLoading(const std::string& text, const Value& type) override {
        _journal.push_back("loading " + text);
        GameBaseState::showLoading(text, type);
    }
    void hideLoading(const engine::Callback& then) override {
        GameBaseState::hideLoading(engine::Callback::lambda([this, then] {
            _journal.push_back("hidden");
            if (then) then();
        }));
    }

private:
    std::vector<std::string>& _journal;
};

struct NetChannelTest : ShellFixture {
    NetChannelTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::registerGameTransports(setup);
        setup.extraStates["Test"] = [this] {
            return engine::RefPtr<framework::BaseState>(engine::make<RecordingState>(journal));
        };
        setup.isOpenTestState = true;
    }
    game::NetChannel& connect() {
        makeGame().startGame();
        services->gameConfig().server = server.host();
        services->gameConfig().port = server.port();
        send(AppEvent::NET_EVENT, AppEvent::NET_START_CONNECT, Value());
        EXPECT_TRUE(pump.pumpUntil([this] { return services->gameConfig().isConnected; }, 200));
        return game->netChannel();
    }
    void request(int64_t mId, int64_t cmdId, Value obj = Value::map()) {
        game->netChannel().onSend(Value::map({{"moduleId", mId}, {"cmdId", cmdId}, {"obj", obj}}));
    }
    bool pumpUntilRequests(std::size_t n) {
        return pump.pumpUntil([&] { return server.requests().size() >= n; }, 200);
    }
    std::vector<uint32_t> counts() const {
        std::vector<uint32_t> out;
        for (const auto& r : server.requests()) out.push_back(r.count);
        return out;
    }
    std::size_t seen(const std::string& line) const {
        return std::count(journal.begin(), journal.end(), line);
    }

    TestGameServer server{stage.director};
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
};

const Value GATEWAY = Value::map({{"type", 1}, {"account", "ab"}});

TEST_F(NetChannelTest, TheWindowPausesAtTheThirdFrameAndTheQueueGoesOutInBatchesOfTen) {
    game::NetChannel& channel = connect();
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    EXPECT_FALSE(channel.isCanSend());
    ASSERT_TRUE(pumpUntilRequests(3));
    EXPECT_EQ(counts(), (std::vector<uint32_t>{1, 1, 1}));
    EXPECT_EQ(server.requests()[0].length, 20u) << "one body of 6 bytes";
    EXPECT_EQ(server.requests()[0].size, 24u);
    for (int i = 0; i < 12; ++i) request(1, 9999, GATEWAY);
    EXPECT_EQ(channel.sendQueueSize(), 12u);
    pump.pumpFrames(3);
    EXPECT_EQ(server.requests().size(), 3u) << "nothing goes while paused";
    server.push(1, 8888, Value::map({{"serverTime", 1}}));
    ASSERT_TRUE(pumpUntilRequests(5));
    EXPECT_EQ(counts(), (std::vector<uint32_t>{1, 1, 1, 10, 2}));
    for (const auto& r : server.requests()) EXPECT_TRUE(r.sound);
    EXPECT_GT(server.requests()[3].stamp, server.requests()[0].stamp)
        << "a batch takes a fresh stamp";
}

TEST_F(NetChannelTest, AResultCodeShowsItsRowOrText102AndRcDecidesOverRs) {
    connect();
    struct Case {
        uint32_t cmdId;
        Value reply;
        const char* shown;  // null: nothing
    };
    const Case cases[] = {
        {9999, Value::map({{"rs", -10}}), nullptr},
        {9999, Value::map({{"rs", 3}}), nullptr},
        {10000, Value::map({{"rs", -5}}), "sys 这操作好像有点不对劲~10000-5"},
        {10000, Value::map({{"rs", -7}, {"rc", -5}}), "sys 这操作好像有点不对劲~10000-5"},
        {10000, Value::map({{"rs", -1}}), "sys 没有该角色"},
    };
    for (const Case& c : cases) {
        journal.clear();
        int delivered = 0;
        auto listener = engine::Callback::lambda([&] { ++delivered; });
        game->getMsgCenter().addEventListener(Value(1), Value(c.cmdId), listener);
        server.push(1, c.cmdId, c.reply);
        ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 200));
        game->getMsgCenter().removeEventListener(Value(1), Value(c.cmdId), listener);
        std::vector<std::string> sys;
        for (const auto& line : journal) {
            if (line.rfind("sys ", 0) == 0) sys.push_back(line);
        }
        EXPECT_EQ(sys, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{})
            << c.cmdId;
    }
}

TEST_F(NetChannelTest, AWaitedRequestShowsTheOverlayIsResentThreeTimesThenClosesAsAFault) {
    game::NetChannel& channel = connect();
    services->gameConfig().isLoginSucess = true;
    request(2, 20000);
    ASSERT_TRUE(pumpUntilRequests(1));
    ASSERT_EQ(channel.waitEntries().size(), 1u);
    step(1.0);
    EXPECT_EQ(seen("loading "), 1u) << "after the listed wait";
    for (int resend = 1; resend <= 3; ++resend) {
        // Any frame reopens the send window, which three sendings would close.
        server.push(1, 8888, Value::map({{"serverTime", 1}}));
        step(3.0);
        EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(resend)) << "not before 4 s";
        ASSERT_TRUE(pump.pumpUntil(
            [&] { return server.requests().size() > static_cast<std::size_t>(resend); }, 120));
    }
    step(3.0);
    EXPECT_TRUE(services->gameConfig().isConnected);
    ASSERT_TRUE(pump.pumpUntil([&] { return !services->gameConfig().isConnected; }, 200));
    EXPECT_EQ(server.requests().size(), 4u) << "sent at most four times";
    for (const auto& r : server.requests())
        EXPECT_EQ(r.stamp, server.requests()[0].stamp) << "the first stamp";
    EXPECT_EQ(seen("sys 网络连接关闭"), 1u);
    EXPECT_TRUE(channel.waitEntries().empty());
}

TEST_F(NetChannelTest, ARequestQueuedWhilePausedIsNotWaitedAndTwentyFiveMessagesGoTenAFrame) {
    game::NetChannel& channel = connect();
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    request(2, 20000);
    EXPECT_TRUE(channel.waitEntries().empty());
    std::vector<int> perFrame;
    int delivered = 0;
    game->getMsgCenter().addEventListener(Value(1), Value(9999),
                                          engine::Callback::lambda([&] { ++delivered; }));
    const TestGameServer::Message reply = server.message(1, 9999, Value::map({{"rs", 0}}));
    server.sendRaw(TestGameServer::frame(std::vector<TestGameServer::Message>(25, reply)));
    ASSERT_TRUE(pump.pumpUntil([&] { return delivered > 0; }, 200));
    perFrame.push_back(delivered);
    for (int i = 0; i < 2; ++i) {
        const int before = delivered;
        pump.step();
        perFrame.push_back(delivered - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{10, 10, 5}));
    step(5.0);
    EXPECT_EQ(seen("loading "), 0u);
    EXPECT_EQ(server.received().size(), 4u) << "the queued request went once, never resent";
}

TEST_F(NetChannelTest, ABrokenFrameDeliversNothingYetMovesTheWindow) {
    game::NetChannel& channel = connect();
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    ASSERT_FALSE(channel.isCanSend());
    int delivered = 0;
    game->getMsgCenter().addEventListener(Value(1), Value(9999),
                                          engine::Callback::lambda([&] { ++delivered; }));
    testsupport::LogCapture log(engine::LogLevel::Error);
    server.sendRaw(std::string("\x00\x00\x00\x00\x00", 5));
    ASSERT_TRUE(pump.pumpUntil([&] { return channel.isCanSend(); }, 200));
    EXPECT_EQ(log.count("=====dropped==s--->c"), 1u);
    server.push(1, 9999, Value::map({{"rs", 0}}));
    ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 200));
}

}  // namespace
}  // namespace shelltest
