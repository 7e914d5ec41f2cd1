// The transceiver over the loopback WebSocket with the test game server:
// which kind of close offers the reconnect box, the reconnection the box's
// OK starts, Cancel leaving the app, an error without text, and a new
// connect while the earlier connection still has a message and its close
// unread.
#include "game/net/SocketTransceiver.h"

#include <gtest/gtest.h>

#include "NetFixture.h"
#include "game/const/TextWords.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;
using game::AppEvent;

// Word 13 is the text expected in the reconnect box. The tests look for the box in the journal as
// "box " followed by this text.
const std::string RECONNECT_TEXT(game::TextWords::getTextWord(13).value_or(""));

// Adds the waits for opening and closing to the network fixture. Both are bounded, so a connection
// that never changes fails the test instead of hanging it.
struct SocketTransceiverTest : NetFixture {
    // Connects again and waits for the connection to open.
    void open() {
        // A failed ASSERT_TRUE returns from open() only, so the calling test carries on with its
        // next line.
        game->netChannel().lanuch();
        ASSERT_TRUE(pump.pumpUntil([this] { return services->gameConfig().isConnected; }, 200));
    }
    bool pumpUntilClosed() {
        // The close counts as finished once the transceiver has let go of its socket. The result
        // is returned so that the caller can assert on it.
        return pump.pumpUntil([this] { return !game->netChannel().transceiver().hasSocket(); },
                              200);
    }
    // Gives the newest box, after enough frames for it to be built, or null when none has opened.
    // Callers press its buttons or read its skin, which need the built box.
    component::UIMessageBox* builtBox() {
        if (recording->boxes.empty()) return nullptr;
        pump.pumpFrames(3);  // a box is built 30 ms after it opens
        return recording->boxes.back();
    }
};

