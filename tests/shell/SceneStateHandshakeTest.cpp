// The scene state's handshake through the real channel against the test game
// server, once over a loopback WebSocket and once over the in-process test
// transport, chosen by the transport setting: the gateway, the login, the
// role data and the first-login reports up to the city (with stand-ins and
// with the game's own proxies), a reconnection after the server closed that
// logs in again with the loaded role, a silent server closed as a fault, and
// the closes that offer no reconnection (after a login elsewhere, at an
// account switch).
#include <gtest/gtest.h>

#include "InProcessTransport.h"
#include "engine/ui/Text.h"
#include "SceneFixture.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/WebSocketTransport.h"
#include "game/proxy/GameProxyRegistry.h"
#include "support/FramePump.h"
#include "support/TestGameServer.h"

namespace shelltest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

class SceneStateHandshakeTest : public SceneFixture,
                                public testing::WithParamInterface<std::string> {
protected:
    SceneStateHandshakeTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::registerGameTransports(setup.transports);
        setup.transports[InProcessTransport::NAME] = InProcessTransport::factory(server);
        setup.transport = GetParam();
        server.answer(1, 9999, Value::map({{"rs", 0}}));
        server.answer(1, 10000, Value::map({{"rs", 0}}));
        server.answer(1, 10002, Value::map({{"rs", 0}}));
        server.answer(2, 20000, roleData(20));
    }
    // The transport belongs to the game: it goes before the server it talks to.
    ~SceneStateHandshakeTest() override {
        if (game) game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
    }

    // Connected as the login screen leaves it, then in the Scene state.
    void connectAndEnter() {
        start();
        config().accountName = "player_1";
        config().serverId = "120";
        config().server = server.host();
        config().port = server.port();
        send(game::AppEvent::NET_EVENT, game::AppEvent::NET_START_CONNECT, Value());
        ASSERT_TRUE(ioUntil([this] { return config().isConnected; }));
        enterScene();
    }
    // Frames that move no time, until the predicate holds: the exchange with
    // the server finishes before any timer of the state runs.
    bool ioUntil(const std::function<bool()>& predicate) {
        frameSeconds = 0;
        const bool held = pump.pumpUntil(predicate, 400);
        frameSeconds = FRAME_SECONDS;
        return held;
    }
    bool runUntil(const std::function<bool()>& predicate, int frames) {
        return pump.pumpUntil(predicate, frames);
    }
    // "<module> <command> <record>" of every request the server read, from the `from`th on.
    Strings received(std::size_t from = 0) const {
        Strings out;
        const auto all = server.received();
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& [message, record] = all[i];
            out.push_back(std::to_string(message.moduleId) + " " + std::to_string(message.cmdId) +
                          " " + (message.cmdId == 10000 ? loginFields(record) : record.toJson()));
        }
        return out;
    }
    // The login's account fields: the rest of its device record is the device's.
    static std::string loginFields(const Value& record) {
        return Value::map({{"account", record["account"]}, {"areId", record["areId"]}}).toJson();
    }
    std::size_t entries() const { return notedWith("scene enter").size(); }
    // The login screen is back and its floating message says the connection went.
    bool backAtLoginSayingSo() {
        auto* login = dynamic_cast<game::GameBaseState*>(game->getState("Login"));
        return login && game->getCurBaseState() == login &&
               hasText(login->getLayer("popLayer"), LOST_TEXT);
    }
    static bool hasText(engine::Node* node, const std::string& text) {
        if (!node) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node); label && label->getString() == text)
            return true;
        for (const auto& child : node->getChildren())
            if (hasText(child.get(), text)) return true;
        return false;
    }
    // After a close before the role data: back at the login screen within a few frames,
    // with nothing of the handshake kept and no reconnect box.
    void expectBackAtLogin() {
        ASSERT_TRUE(runUntil([this] { return backAtLoginSayingSo(); }, 10));
        EXPECT_FALSE(config().isLoginSucess);
        EXPECT_FALSE(rolePtr->isInitInfo());
        EXPECT_EQ(boxText(), "") << "no reconnect box";
        EXPECT_EQ(notedWith("scene enter").size(), 0u);
    }
    static constexpr const char* LOST_TEXT = "提示：主公，您当前网络不稳定，已断开，请重新连接。";

    testsupport::TestGameServer server{stage.director};
    // Frames long enough that the loading passes in a few dozen of them.
    static constexpr double FRAME_SECONDS = 0.05;
    double frameSeconds = FRAME_SECONDS;
    testsupport::FramePump pump{[this](double) { stage.director.stepFrame(frameSeconds); }};
};

const Strings HANDSHAKE = {
    R"(1 9999 {"type":1,"account":"player_1","areId":120})",
    R"(1 10000 {"account":"player_1","areId":120})",
    "2 20000 {}",
    R"(1 10002 {"eventId":101})",
};

