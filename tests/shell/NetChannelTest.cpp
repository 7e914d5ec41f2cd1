// The network channel with the test game server, the clock stepped: the
// send window and its batches, the frame length, the result-code texts,
// waited requests with their overlay and resends, delivery ten a frame, and
// broken frames that deliver nothing yet still move the window. The window
// runs over the loopback WebSocket and over the in-process transport.
#include "game/net/NetChannel.h"

#include <gtest/gtest.h>

#include <cctype>

#include "BadFrames.h"
#include "NetFixture.h"
#include "framework/module/BasicModule.h"
#include "game/manager/access/CityAccess.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;
using testsupport::TestGameServer;

// Encodes to a 6-byte body, on which the frame length checks below depend; a longer account text
// would change their numbers.
const Value GATEWAY = Value::map({{"type", 1}, {"account", "ab"}});
// Pushed as 1.8888, mostly to let a frame arrive and so reopen the send window.
const Value HEARTBEAT = Value::map({{"serverTime", 1}});

struct NetChannelTest : NetFixture {};

// Runs the same window test once per transport; the parameter is the transport's name, passed on
// to the fixture.
struct NetChannelTransportTest : NetFixture, ::testing::WithParamInterface<const char*> {
    NetChannelTransportTest() : NetFixture(GetParam()) {}
};

TEST_P(NetChannelTransportTest,
       ThreeFramesPauseSendingAndTheQueueLeavesInBatchesOfTenOnceAFrameArrives) {
    game::NetChannel& channel = connect();
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    EXPECT_FALSE(channel.isCanSend()) << "the third frame closes the window";
    request(1, 9999, GATEWAY);
    EXPECT_EQ(channel.sendQueueSize(), 1u);
    ASSERT_TRUE(pumpUntilRequests(3));
    // Extra frames give a request that slipped through the pause time to reach the server before
    // the count is checked.
    pump.pumpFrames(3);
    EXPECT_EQ(server.requests().size(), 3u) << "nothing goes while paused";
    // The 6-byte body makes a length of 20, and the size the server recorded is 4 more than that.
    EXPECT_EQ(server.requests()[0].length, 20u) << "one body of 6 bytes";
    EXPECT_EQ(server.requests()[0].size, 24u);

    server.push(1, 8888, HEARTBEAT);
    ASSERT_TRUE(pumpUntilRequests(4));
    EXPECT_GT(server.requests()[3].stamp, server.requests()[0].stamp)
        << "a batch takes a fresh stamp";
    // These two still go out at once and close the window again, so the twelve after them have to
    // queue.
    request(1, 9999, GATEWAY);
    request(1, 9999, GATEWAY);
    for (int i = 0; i < 12; ++i) request(1, 9999, GATEWAY);
    EXPECT_EQ(channel.sendQueueSize(), 12u);
    server.push(1, 8888, HEARTBEAT);
    ASSERT_TRUE(pumpUntilRequests(8));
    // The six single frames are the first three, the one that had queued, and the two that closed
    // the window again. One heartbeat then releases all twelve queued requests, as a batch of ten
    // and one of two.
    EXPECT_EQ(counts(), (std::vector<uint32_t>{1, 1, 1, 1, 1, 1, 10, 2}));
    for (const auto& r : server.requests()) EXPECT_TRUE(r.sound);
    for (const auto& [message, fields] : server.received()) EXPECT_EQ(fields, GATEWAY);
}

INSTANTIATE_TEST_SUITE_P(Transports, NetChannelTransportTest,
                         ::testing::Values(game::WebSocketTransport::NAME,
                                           InProcessTransport::NAME));