TEST_F(SocketTransceiverTest,
       EveryCloseAfterLoginOffersTheBoxUnlessClosedByHandOrLoggedInElsewhere) {
    // The first two kinds are events sent on the client's side, the last two come from the
    // server's end.
    enum class Kind { ByHand, Fault, Server, Error };
    struct Case {
        const char* name;
        Kind kind;
        bool loggedIn;
        bool elsewhere;
        bool loginClearedOnFail;  // a NET_FAIL_CONNECT listener clears the login, as the login
                                  // screen does
        bool box;
    };
    // A box needs four things at once: a close not made by hand, a login, no login elsewhere, and
    // a login that still stands after NET_FAIL_CONNECT. "server, login cleared" starts logged in,
    // but the listener clears the flag and no box is expected, so the login has to be read after
    // the event has gone out.
    const Case cases[] = {
        {"by hand", Kind::ByHand, true, false, false, false},
        {"fault", Kind::Fault, true, false, false, true},
        {"server", Kind::Server, true, false, false, true},
        {"error", Kind::Error, true, false, false, true},
        {"fault before login", Kind::Fault, false, false, false, false},
        {"server before login", Kind::Server, false, false, false, false},
        {"error before login", Kind::Error, false, false, false, false},
        {"fault, elsewhere", Kind::Fault, true, true, false, false},
        {"server, elsewhere", Kind::Server, true, true, false, false},
        {"error, elsewhere", Kind::Error, true, true, false, false},
        {"server, login cleared", Kind::Server, true, false, true, false},
        {"error, login cleared", Kind::Error, true, false, true, false},
    };
    connect();
    // The listener holds both variables by reference for the whole loop. Each case sets clearLogin
    // before its close, and fails keeps counting across cases, hence the comparison with
    // failsBefore.
    bool clearLogin = false;
    int fails = 0;
    game->getMsgCenter().addEventListener(Value(std::string(AppEvent::NET_EVENT)),
                                          Value(std::string(AppEvent::NET_FAIL_CONNECT)),
                                          engine::Callback::lambda([&] {
                                              ++fails;
                                              if (clearLogin)
                                                  services->gameConfig().isLoginSucess = false;
                                          }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the connection made above. Each case leaves the connection closed,
        // so the following ones open a new one.
        if (!services->gameConfig().isConnected) open();
        const int failsBefore = fails;
        game::GameConfig& config = services->gameConfig();
        config.isLoginSucess = c.loggedIn;
        config.isOtherLogin = c.elsewhere;
        clearLogin = c.loginClearedOnFail;
        // Emptied after open(), so that the count of "sys " lines below covers the close alone.
        journal.clear();
        recording->boxes.clear();
        switch (c.kind) {
            case Kind::ByHand:
                send(AppEvent::NET_EVENT, AppEvent::NET_HAND_CLOSE_CONNECT, Value());
                break;
            case Kind::Fault:
                send(AppEvent::NET_EVENT, AppEvent::NET_AUTO_CLOSE_CONNECT, Value());
                break;
            // The server's side acts here, and the client learns of it only while the pump runs
            // below.
            case Kind::Server: server.close(); break;
            case Kind::Error: server.fault(); break;
        }
        ASSERT_TRUE(pumpUntilClosed());
        EXPECT_FALSE(config.isConnected);
        EXPECT_EQ(fails, failsBefore + 1) << "NET_FAIL_CONNECT once";
        // The journal also takes "box " lines, so the system messages are picked out by prefix.
        // Exactly one is allowed for each close.
        std::vector<std::string> sys;
        for (const auto& line : journal) {
            if (line.rfind("sys ", 0) == 0) sys.push_back(line);
        }
        ASSERT_EQ(sys.size(), 1u);
        // The reason after the message comes from the socket and has no fixed wording. Only the
        // prefix is compared, and the length shows that something follows it.
        if (c.kind == Kind::Error) {
            EXPECT_EQ(sys[0].rfind("sys 网络数据异常", 0), 0u) << sys[0];
            EXPECT_GT(sys[0].size(), std::string("sys 网络数据异常").size())
                << "with the socket's reason";
        } else {
            EXPECT_EQ(sys[0], "sys 网络连接关闭");
        }
        EXPECT_EQ(seen("box " + RECONNECT_TEXT), c.box ? 1u : 0u);
        if (c.box) {
            component::UIMessageBox* box = builtBox();
            ASSERT_TRUE(box && box->isBuilt());
            EXPECT_EQ(box->skin()->getRootNode()->getLocalZOrder(),
                      game::SocketTransceiver::RECONNECT_BOX_Z);
            // The box is closed before the next case empties the recorded list and goes on to
            // another connection.
            box->finalize();
        }
        // The next case calls open() before it sets its own flags, so a login elsewhere must not
        // still be set by then.
        config.isOtherLogin = false;
    }
}

TEST_F(SocketTransceiverTest, OkOnTheBoxReconnectsAfter30MsAndSendsTheGatewayOfType2) {
    connect();
    game::GameConfig& config = services->gameConfig();
    config.isLoginSucess = true;
    // Both values return in the gateway message checked at the end, where the server id "7" has
    // become the number 7.
    config.accountName = "ab";
    config.serverId = "7";
    int reconnected = 0;
    game->getMsgCenter().addEventListener(Value(std::string(AppEvent::NET_EVENT)),
                                          Value(std::string(AppEvent::NET_SUCCESS_RECONNECT)),
                                          engine::Callback::lambda([&] { ++reconnected; }));
    for (int i = 0; i < 4; ++i)
        request(1, 9999, Value::map({{"type", 1}}));  // the fourth waits in the queue
    ASSERT_TRUE(pumpUntilRequests(3));
    server.close();
    ASSERT_TRUE(pumpUntilClosed());
    component::UIMessageBox* box = builtBox();
    ASSERT_NE(box, nullptr);
    journal.clear();
    press(box, "okBtn");
    // The whole journal is compared, so the press must give these two lines, in this order, and
    // nothing else.
    EXPECT_EQ(journal, (std::vector<std::string>{"sys 网络开始重连", "loading 网络重连中"}));
    EXPECT_TRUE(game->netChannel().transceiver().isReconnect());
    pump.pumpFrames(1);  // 10 + 17 ms
    EXPECT_EQ(server.connectionCount(), 1u) << "not before 30 ms";
    ASSERT_TRUE(pump.pumpUntil([&] { return config.isConnected; }, 200));
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_EQ(seen("sys 网络重连成功"), 1u);
    EXPECT_FALSE(game->netChannel().transceiver().isReconnect());
    EXPECT_EQ(reconnected, 1);
    ASSERT_TRUE(pumpUntilRequests(4));
    pump.pumpFrames(3);
    // Three requests before the close and the gateway message after it make four. Had the queued
    // request gone out over the new connection there would be five, and the three extra frames
    // give it time to show. Connections are numbered from 0, so the gateway's connection 1 is the
    // second.
    ASSERT_EQ(server.requests().size(), 4u) << "the queued request was dropped";
    EXPECT_EQ(server.requests()[3].connection, 1u);
    EXPECT_EQ(server.received().back().second,
              Value::map({{"type", 2}, {"account", "ab"}, {"areId", 7}}));
    ASSERT_TRUE(pump.pumpUntil([&] { return seen("hidden") == 1; }, 120)) << "the overlay hides";
}

TEST_F(SocketTransceiverTest, AReconnectionThatFindsALoginElsewhereIsCalledOff) {
    connect();
    services->gameConfig().isLoginSucess = true;
    server.close();
    ASSERT_TRUE(pumpUntilClosed());
    press(builtBox(), "okBtn");
    // The flag is set after OK but before the 30 ms are over, so the waiting reconnection has to
    // look at it again when its time comes.
    services->gameConfig().isOtherLogin = true;
    pump.pumpFrames(10);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(game->netChannel().transceiver().isReconnect());
}

TEST_F(SocketTransceiverTest, CancelOnTheBoxLeavesTheApp) {
    // The exit is looked for among the static calls the host records, with Android as the
    // platform.
    host.setPlatform(engine::Platform::Android);
    connect();
    services->gameConfig().isLoginSucess = true;
    send(AppEvent::NET_EVENT, AppEvent::NET_AUTO_CLOSE_CONNECT, Value());
    ASSERT_TRUE(pumpUntilClosed());
    // Earlier native calls are dropped, so only the press on Cancel is counted.
    host.clearCalls();
    press(builtBox(), "cancelBtn");
    std::size_t exits = 0;
    for (const auto& call : host.callsOf("static")) exits += call.method == "exitApp";
    EXPECT_EQ(exits, 1u);
    pump.pumpFrames(10);
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(SocketTransceiverTest, ANewConnectDropsWhatTheEarlierConnectionStillHadUnread) {
    connect();
    services->gameConfig().isLoginSucess = true;
    // The reference is to a live count of the messages 1, 8888 that reach the client, and it must
    // still be 0 at the end.
    int& heartbeats = listen(1, 8888);
    server.push(1, 8888, Value::map({{"serverTime", 1}}));
    server.close();
    // Only the server is pumped. The shared pump would let the client read the message and the
    // close before the new connect.
    server.socketServer().pump();  // the frames lie in the client's socket, unread
    journal.clear();
    game->netChannel().lanuch();
    // isConnected alone could still be true from the earlier connection, whose close is unread.
    // The count of 2 shows that the new one has arrived.
    ASSERT_TRUE(pump.pumpUntil(
        [&] { return server.connectionCount() == 2 && services->gameConfig().isConnected; }, 200));
    pump.pumpFrames(5);
    EXPECT_EQ(heartbeats, 0);
    EXPECT_EQ(seen("sys 网络连接关闭"), 0u);
    EXPECT_TRUE(recording->boxes.empty());
    EXPECT_TRUE(services->gameConfig().isConnected);
}

TEST_F(SocketTransceiverTest,
       ARefusedAddressFailsAFrameLaterInOneLogLineAndOffersTheBoxAfterLogin) {
    struct Case {
        const char* what;
        bool noHost;
        int port;
        bool loggedIn;
    };
    // "no host" has a usable port, so the missing host alone causes the refusal. The last row
    // repeats port 0 with a login, which is what brings the box.
    const Case cases[] = {
        {"port 0", false, 0, false},
        {"above 65535", false, 65536, false},
        {"a negative port", false, -1, false},
        {"no host", true, 8080, false},
        {"port 0 after login", false, 0, true},
    };
    connect();
    // The working connection is closed before the listener is added, so this close does not reach
    // it.
    send(AppEvent::NET_EVENT, AppEvent::NET_HAND_CLOSE_CONNECT, Value());
    ASSERT_TRUE(pumpUntilClosed());
    int fails = 0;
    // As the login screen does: a failed connection is closed by hand.
    game->getMsgCenter().addEventListener(
        Value(std::string(AppEvent::NET_EVENT)), Value(std::string(AppEvent::NET_FAIL_CONNECT)),
        engine::Callback::lambda([&] {
            ++fails;
            // The listener closes from inside the failure event. A count of exactly 1 below shows
            // that this close raises no second failure.
            send(AppEvent::NET_EVENT, AppEvent::NET_HAND_CLOSE_CONNECT, Value());
        }));
    game::GameConfig& config = services->gameConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config.server = c.noHost ? "" : server.host();
        config.port = c.port;
        config.isLoginSucess = c.loggedIn;
        fails = 0;
        journal.clear();
        // Set up before the connect and dropped at the end of each pass, so every case counts its
        // own error lines.
        testsupport::LogCapture log(engine::LogLevel::Error);
        game->netChannel().lanuch();
        // The failure may come only in a later frame, after lanuch() has returned to its caller.
        EXPECT_EQ(fails, 0) << "not from inside the call";
        pump.pumpFrames(2);
        EXPECT_EQ(fails, 1) << "NET_FAIL_CONNECT once";
        EXPECT_FALSE(game->netChannel().transceiver().hasSocket());
        EXPECT_FALSE(config.isConnected);
        EXPECT_EQ(log.at(engine::LogLevel::Error).size(), 1u) << "one line, no call stack";
        EXPECT_EQ(seen("sys 网络数据异常"), 1u);
        EXPECT_EQ(seen("box " + RECONNECT_TEXT), c.loggedIn ? 1u : 0u);
    }
    // With the real address back, the same transceiver must still connect after five refusals in a
    // row.
    config.isLoginSucess = false;
    config.server = server.host();
    config.port = server.port();
    open();
}

// Runs over the in-process transport, where fault() takes the text of the error, including an
// empty one.
struct SocketTransceiverInProcessTest : NetFixture {
    SocketTransceiverInProcessTest() : NetFixture(InProcessTransport::NAME) {}
};

TEST_F(SocketTransceiverInProcessTest, AnErrorWithoutTextShowsTheBareMessage) {
    connect();
    services->gameConfig().isLoginSucess = true;
    journal.clear();
    server.fault("");
    ASSERT_TRUE(pump.pumpUntil([&] { return !services->gameConfig().isConnected; }, 20));
    // The message comes before the box, and no reason is added to it. The whole journal is
    // compared, so a further line would fail the test.
    EXPECT_EQ(journal, (std::vector<std::string>{"sys 网络数据异常", "box " + RECONNECT_TEXT}));
}

TEST_F(SocketTransceiverInProcessTest, AnErrorHidesTheLoadingOverlay) {
    connect();
    // The overlay is put up directly, without a reconnection, so it is the error that has to take
    // it down.
    game->netChannel().showLoading("网络重连中");
    journal.clear();
    server.fault("reset");
    ASSERT_TRUE(pump.pumpUntil([&] { return !services->gameConfig().isConnected; }, 20));
    // The overlay hides some time after the connection is marked closed, which is why this is a
    // second and longer wait.
    ASSERT_TRUE(pump.pumpUntil([&] { return seen("hidden") == 1; }, 200));
}

}  // namespace
}  // namespace shelltest
