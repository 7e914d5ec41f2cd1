// The transport the `transport` setting names carries the whole handshake of
// the scene state: over the loopback WebSocket and over the in-process test
// transport alike, the test game server answers the gateway, the login with
// each kind of reply and the role data, and the client ends logged in (or
// not) having asked for the role data only after a successful login.
#include "game/net/NetTransport.h"

#include <gtest/gtest.h>

#include <tuple>

#include "InProcessTransport.h"
#include "SceneFixture.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/WebSocketTransport.h"
#include "support/FramePump.h"
#include "support/TestGameServer.h"

namespace shelltest {
namespace {

using engine::Value;

// Plays one login from connect to role data for each pairing of a transport and a login reply,
// against a server living in the same process. A Login holds the rs the server answers and what
// the client should make of it. The fixture registers the transports and names the one under test,
// the test scripts the replies before connecting, and the pump then steps frames until the server
// has seen the requests.
struct Login {
    int64_t rs;
    bool loggedIn;
    // Kept apart from loggedIn because rs -1 counts as logged in and still asks for no role data.
    bool roleData;
};

struct NetTransportTest : SceneFixture,
                          ::testing::WithParamInterface<std::tuple<const char*, Login>> {
    NetTransportTest() {
        // Lets the pump wait on the server's sockets as well.
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        game::registerGameTransports(setup.transports);
        // The in-process transport joins the game's own in the same map and is bound to this
        // server, so the name in setup is all that differs between runs.
        setup.transports[InProcessTransport::NAME] = InProcessTransport::factory(server);
        setup.transport = std::get<0>(GetParam());
    }
    std::vector<uint32_t> commands() const {
        std::vector<uint32_t> out;
        for (const auto& [message, fields] : server.received()) out.push_back(message.cmdId);
        return out;
    }

    // The pump comes after the server because its wait set reaches into it; members go in reverse
    // order, so the pump is gone first.
    testsupport::TestGameServer server{stage.director};
    testsupport::FramePump pump{[this](double dt) { stage.director.stepFrame(dt); }};
};

TEST_P(NetTransportTest, TheHandshakeRunsOverTheNamedTransport) {
    const Login& login = std::get<1>(GetParam());
    server.answer(1, 9999, Value::map({{"rs", 0}}));
    server.answer(1, 10000, Value::map({{"rs", login.rs}}));
    server.answer(2, 20000, roleData(20));
    start();
    config().accountName = "player_1";
    // Set as text, yet the gateway request below must carry it as the integer 120.
    config().serverId = "120";
    config().server = server.host();
    config().port = server.port();
    send(game::AppEvent::NET_EVENT, game::AppEvent::NET_START_CONNECT, Value());
    ASSERT_TRUE(pump.pumpUntil([&] { return config().isConnected; }, 200));
    enterScene();
    ASSERT_TRUE(pump.pumpUntil([&] { return server.received().size() >= 2; }, 200));
    // Two received requests prove only that the login was sent. The extra frames let its reply
    // arrive and give a role data request, wanted or not, time to reach the server.
    pump.pumpFrames(30);

    const auto received = server.received();
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].first.cmdId, 9999u);
    EXPECT_EQ(received[0].second,
              Value::map({{"type", 1}, {"account", "player_1"}, {"areId", 120}}));
    EXPECT_EQ(received[1].first.cmdId, 10000u);
    EXPECT_EQ(received[1].second["account"], Value("player_1"));
    const std::vector<uint32_t> sent = commands();
    // An exact count, so a repeated request fails as well as a missing or unwanted one.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 20000u), login.roleData ? 1 : 0);
    EXPECT_EQ(config().isLoginSucess, login.loggedIn);
    if (login.roleData) {
        EXPECT_EQ(rolePtr->actorInfo["name"], Value("赵云")) << "the role data arrived";
    }
    for (const auto& request : server.requests()) EXPECT_TRUE(request.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Transports, NetTransportTest,
    ::testing::Combine(::testing::Values(game::WebSocketTransport::NAME, InProcessTransport::NAME),
                       ::testing::Values(Login{0, true, true}, Login{5, true, true},
                                         Login{-1, true, false}, Login{3, false, false})),
    [](const ::testing::TestParamInfo<NetTransportTest::ParamType>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so -1 becomes
        // "_rsMinus1".
        const int64_t rs = std::get<1>(info.param).rs;
        return std::string(std::get<0>(info.param)) + "_rs" + (rs < 0 ? "Minus" : "") +
               std::to_string(rs < 0 ? -rs : rs);
    });

}  // namespace
}  // namespace shelltest