TEST_P(SceneStateHandshakeTest, TheFirstEntryReportsEveryStepAndEntersTheCity) {
    connectAndEnter();
    ASSERT_TRUE(ioUntil(
        [this] { return server.received().size() >= HANDSHAKE.size() && rolePtr->isInitInfo(); }));
    EXPECT_EQ(received(), HANDSHAKE);
    EXPECT_TRUE(config().isLoginSucess);
    EXPECT_EQ(config().actorName, "赵云") << "the role data arrived through the channel";

    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    EXPECT_EQ(received(HANDSHAKE.size()),
              (Strings{R"(1 10002 {"eventId":102})", R"(1 10002 {"eventId":103})",
                       R"(1 10002 {"eventId":104})", R"(1 10002 {"eventId":105})"}));
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_P(SceneStateHandshakeTest, TheGamesOwnProxiesTakeInTheRoleDataAndTheCityIsEntered) {
    game::registerGameProxies(setup.proxies);
    connectAndEnter();
    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    EXPECT_EQ(config().actorName, "赵云");
    EXPECT_EQ(config().level, 20);
    stepMs(40);
    EXPECT_EQ(notedWith("close LoaderModule").size(), 1u) << "30 ms after the entry";
}

TEST_P(SceneStateHandshakeTest, AfterTheServerClosesTheReconnectionLogsInAgainWithTheLoadedRole) {
    connectAndEnter();
    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    const std::size_t before = server.received().size();
    noted.clear();

    server.close();
    ASSERT_TRUE(ioUntil([this] { return !config().isConnected; }));
    engine::Node* box = nullptr;
    EXPECT_EQ(boxText(&box), "提示：主公，您当前网络不稳定，已断开，请重新连接。");
    ASSERT_NE(box, nullptr);
    tap(box, "okBtn");
    ASSERT_TRUE(runUntil(
        [this, before] { return server.received().size() >= before + 3 && entries() == 1; }, 100));
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_EQ(received(before),
              (Strings{R"(1 9999 {"type":2,"account":"player_1","areId":120})",
                       R"(1 10000 {"account":"player_1","areId":120})", "2 20000 {}"}))
        << "no first-login report: the mark is stored";
    EXPECT_FALSE(scenePtr->isReLogin());
    EXPECT_EQ(notedWith("open MainSceneModule").size(), 1u) << "the city opens again";
    EXPECT_TRUE(notedWith("open LoaderModule").empty()) << "no new loading";
}

TEST_P(SceneStateHandshakeTest, ASilentServerIsClosedAsAFaultAndAReconnectionOffered) {
    connectAndEnter();
    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    const double enteredCity = stage.director.getClock().monotonic();
    server.setSilent(true);
    frameSeconds = 1.0;
    ASSERT_TRUE(runUntil([this] { return !config().isConnected; }, 300));
    const double closedAfter = stage.director.getClock().monotonic() - enteredCity;
    EXPECT_GT(closedAfter, 120.0);
    EXPECT_LE(closedAfter, 123.0) << "the first check with more than 120 s of silence";
    EXPECT_EQ(notedWith("auto close").size(), 1u);
    EXPECT_EQ(boxText(), "提示：主公，您当前网络不稳定，已断开，请重新连接。");
}

TEST_P(SceneStateHandshakeTest, WithheldRoleDataLeadsBackToTheLoginScreenWithTheCloseText) {
    server.answer(2, 20000, [](const auto&, const auto&) {
        return std::vector<testsupport::TestGameServer::Message>{};
    });
    connectAndEnter();
    ASSERT_TRUE(ioUntil([this] { return config().isLoginSucess; }));
    frameSeconds = 0.25;
    // Sent again every 3 s, three times, then closed as a fault.
    ASSERT_TRUE(runUntil([this] { return !config().isConnected; }, 100));
    expectBackAtLogin();
}

TEST_P(SceneStateHandshakeTest, AFloodBeforeTheGatewayReplyLeadsBackToTheLoginScreenWithTheCloseText) {
    if (GetParam() != game::WebSocketTransport::NAME) GTEST_SKIP() << "floods run over a socket";
    const std::string flood = testsupport::TestGameServer::frame(
        std::vector(10, server.message(1, 10002, Value::map({{"rs", 0}}))));
    server.answer(1, 9999, [this, flood](const auto&, const auto&) {
        server.flood(flood);
        return std::vector<testsupport::TestGameServer::Message>{};
    });
    connectAndEnter();
    frameSeconds = 0.25;
    ASSERT_TRUE(runUntil([this] { return !config().isConnected; }, 200));
    server.flood("");
    expectBackAtLogin();
}

TEST_P(SceneStateHandshakeTest, AfterALoginElsewhereALostConnectionOffersNoReconnection) {
    connectAndEnter();
    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    server.push(1, 9998, Value::map({{"rs", 1}, {"reason", ""}}));
    ASSERT_TRUE(ioUntil([this] { return config().isOtherLogin; }));
    engine::Node* box = nullptr;
    EXPECT_EQ(boxText(&box), "你的账号在异地登陆，请重新登陆！");
    server.close();
    ASSERT_TRUE(ioUntil([this] { return !config().isConnected; }));
    engine::Node* top = nullptr;
    EXPECT_EQ(boxText(&top), "你的账号在异地登陆，请重新登陆！") << "no reconnect box over it";
    EXPECT_EQ(top, box);
    tap(box, "okBtn");
    stepMs(40);
    EXPECT_EQ(game->getCurBaseState(), game->getState("Login"));
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_P(SceneStateHandshakeTest, AnAccountSwitchClosesTheOldConnectionWithoutOfferingAReconnection) {
    connectAndEnter();
    ASSERT_TRUE(runUntil([this] { return entries() == 1; }, 100));
    host.inject(engine::NativeEvent::LoginSuccess,
                Value(R"({"userId": 7788, "platformChanleId": 3})"));
    ASSERT_TRUE(runUntil([this] { return !config().isConnected; }, 40));
    EXPECT_EQ(game->getCurBaseState(), game->getState("Login"));
    EXPECT_FALSE(rolePtr->isInitInfo()) << "the old account's data is gone";
    stepMs(100);
    EXPECT_EQ(boxText(), "") << "closed by hand: no reconnect box";
    EXPECT_EQ(server.connectionCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Transports, SceneStateHandshakeTest,
                         testing::Values(game::WebSocketTransport::NAME, InProcessTransport::NAME),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "websocket" ? std::string("WebSocket")
                                                              : std::string("InProcess");
                         });

}  // namespace
}  // namespace shelltest