TEST_F(NetChannelTest, AResultCodeShowsItsRowOrText102AndRcDecidesOverRs) {
    connect();
    struct Case {
        uint32_t cmdId;
        Value reply;
        const char* shown;  // null: nothing
    };
    // Command 9999 stays silent even for a negative code. For 10000, -1 has a text of its own,
    // while -5 has none and gets the general text with the command and code appended, hence
    // 10000-5. When rc is present it is the one that counts: rc -5 replaces rs -7, and rc 0
    // silences it.
    const Case cases[] = {
        {9999, Value::map({{"rs", -10}}), nullptr},
        {9999, Value::map({{"rs", 3}}), nullptr},
        {9999, Value::map(), nullptr},
        {10000, Value::map({{"rs", -5}}), "sys 这操作好像有点不对劲~10000-5"},
        {10000, Value::map({{"rs", -7}, {"rc", -5}}), "sys 这操作好像有点不对劲~10000-5"},
        {10000, Value::map({{"rs", -7}, {"rc", 0}}), nullptr},
        {10000, Value::map({{"rs", -1}}), "sys 没有该角色"},
    };
    for (const Case& c : cases) {
        journal.clear();
        int& delivered = listen(1, c.cmdId);
        // Rows repeat a command, and the wait below needs exactly one delivery, so the count
        // starts again from 0 on each turn.
        delivered = 0;
        server.push(1, c.cmdId, c.reply);
        ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 200));
        std::vector<std::string> sys;
        for (const auto& line : journal) {
            // The journal records other events too; only the system messages matter here.
            if (line.rfind("sys ", 0) == 0) sys.push_back(line);
        }
        // A null text means an empty list, so an unwanted message fails the row just as a missing
        // one does.
        EXPECT_EQ(sys, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{})
            << c.cmdId;
    }
}

// The sequence is one sending, three resends about 4 s apart, and then a close once the last wait
// runs out as well.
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
        server.push(1, 8888, HEARTBEAT);
        step(3.0);
        // On turn n the server has seen n sendings, the first one included. Stepping 3 s must not
        // add another; the pumping that follows carries the clock past the wait, and one more
        // arrives.
        EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(resend)) << "not before 4 s";
        ASSERT_TRUE(pump.pumpUntil(
            [&] { return server.requests().size() > static_cast<std::size_t>(resend); }, 120));
    }
    // The third resend gets its full wait too: 3 s after it the connection still stands, and only
    // then is it given up.
    step(3.0);
    EXPECT_TRUE(services->gameConfig().isConnected);
    ASSERT_TRUE(pump.pumpUntil([&] { return !services->gameConfig().isConnected; }, 200));
    EXPECT_EQ(server.requests().size(), 4u) << "sent at most four times";
    // A resend repeats the request under its old stamp, unlike a batch leaving the queue, which
    // takes a fresh one.
    for (const auto& r : server.requests())
        EXPECT_EQ(r.stamp, server.requests()[0].stamp) << "the first stamp";
    EXPECT_EQ(seen("sys 网络连接关闭"), 1u);
    EXPECT_EQ(recording->boxes.size(), 1u) << "the reconnect box";
    EXPECT_TRUE(channel.waitEntries().empty());
}

// Settling the wait and hiding the overlay are separate steps: the entry goes when the reply is
// delivered, while the overlay may stay longer so that it does not flash.
TEST_F(NetChannelTest, TheReplyToAWaitedRequestHidesTheOverlayNoSoonerThanItsMinimum) {
    game::NetChannel& channel = connect();
    int& delivered = listen(2, 20000);
    request(2, 20000);
    step(1.0);
    ASSERT_EQ(seen("loading "), 1u);
    server.push(2, 20000, Value::map({{"rs", 0}}));
    ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 60));
    EXPECT_TRUE(channel.waitEntries().empty());
    EXPECT_EQ(seen("hidden"), 0u) << "the overlay stays for its minimum";
    ASSERT_TRUE(pump.pumpUntil([&] { return seen("hidden") == 1; }, 120));
    // Both times come from the stepped clock, whose sums are not exact, so a tiny tolerance is
    // taken off the 1.2 s.
    EXPECT_GE(recording->hiddenAt - recording->shownAt, 1.2 - 1e-9);
}

