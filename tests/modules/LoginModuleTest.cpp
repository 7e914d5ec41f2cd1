// The login module: reading the server list, choosing the server of the
// last login, asking again for a list that failed, the one server of the
// build settings, the login tap's road to the connection and back after a
// failure, what is stored on the tap, a phone without an account, and which
// builds let a device record type the account by hand.
#include "modules/login/LoginModule.h"

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "engine/ui/EditBox.h"
#include "game/net/NetTransport.h"
#include "modules/login/panel/LoginPanel.h"
#include "modules/login/view/LoginView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::AppEvent;
using game::LoginView;
using Reply = testsupport::LoopbackHttpServer::Reply;

// Records are separated by semicolons and their fields by commas, in the order ip, port, area,
// name, state, serverId, openTime. The two servers share area 1 but differ in state (1 and 2) and
// serverId (101 and 102), so a test can tell which one was chosen.
constexpr const char* TWO_SERVERS =
    "10.0.0.1,8080,1,S1-first,1,101,0;10.0.0.2,8081,1,S2-second,2,102,0";

// A connection that stays under way: it neither opens nor fails.
class PendingTransport : public game::NetTransport {
public:
    // The receiver of events is dropped, so no outcome is ever reported; a test posts the success
    // or failure message itself.
    void setEvents(Events) override {}
    // True means the attempt was accepted, which keeps the login under way instead of failing it
    // on the spot.
    bool connect(const std::string&) override { return true; }
    bool send(std::string) override { return false; }
    void close() override {}
    void setReading(bool) override {}
};

// Tests change host, build and setup first, then call enterLogin, and call countNet once the game
// exists. The accessors dereference what they find, so they need the login module to be open.
struct LoginModuleTest : EntryFixture {
    // Connections stay under way until the test says how they end.
    void connectionsStayUnderWay() {
        // Registers the transport under a name and selects it by that name; it has to be called
        // before enterLogin makes the game.
        setup.transports["pending"] = [](engine::Director&) {
            return std::make_unique<PendingTransport>();
        };
        setup.transport = "pending";
    }
    game::LoginModule& login() {
        return *dynamic_cast<game::LoginModule*>(state()->getModule("LoginModule"));
    }
    game::LoginPanel& panel() { return *login().getLoginView()->getLoginPanel(); }
    int connects = 0;
    int handCloses = 0;
    std::vector<std::string> stateRequests;
    // Listens on the message centre of the running game, so it needs a game and sees only what is
    // sent after the call. It notes connects, closes by hand and requested states without taking
    // part in them.
    void countNet() {
        game->getMsgCenter().addEventListener(
            std::string(AppEvent::STATE_EVENT), std::string(AppEvent::STATE_CHANGE_EVENT),
            engine::Callback::lambda([this](const Value& record) {
                stateRequests.push_back(record["stateName"].asText());
            }));
        game->getMsgCenter().addEventListener(std::string(AppEvent::NET_EVENT),
                                              std::string(AppEvent::NET_START_CONNECT),
                                              engine::Callback::lambda([this] { ++connects; }));
        game->getMsgCenter().addEventListener(std::string(AppEvent::NET_EVENT),
                                              std::string(AppEvent::NET_HAND_CLOSE_CONNECT),
                                              engine::Callback::lambda([this] { ++handCloses; }));
    }
    // Counts over everything the host has recorded, so a test interested in one step compares with
    // a count taken before it.
    int bridgeCalls(const std::string& method) {
        int n = 0;
        for (const auto& call : host.calls()) n += call.method == method;
        return n;
    }
};