TEST_F(NetChannelTest, AnArrivingFrameLowersTheWindowCountByOneNotBelowZero) {
    game::NetChannel& channel = connect();
    // Pushes that are not heartbeats, which a queue would fold.
    int& pushes = listen(1, 10002);
    request(1, 9999, GATEWAY);
    request(1, 9999, GATEWAY);
    ASSERT_EQ(channel.curSendCount(), 2);
    server.push(1, 10002, Value::map());
    ASSERT_TRUE(pump.pumpUntil([&] { return pushes == 1; }, 200));
    EXPECT_EQ(channel.curSendCount(), 1);
    request(1, 9999, GATEWAY);
    EXPECT_TRUE(channel.isCanSend()) << "two frames in flight, not three";
    // Two frames are in flight and three pushes arrive: 2, 1, 0, and the third must leave the
    // count at 0. A negative count would let more than three frames out before the next pause.
    for (int i = 0; i < 3; ++i) server.push(1, 10002, Value::map());
    ASSERT_TRUE(pump.pumpUntil([&] { return pushes == 4; }, 200));
    EXPECT_EQ(channel.curSendCount(), 0);
}

TEST_F(NetChannelTest, ARequestThatActsIsSentOnceHoweverLongItsAnswerTakes) {
    // A resend repeats the body: a purchase, an upgrade or a creation would act again.
    struct Case {
        const char* what;
        int64_t mId;
        int64_t cmdId;
        Value obj;
    };
    // None of these commands may be entered among the waited ones. A new command that changes
    // something on the server belongs in this table.
    const Case cases[] = {
        {"buying an item", 9, 90001, Value::map({{"typeId", 101}, {"num", 1}})},
        {"upgrading buildings", 28, 280001, Value::map({{"type", 1}})},
        {"creating the role", 2, 20008, Value::map({{"sex", 1}, {"name", "赵云"}})},
    };
    game::NetChannel& channel = connect();
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        request(c.mId, c.cmdId, c.obj);
        // The expected total grows by one per row, as the server keeps the requests of the earlier
        // rows.
        ASSERT_TRUE(pumpUntilRequests(++sent));
        // Ten seconds is well past the 4 s after which a waited request would be sent again.
        step(10.0);
        server.push(1, 8888, HEARTBEAT);  // a closed window would hide a resend
        pump.pumpFrames(3);
        EXPECT_EQ(server.requests().size(), sent);
        EXPECT_EQ(seen("loading "), 0u);
    }
    EXPECT_TRUE(channel.waitEntries().empty());
    EXPECT_TRUE(services->gameConfig().isConnected);
}

TEST_F(NetChannelTest, ARequestQueuedWhilePausedIsNotWaitedAndTwentyFiveMessagesGoTenAFrame) {
    game::NetChannel& channel = connect();
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    // On an open window this command would be waited, as the tests above show. Here it joins the
    // queue, and no wait is entered for it.
    request(2, 20000);
    EXPECT_TRUE(channel.waitEntries().empty());
    std::vector<int> perFrame;
    int& delivered = listen(1, 9999);
    const TestGameServer::Message reply = server.message(1, 9999, Value::map({{"rs", 0}}));
    server.sendRaw(TestGameServer::frame(std::vector<TestGameServer::Message>(25, reply)));
    // Pumping stops at the first frame that delivers anything, so the count at this point is that
    // frame's share alone.
    ASSERT_TRUE(pump.pumpUntil([&] { return delivered > 0; }, 200));
    perFrame.push_back(delivered);
    for (int i = 0; i < 2; ++i) {
        const int before = delivered;
        pump.step();
        perFrame.push_back(delivered - before);
    }
    // All 25 arrive in one network frame, so the split into 10, 10 and 5 comes from the limit on
    // deliveries and not from how the socket was read.
    EXPECT_EQ(perFrame, (std::vector<int>{10, 10, 5}));
    step(5.0);
    EXPECT_EQ(seen("loading "), 0u);
    // Three direct requests and the queued one make four; a resend within the 5 s just stepped
    // would make five.
    EXPECT_EQ(server.received().size(), 4u) << "the queued request went once, never resent";
}

TEST_F(NetChannelTest, WhileTheGameTakesTheRoleDataInStepsTheNextMessageWaits) {
    // The 3 is the number of steps this proxy needs to take in its data, one per frame, counted
    // down in the journal.
    addProxy("Role", 3);
    game::NetChannel& channel = connect();
    for (auto [mId, cmdId] : {std::pair{2, 20000}, {1, 8888}, {1, 10002}}) {
        // The listeners write to the same journal as the Role proxy, so one list shows the order
        // of messages and steps.
        game->getMsgCenter().addEventListener(
            Value(int64_t{mId}), Value(int64_t{cmdId}),
            engine::Callback::lambda([this, cmdId = cmdId] { journal.push_back(std::to_string(cmdId)); }));
    }
    journal.clear();
    // Both messages travel in one frame: the heartbeat is already at hand while the role data is
    // being taken in, and still has to wait.
    server.sendRaw(TestGameServer::frame({server.message(2, 20000, Value::map({{"rs", 0}})),
                                          server.message(1, 8888, HEARTBEAT)}));
    ASSERT_TRUE(pump.pumpUntil([&] { return !journal.empty(); }, 200));
    std::vector<std::vector<std::string>> frames{journal};
    // A closed window holds the heartbeat, not the steps.
    for (int i = 0; i < 3; ++i) request(1, 9999, GATEWAY);
    ASSERT_FALSE(channel.isCanSend());
    for (int i = 0; i < 4; ++i) {
        journal.clear();
        pump.step();
        frames.push_back(journal);
    }
    // The frame that delivers 20000 also begins and ends the initial sync, then one step follows
    // in each of three frames. The last entry is empty because the closed window still holds the
    // heartbeat back.
    EXPECT_EQ(frames, (std::vector<std::vector<std::string>>{
                          {"20000", "Role initSyncData", "Role afterInitSyncData"},
                          {"Role syncStep 3"},
                          {"Role syncStep 2"},
                          {"Role syncStep 1"},
                          {}}));
    journal.clear();
    // Its arrival reopens the window, which lets out the held heartbeat first and then this push.
    server.push(1, 10002, Value::map());
    ASSERT_TRUE(pump.pumpUntil([&] { return journal.size() >= 2; }, 200));
    EXPECT_EQ(journal, (std::vector<std::string>{"8888", "10002"})) << "in the order sent";
}

TEST_F(NetChannelTest, ABrokenFrameDeliversNothingYetMovesTheWindowAndTheNextFrameIsDelivered) {
    game::NetChannel& channel = connect();
    int& delivered = listen(1, 9999);
    // The body of a sound reply: it serves as material for the broken frames and, sent whole
    // afterwards, as the proof that the channel still delivers.
    const std::string gate = server.message(1, 9999, Value::map({{"rs", 0}})).body;
    for (const BadFrame& c : badFrames(gate)) {
        while (channel.isCanSend()) request(1, 9999, GATEWAY);
        // The window was filled just before, so isCanSend turning true below can only come from
        // the broken frame. The capture is made per case, which keeps the count of dropped lines
        // at one.
        testsupport::LogCapture log(engine::LogLevel::Error);
        server.sendRaw(c.bytes);
        // A frame that inflates to megabytes is read over several frames.
        ASSERT_TRUE(pump.pumpUntil(
            [&] { return channel.isCanSend() && channel.heldFrameCount() == 0; }, 200))
            << c.name;
        EXPECT_EQ(log.count("=====dropped==s--->c"), 1u) << c.name;
        EXPECT_EQ(delivered, 0) << c.name;
        // The sound frame follows on the same connection, so a broken one may neither close it nor
        // leave bytes behind that spoil the next.
        server.sendRaw(TestGameServer::frame({{1, 9999, gate}}));
        ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 200)) << c.name;
        // Reset so that the check for no delivery in the next case starts from 0.
        delivered = 0;
    }
}