TEST(LoginViewParse, RecordsNeedAllSevenFieldsAPortAndKeepTheirOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> names;  // of the records read, in order
    };
    // A bad record is dropped alone and its neighbours stay: an empty name in the second record
    // still leaves S1. Empty records from doubled or trailing semicolons are skipped. Ports run
    // from 1 to 65535, so 0 and 65536 fail, and the text must be a plain number: 80x, -80 and even
    // 0008080 are refused.
    const Case cases[] = {
        {"h1,8080,1,S1,1,7,0", {"S1"}},
        {"h1,8080,1,S1,1,7,0;;h2,8080,2,S2,3,8,1797763992;", {"S1", "S2"}},
        {"host,8080,,S1,1,7,0", {}},  // an empty area: skipped, not shifted
        {"h1,8080,1,S1,1,7", {}},     // a field short
        {"h1,8080,1,S1,1,7,0;h2,8080,1,,1,8,0", {"S1"}},
        {"h1,1,1,S1,1,7,0;h2,65535,1,S2,1,8,0", {"S1", "S2"}},
        {"h1,0,1,S1,1,7,0;h2,65536,1,S2,1,8,0;h3,abc,1,S3,1,9,0", {}},
        {"h1,80x,1,S1,1,7,0;h2,-80,1,S2,1,8,0;h3,0008080,1,S3,1,9,0", {}},
        {"", {}},
        {";;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Value list = LoginView::parseServerList(c.text);
        std::vector<std::string> names;
        for (const Value& server : list.items()) names.push_back(server["name"].asText());
        EXPECT_EQ(names, c.names);
    }
    // Area, state and serverId get the different values 2, 3 and 8, so two fields read in the
    // wrong order would show.
    const Value server = LoginView::parseServerList("h2,8081,2,S2,3,8,1797763992").at(0);
    EXPECT_EQ(server["ip"].asText(), "h2");
    EXPECT_EQ(server["port"].asText(), "8081");
    EXPECT_EQ(server["area"].asText(), "2");
    EXPECT_EQ(server["state"].asText(), "3");
    EXPECT_EQ(server["serverId"].asText(), "8");
    EXPECT_EQ(server["openTime"].asInt(), 1797763992);
}

TEST_F(LoginModuleTest, TheLastLoginsServerIsSelectedOrElseTheFirst) {
    for (const char* last : {"102", "999", ""}) {
        SCOPED_TRACE(last);
        // This first game exists only to write the stored server id; it is ended so that the game
        // made by enterLogin has to read the value back from storage. For the empty string nothing
        // is written.
        makeGame();
        if (*last) services->localDB().setValueForKey("lastLoginServer", Value(last), true);
        endGame();
        enterLogin(TWO_SERVERS);
        ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
        // Only 102 matches the second record. 999 names no server in the list, so the choice falls
        // back to the first, as it does in the round that writes nothing.
        const bool second = std::string(last) == "102";
        EXPECT_EQ(panel().getLastServerInfo()["name"].asText(), second ? "S2-second" : "S1-first");
        const game::GameConfig& config = services->gameConfig();
        EXPECT_EQ(config.server, second ? "10.0.0.2" : "10.0.0.1");
        EXPECT_EQ(config.port, second ? 8081 : 8080);
        EXPECT_EQ(config.serverId, second ? "102" : "101");
        EXPECT_EQ(config.serverState, second ? 2 : 1);
        EXPECT_EQ(config.serverName, second ? "S2-second" : "S1-first");
        EXPECT_EQ(config.serverArea, "1");
        // The label follows the server's state: 2 gives the first text, 1 the second.
        EXPECT_TRUE(onLayer("uiLayer", second ? "火爆" : "流畅"));
        endGame();
    }
}