TEST_F(NetChannelTest, OfARunOfQueuedHeartbeatsOnlyTheLatestIsDeliveredInItsPlace) {
    connect();
    std::vector<std::string> heard;
    for (int64_t cmd : {8888, 10002})
        game->getMsgCenter().addEventListener(
            Value(1), Value(cmd), engine::Callback::lambda([&heard, cmd](const Value& record) {
                heard.push_back(std::to_string(cmd) + " " + record.toJson());
            }));
    auto beat = [this](int64_t time) {
        return server.message(1, 8888, Value::map({{"serverTime", time}}));
    };
    const TestGameServer::Message other = server.message(1, 10002, Value::map());
    // More than a frame's deliveries at once: the queue folds.
    server.sendRaw(TestGameServer::frame({beat(1), beat(2), other, beat(3), beat(4), beat(5), other,
                                          beat(6), beat(7), beat(8), beat(9), beat(10)}));
    ASSERT_TRUE(pump.pumpUntil([&] { return heard.size() >= 5; }, 200));
    // More frames are pumped so that a heartbeat that should have been folded away would still
    // turn up in the list.
    pump.pumpFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{R"(8888 {"serverTime":2})", "10002 {}",
                                               R"(8888 {"serverTime":5})", "10002 {}",
                                               R"(8888 {"serverTime":10})"}));

    // A short queue keeps every heartbeat.
    heard.clear();
    // Two messages fit within one frame's deliveries, so nothing is folded.
    server.sendRaw(TestGameServer::frame({beat(11), beat(12)}));
    ASSERT_TRUE(pump.pumpUntil([&] { return heard.size() >= 2; }, 200));
    EXPECT_EQ(heard, (std::vector<std::string>{R"(8888 {"serverTime":11})",
                                               R"(8888 {"serverTime":12})"}));
}