TEST_F(LoginModuleTest, AFailedListRequestIsSentAgainAfterTwoSeconds) {
    update.setServerList("");
    // The request gets an answer, but with status 500, so this covers a refused list and not a
    // silent server.
    server.route("/qmar/", Reply{500, "down"});
    enterLogin(TWO_SERVERS);
    // Counts by the service name in the target, because the server records other requests too.
    auto listRequests = [this] {
        int n = 0;
        for (const auto& r : server.requests())
            n += r.target.find("Server.GetServerList") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(pumpUntil([&] { return listRequests() == 1; }));
    const std::string query = server.requests().back().target;
    for (const char* param : {"game_id=1", "os=android", "plat_id=-1", "channel_id=0",
                              "client_version=0.0", "service=Server.GetServerList", "test=1"}) {
        EXPECT_NE(query.find(param), std::string::npos) << param;
    }
    // These frames end before the wait is over; a retry sent straight after the failure would
    // already raise the count to 2.
    pump.pumpFrames(90);
    EXPECT_EQ(listRequests(), 1) << "not at once";
    EXPECT_TRUE(pumpUntil([&] { return listRequests() == 2; }, 60));
}

TEST_F(LoginModuleTest, TheServerOfTheBuildSettingsIsOfferedAloneWithoutAList) {
    host.setPlatform(engine::Platform::Desktop);
    // Server and port are set before enterLogin, as the choice between the build's server and the
    // list is made while the login opens.
    build.server = "127.0.0.1";
    build.port = 9000;
    enterLogin(TWO_SERVERS);
    // Gives a list request time to arrive, so that the count of 0 means none was sent. The
    // server's address then serves as its name too.
    pump.pumpFrames(10);
    EXPECT_EQ(update.serverListRequests(), 0);
    const Value chosen = panel().getLastServerInfo();
    EXPECT_EQ(chosen["name"].asText(), "127.0.0.1");
    EXPECT_EQ(services->gameConfig().server, "127.0.0.1");
    EXPECT_EQ(services->gameConfig().port, 9000);
    EXPECT_EQ(services->gameConfig().serverState, 1);
}

TEST_F(LoginModuleTest, ATapConnectsOnceStoresTheChoiceAndAFailedConnectionAllowsANewTap) {
    host.setPlatform(engine::Platform::Desktop);
    // With the connection left open-ended, the login stays under way for as long as the test
    // needs.
    connectionsStayUnderWay();
    enterLogin(TWO_SERVERS);
    ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
    countNet();
    panel().getAccountBox()->setText("tester");
    tap(panel().getChildByName("mainPanel"));
    // Checked before any time passes: the choice and the account are stored by the tap itself, so
    // they are kept even if the connection fails later.
    EXPECT_EQ(services->localDB().getValueForKey("lastLoginServer", true), "101")
        << "stored on the tap";
    EXPECT_EQ(services->localDB().getValueForKey("lastLoginAccount", true), "tester");
    EXPECT_EQ(services->gameConfig().accountName, "tester");
    EXPECT_EQ(connects, 0) << "after the shake";
    step(0.5);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(login().isLoginUnderWay());
    // Calls the handler directly, so it is the module's own under-way state that must stop the
    // second request, not the panel's handling of taps.
    login().onLoginReq(Value());  // a second tap while the login is under way
    step(0.5);
    EXPECT_EQ(connects, 1);
    // The failure closes the connection by hand and clears the under-way state; without the latter
    // the next tap would be ignored like the one above.
    send(AppEvent::NET_EVENT, AppEvent::NET_FAIL_CONNECT, Value());
    EXPECT_EQ(handCloses, 1);
    EXPECT_FALSE(login().isLoginUnderWay());
    step(0.25);
    tap(panel().getChildByName("mainPanel"));
    step(0.5);
    EXPECT_EQ(connects, 2) << "the player may tap again";
    send(AppEvent::NET_EVENT, AppEvent::NET_SUCCESS_CONNECT, Value());
    // Exactly one entry: the success asks for the scene, and the earlier failure asked for no
    // change of state.
    EXPECT_EQ(stateRequests, std::vector<std::string>{"Scene"});
}

TEST_F(LoginModuleTest, AConnectionTheTransportRefusesFailsTheLoginAndAllowsANewTap) {
    host.setPlatform(engine::Platform::Desktop);
    // Here the failure comes from the connect itself and not from a later message, so nothing is
    // posted by hand.
    setup.transport = "";  // no transport: every connect is refused
    enterLogin(TWO_SERVERS);
    ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
    countNet();
    panel().getAccountBox()->setText("tester");
    // Each round must add exactly one connect and one close, which is why both counters equal the
    // attempt number. The second round shows that the refusal left the login ready for another
    // tap.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        tap(panel().getChildByName("mainPanel"));
        ASSERT_TRUE(pumpUntil([&] { return connects == attempt; }));
        ASSERT_TRUE(pumpUntil([&] { return handCloses == attempt; }));
        EXPECT_FALSE(login().isLoginUnderWay());
        step(0.25);
    }
}