TEST_F(NetChannelTest, ABurstOfHeartbeatsBeforeTheLoginReplyDoesNotHoldItBack) {
    constexpr int BEATS = 300000;
    connect();
    int& replies = listen(1, 9999);
    int& beats = listen(1, 8888);
    // One a frame, as a server's burst on loopback sends them.
    const std::string one = TestGameServer::frame({server.message(1, 8888, HEARTBEAT)});
    for (int i = 0; i < BEATS; ++i) server.sendRaw(one);
    server.push(1, 9999, Value::map({{"rs", 0}}));
    // Unfolded, ten a frame would take 500 s: the full queue closes the connection at 30 s.
    // Folded, the reply comes once the burst is read, as fast as the socket brings it.
    constexpr int MOST_FRAMES = 60 * 600;
    int frames = 0;
    // Three things end the loop: the reply, the frame limit, or a lost connection. The checks
    // after it tell them apart.
    while (replies == 0 && frames < MOST_FRAMES && services->gameConfig().isConnected) {
        stage.director.stepFrame(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(services->gameConfig().isConnected);
    // Unfolded, the reply would wait for all of them, ten a frame. How many a folded burst
    // delivers depends on how fast the socket is read (a tenth here, a sixth in the
    // sanitizer build), so the bound is half.
    EXPECT_LT(beats, BEATS / 2) << "the runs were folded";
}

TEST_F(NetChannelTest, OnlyPackageKindOneLogsEveryMessageSentAndDelivered) {
    connect();
    int& delivered = listen(1, 9999);
    // The kind doubles as the expected total: neither the server's requests nor the delivered
    // count is reset, so the second turn waits for two of each.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        services->gameConfig().packageInfo = kind;
        testsupport::LogCapture log(engine::LogLevel::Info);
        request(1, 9999, GATEWAY);
        ASSERT_TRUE(pumpUntilRequests(kind));
        server.push(1, 9999, Value::map({{"rs", 0}}));
        ASSERT_TRUE(pump.pumpUntil([&] { return delivered == kind; }, 200));
        // The line carries the stamp of the request just sent, read back from the server, because
        // it is not known beforehand.
        const std::string sent =
            "=====no==error==c--->s(1 9999)==:" + std::to_string(server.requests().back().stamp) +
            "==";
        const std::vector<std::string> expected = {sent, "=====no==error==s--->c(1 9999)===="};
        // With kind 2 the same traffic must leave the list at this level empty, not merely
        // shorter.
        EXPECT_EQ(log.at(engine::LogLevel::Info),
                  kind == 1 ? expected : std::vector<std::string>{});
    }
}

TEST_F(NetChannelTest, OnePumpRunIn801LogsTheMessagesSentAndDelivered) {
    game::NetChannel& channel = connect();
    int& delivered = listen(1, 9999);
    request(1, 9999, GATEWAY);
    request(1, 9999, GATEWAY);
    server.push(1, 9999, Value::map({{"rs", 0}}));
    ASSERT_TRUE(pump.pumpUntil([&] { return delivered == 1; }, 200));
    // The frames pumped before have already moved the run counter to some value. That does not
    // matter: any 801 runs in a row contain exactly one logging run, and 1602 contain two.
    for (int runs : {801, 1602}) {
        testsupport::LogCapture log(engine::LogLevel::Error);
        // Called directly, without stepping frames, so the clock stands still and the totals stay
        // at two sent and one received.
        for (int i = 0; i < runs; ++i) channel.onProtoSchedule();
        EXPECT_EQ(log.count("====当前发送的协议数:2==当前接受的协议数:1======="),
                  static_cast<std::size_t>(runs / 801))
            << runs;
    }
}

// A simulation in the state's slot that records what the channel hands it.
class RecordingGameServer : public framework::GameServerInterface {
public:
    RecordingGameServer() : GameServerInterface("RecordingGameServer") {}
    void launch(const Value&, const Value&) override {}
    void setNetChannel(framework::NetChannelInterface* c) override { channel = c; }
    void setTransceiver(framework::NetSender* t) override { transceiver = t; }
    void onSendNetMsg(const Value& message) override { sent.push_back(message); }
    void onRespNetMsg(const Value& message) override { received.push_back(message); }
    void onTrigger30000() override {}
    Value getCanAutoLevelBuild() override { return Value::list(); }
    void finalize() override {}

    // Both pointers are borrowed from the channel's side and kept only to be compared.
    framework::NetChannelInterface* channel = nullptr;
    framework::NetSender* transceiver = nullptr;
    // What came in through onSendNetMsg and onRespNetMsg, in order of arrival. Nothing is passed
    // on, so a message the test finds here went no further.
    std::vector<Value> sent;
    std::vector<Value> received;
};

TEST_F(NetChannelTest, WithASimulationInTheStateMessagesGoToItAndTheirWaitsSettle) {
    game::NetChannel& channel = connect();
    services->gameConfig().isLoginSucess = true;
    int published = 0;
    game->getMsgCenter().addEventListener(Value(2), Value(20000),
                                          engine::Callback::lambda([&] { ++published; }));
    const std::string frame = game::NetFrame::sendFrame(1, {{1, 9999, std::string("\x08\x01", 2)}});
    // The message carries ready-made frame bytes under data, which the channel writes out as they
    // are while the state has no simulation.
    channel.sendNet(Value::map({{"mId", 1}, {"cmdId", 9999}, {"data", frame}}));
    ASSERT_TRUE(pumpUntilRequests(1)) << "without a simulation the bytes go out";

    auto simulation = engine::make<RecordingGameServer>();
    game->getCurState()->setGameServer(simulation);
    // A request still reaches the server and is waited for with the simulation in place; it is the
    // reply that takes another path.
    request(2, 20000);
    ASSERT_TRUE(pumpUntilRequests(2));
    ASSERT_EQ(channel.waitEntries().size(), 1u);
    server.push(2, 20000, Value::map({{"rs", 0}}));
    ASSERT_TRUE(pump.pumpUntil([&] { return !simulation->received.empty(); }, 200));
    EXPECT_EQ(simulation->channel, &channel);
    EXPECT_EQ(simulation->received[0]["mId"].asInt(), 2);
    EXPECT_EQ(simulation->received[0]["cmdId"].asInt(), 20000);
    EXPECT_EQ(published, 0) << "the simulation decides what the listeners see";
    EXPECT_TRUE(channel.waitEntries().empty()) << "the answer settles the wait";
    // Long enough for a resend, had the reply failed to settle the wait when it went to the
    // simulation and not to the listeners.
    step(5.0);
    EXPECT_EQ(server.requests().size(), 2u) << "an answered request is not sent again";
    EXPECT_TRUE(services->gameConfig().isConnected);

    const Value message =
        Value::map({{"mId", 1}, {"cmdId", 9999}, {"obj", GATEWAY}, {"data", frame}});
    channel.sendNet(message);
    ASSERT_EQ(simulation->sent.size(), 1u);
    // The whole message is handed over, obj included, together with the transceiver the simulation
    // would need to send the bytes.
    EXPECT_EQ(simulation->sent[0], message);
    EXPECT_EQ(simulation->transceiver, &channel.transceiver());
    pump.pumpFrames(3);
    EXPECT_EQ(server.requests().size(), 2u) << "the simulation forwards the bytes itself";
}

// Stands for the city screen's module: whether the scene was entered.
class EnteredCity : public framework::BasicModule, public game::CityAccess {
public:
    EnteredCity() : BasicModule("", "EnteredCity") {}
    bool isEnterScene() const override { return entered; }
    bool entered = false;
};

// One row per make-up of the paused queue. The last field defaults to 0, so rows without client
// events can leave it out.
struct StallCase {
    const char* what;
    const char* state;
    bool entered;
    int gateways;  // queued 1.9999 requests
    int roleData;  // queued 2.20000 requests
    bool closes;
    int events = 0;  // queued 1.10002 client events, which the server never answers
};

struct NetChannelStallTest : NetFixture, ::testing::WithParamInterface<StallCase> {
    // Set in the constructor, so the name is in place before the test body calls connect.
    NetChannelStallTest() { stateName = GetParam().state; }
};

// A paused queue is taken for a stall by its content: the same command three times in the Scene
// state, or fifteen requests in another state. Neither counts before the city was entered.
TEST_P(NetChannelStallTest, APausedQueueClosesTheConnectionOnceTheCityWasEntered) {
    const StallCase& c = GetParam();
    game::NetChannel& channel = connect();
    auto city = engine::make<EnteredCity>();
    city->entered = c.entered;
    // Registered under the name of the city's module, the object supplies the entered flag.
    recording->registerModule("MainSceneModule", city);
    // These three go out and close the window; only what is requested after them is in the queue,
    // so they are not part of the row's numbers.
    for (int i = 0; i < 3; ++i) request(2, 20000);
    ASSERT_FALSE(channel.isCanSend());
    for (int i = 0; i < c.gateways; ++i) request(1, 9999, GATEWAY);
    for (int i = 0; i < c.roleData; ++i) request(2, 20000);
    // Each event has its own eventId but the same command, so five of them would count as one
    // command repeated if events were counted at all.
    for (int i = 0; i < c.events; ++i) request(1, 10002, Value::map({{"eventId", 101 + i}}));
    pump.pumpFrames(3);
    EXPECT_EQ(services->gameConfig().isConnected, !c.closes);
    city->finalize();
}

// Eight and seven make fifteen and close; seven and seven stay one short. With three client events
// added the queue holds seventeen and still does not close, as events are left out of the count.
// Before the entry even three gateways and twelve role requests are let be.
INSTANTIATE_TEST_SUITE_P(
    Queues, NetChannelStallTest,
    ::testing::Values(StallCase{"before the entry", "Scene", false, 3, 12, false},
                      StallCase{"one command thrice", "Scene", true, 3, 0, true},
                      StallCase{"two of each", "Scene", true, 2, 2, false},
                      StallCase{"thrice outside the scene", "Test", true, 3, 0, false},
                      StallCase{"fourteen mixed", "Test", true, 7, 7, false},
                      StallCase{"fifteen mixed", "Test", true, 8, 7, true},
                      StallCase{"five client events", "Scene", true, 0, 0, false, 5},
                      StallCase{"fourteen and client events", "Test", true, 7, 7, false, 3}),
    [](const auto& info) {
        // Test names may hold letters and digits but no spaces, so "two of each" becomes
        // twoofeach. Two rows whose texts differ only in spaces or signs would collide.
        std::string name;
        for (char ch : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

}  // namespace
}  // namespace shelltest