TEST_F(LoginModuleTest, ALaunchAccountIsTypedAndLogsInOnceAServerIsSelected) {
    host.setPlatform(engine::Platform::Desktop);
    build.login = "dev";
    enterLogin(TWO_SERVERS);
    // The listeners are added before the server list has led to a selection, so the automatic
    // login's connect is counted.
    countNet();
    EXPECT_EQ(panel().getAccountBox()->getText(), "dev");
    // No tap is made here: the login starts by itself once a server is selected, and it stores the
    // server and account as a tap does.
    ASSERT_TRUE(pumpUntil([this] { return login().isLoginUnderWay(); }));
    EXPECT_EQ(services->gameConfig().accountName, "dev");
    EXPECT_EQ(services->localDB().getValueForKey("lastLoginServer", true), "101");
    step(1);
    EXPECT_EQ(connects, 1);
    send(AppEvent::NET_EVENT, AppEvent::NET_FAIL_CONNECT, Value());
    // Long enough for an automatic second attempt to show; the launch account is used for one
    // login only.
    step(3);
    EXPECT_EQ(connects, 1) << "one tap only: after a failure the player taps";
}

TEST_F(LoginModuleTest, AnAndroidTapWithoutAnAccountAsksTheSdkAgainAfterASecondAndAHalf) {
    enterLogin(TWO_SERVERS);
    ASSERT_TRUE(pumpUntil([this] { return !panel().getLastServerInfo().isNull(); }));
    countNet();
    EXPECT_FALSE(panel().getChildByName("inputPanel")->isVisible()) << "no account box on a phone";
    // Taken before the tap, so calls made while the login screen opened do not matter.
    const int before = bridgeCalls("showReLogionView");
    tap(panel().getChildByName("mainPanel"));
    EXPECT_TRUE(onLayer("popLayer", "登录异常，请重新登录"));
    // The two steps bracket the delay: at 1.375 s the SDK has not been asked, and at 1.375 + 0.25
    // = 1.625 s it has, once.
    step(1.375);
    EXPECT_EQ(bridgeCalls("showReLogionView"), before);
    step(0.25);
    EXPECT_EQ(bridgeCalls("showReLogionView"), before + 1);
    step(1);
    // Without an account the tap must not lead to a connection, even after the SDK was asked.
    EXPECT_EQ(connects, 0);
    // The SDK's login gives the account; the next tap connects.
    host.inject(engine::NativeEvent::LoginSuccess,
                Value("{\"userId\": \"8812\", \"platformChanleId\": \"3\"}"));
    // The account name joins both ids with an underscore, 8812 and 3 giving 8812_3, while userId
    // keeps 8812 alone as a number.
    EXPECT_EQ(services->gameConfig().accountName, "8812_3");
    EXPECT_EQ(services->gameConfig().userId, 8812);
    tap(panel().getChildByName("mainPanel"));
    step(0.5);
    EXPECT_EQ(connects, 1);
}

TEST_F(LoginModuleTest, OnlyABuildThatAllowsItLetsTheDeviceRecordTypeTheAccount) {
    // The device record asks for the debug login in both rounds; only the build's flag differs,
    // and it alone decides the setting and whether the account box is shown.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        build.allowAutoLoginDebug = allowed;
        enterLogin(TWO_SERVERS, ", \"autoLoginDebug\": true");
        EXPECT_EQ(services->gameConfig().autoLoginDebug, allowed);
        EXPECT_EQ(panel().getChildByName("inputPanel")->isVisible(), allowed);
        endGame();
    }
}

}  // namespace
}  // namespace entrytest
