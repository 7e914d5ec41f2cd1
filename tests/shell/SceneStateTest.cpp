// The scene state's handshake (gateway, login, role data), the heartbeat
// watchdog, the re-login after a reconnection, the login elsewhere, the
// purchase notice and the logouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneFixture.h"
#include "game/GameLayer.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/RedPointAccess.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

using engine::Value;
using Strings = std::vector<std::string>;

// Derives from both bases so that one object can be registered as a proxy and still answer as
// RedPointAccess. It only counts the toolbar recounts; the team check does nothing.
class StandInRedPointProxy : public framework::BasicProxy, public game::RedPointAccess {
public:
    StandInRedPointProxy() : BasicProxy("StandInRedPointProxy") { proxyName = "RedPoint"; }
    void setToolbarRedPonintInfo() override { ++recounts; }
    void checkTeamRedPoint() override {}
    int recounts = 0;
};

// Registers its proxy factories in the constructor, before a test enters the scene. Tests that
// must set the config before the entry call start() first; the others go straight to enterScene().
struct SceneStateTest : SceneFixture {
    SceneStateTest() {
        addProxy("Building");
        // The returned RefPtr carries the ownership and redPoints is a plain pointer beside it,
        // null until the factory has run. A test may read it only after the scene is entered.
        setup.proxies["RedPoint"] = [this] {
            auto proxy = engine::make<StandInRedPointProxy>();
            redPoints = proxy.get();
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
    }

    // Entered, logged in with the reply `rs`, and (for a success) given the role data.
    void login(int64_t rs, int64_t legionId = 0) {
        enterScene();
        // The connected flag is set by hand because the silence check watches nothing while it is
        // false, as ADisconnectedClientWatchesNoSilence shows.
        config().isConnected = true;
        deliver(1, 9999, Value::map({{"rs", 0}}));
        deliver(1, 10000, Value::map({{"rs", rs}}));
        // Only 0 and 5 count as successes that ask for the role data. With rs -1 or 3 the
        // handshake ends at the login reply.
        if (rs == 0 || rs == 5) deliver(2, 20000, roleData(20, legionId));
    }
    // Logged in and in the city, its silence check running.
    void inCity(int64_t legionId = 0) {
        noted.clear();
        login(0, legionId);
        stepTo(2100);
        // A failed ASSERT in a helper leaves only the helper, so the calling test runs on with the
        // failure recorded. The journal was cleared at the top, so the count covers this entry
        // alone, and the login's own requests stay in `noted` for the caller.
        ASSERT_EQ(notedWith("scene enter").size(), 1u);
    }
    // The login state after a logout, as the state's own logout leaves it.
    void leaveToLogin() {
        game->gameLogout();
        send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT,
             Value::map({{"stateName", "Login"}}));
    }
    // The overlay the silence check shows, the only one shown with a type.
    bool silenceOverlayShown() const {
        // The gateway's overlay is visible too but has no type, so visibility alone would not tell
        // a reconnection from a silence.
        return overlayShown() && scenePtr->getLoadingType() == Value(1);
    }
    bool overlayShown() const {
        component::UILoading* loading = scenePtr->getLoading();
        return loading && loading->skin().isVisible();
    }
    // Needs an existing overlay, since getLoading() is dereferenced unchecked, so look at
    // overlayShown() first. A label that is missing or is no Text gives the empty string, because
    // the cast then yields null.
    std::string overlayText() const {
        auto* content = dynamic_cast<engine::Text*>(
            findByName(scenePtr->getLoading()->skin().getRootNode(), "contentTxt"));
        return content ? content->getString() : "";
    }
    // Finds the name by comparing the current state's pointer with the three states the tests can
    // meet; a state outside this list gives the empty string.
    std::string stateName() const {
        for (const char* name : {"Login", "Scene", "UpdateState"}) {
            if (game->getCurBaseState() == game->getState(name)) return name;
        }
        return "";
    }

    StandInRedPointProxy* redPoints = nullptr;
};

TEST_F(SceneStateTest, EntryOpensTheLoaderPlaysTheCityMusicAndReportsTheAccount) {
    start();
    // Account and version must be set before the entry, which writes both into the log lines
    // checked below.
    config().accountName = "player_1";
    config().version = "1.2.3";
    enterScene();
    EXPECT_EQ(notedWith("open").front(), "0 open LoaderModule preload");
    EXPECT_EQ(notedWith("progress").front(), "0 progress 30.00 over 1");
    EXPECT_EQ(game->audioManager().musicName(), "BGM_city");
    const std::string log = logFileText();
    EXPECT_NE(log.find("ERROR ====no--error-我被改变了!--当前版本:1.2.3---"), std::string::npos);
    EXPECT_NE(log.find("ERROR ====no--error---账号player_1进入场景---"), std::string::npos);
    EXPECT_FALSE(config().isOtherLogin);
}

TEST_F(SceneStateTest, EveryGatewayReplyShowsTheOverlayAndLogsInWithTheDeviceRecord) {
    start();
    config().accountName = "player_1";
    config().serverId = "120";
    enterScene();
    stepTo(50);
    // Zeroed so that the equality below can only come from the gateway reply having marked the
    // heartbeat. The reply carries rs 3 to show that a code other than 0 still leads to the login.
    config().lastHeartbeatTime = 0;
    deliver(1, 9999, Value::map({{"rs", 3}}));
    EXPECT_EQ(config().lastHeartbeatTime, services->clock().wallSeconds());
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(overlayText(), "网络重连中");
    const Strings logins = notedWith("send 10000");
    ASSERT_EQ(logins.size(), 1u) << "whatever the gateway's rs";
    EXPECT_NE(logins[0].find("\"account\":\"player_1\""), std::string::npos);
    // The config holds the server id as the text "120", while the request carries it as a bare
    // number, hence no quotes around 120 in the expected JSON.
    EXPECT_NE(logins[0].find("\"areId\":120"), std::string::npos);
    EXPECT_NE(logins[0].find("\"imei\""), std::string::npos);
    EXPECT_NE(logins[0].find("\"game_version\""), std::string::npos);
}

TEST_F(SceneStateTest, LoginRepliesSetTheFlagsAndOnlySuccessesAskForTheRoleData) {
    struct Case {
        int64_t rs;
        bool newPlayer;
        bool loggedIn;
        bool roleData;
        std::string box;  // "" for none
    };
    // The login flag and the role data request do not go together: rs -1 sets the logged-in flag,
    // yet asks for nothing and shows a box. Only rs 5 makes a new player.
    const Case cases[] = {
        {0, false, true, true, ""},
        {5, true, true, true, ""},
        {-1, false, true, false, "没有该角色"},
        {3, false, false, false, "登录异常，请重新登录"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rs " + std::to_string(c.rs));
        noted.clear();
        enterScene();
        // Both flags are reset in each round, as the rows share one config. Without this the
        // new-player flag set by rs 5 could still stand when the rs -1 row expects false.
        config().isNewPlayer = false;
        config().isLoginSucess = false;
        deliver(1, 10000, Value::map({{"rs", c.rs}}));
        if (c.roleData) deliver(2, 20000, roleData(20));
        EXPECT_EQ(config().isNewPlayer, c.newPlayer);
        EXPECT_EQ(config().isLoginSucess, c.loggedIn);
        EXPECT_EQ(notedWith("send 20000").size(), c.roleData ? 1u : 0u);
        EXPECT_EQ(notedWith("send 10002 {\"eventId\":101}").size(), c.roleData ? 1u : 0u)
            << "the mark is unset";
        engine::Node* box = nullptr;
        EXPECT_EQ(boxText(&box), c.box);
        if (!c.box.empty()) {
            EXPECT_NE(logFileText().find("ERROR ===重登登录失败！！！====="), std::string::npos);
            tap(box, "okBtn");
            // The logout comes about 30 ms after the tap, so 40 ms is enough to see the Login
            // state.
            stepMs(40);
            EXPECT_EQ(stateName(), "Login") << "the box's button logs out";
            EXPECT_EQ(notedWith("hand close").size(), 1u);
        }
        leaveToLogin();
    }
}

TEST_F(SceneStateTest, ALoginThatFindsTheRoleEndsTheNewPlayer) {
    // A new player's role is made in this run; the next login (a reconnect)
    // finds it, and the HUD the flag hides comes back.
    enterScene();
    deliver(1, 10000, Value::map({{"rs", 5}}));
    deliver(2, 20000, roleData(20));
    ASSERT_TRUE(config().isNewPlayer);
    // No role data follows this second reply, so the flag must fall on the login reply itself.
    deliver(1, 10000, Value::map({{"rs", 0}}));
    EXPECT_FALSE(config().isNewPlayer);
    leaveToLogin();
}

// The state's layers draw in the order of their names; the index of the one holding the node.
std::ptrdiff_t layerIndex(game::GameBaseState& state, engine::Node* node) {
    const auto& names = game::GameLayer::LAYER_NAMES;
    // Climbs from the node itself through its parents until one of them is a layer. A larger index
    // is drawn later and so lies on top; a node outside the layers gives -1, below them all.
    for (; node; node = node->getParent()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (state.getLayer(std::string(names[i])) == node)
                return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

TEST_F(SceneStateTest, ALoginReplyWithoutACodeIsASuccess) {
    enterScene();
    config().isLoginSucess = false;
    // The map has no rs at all, and must act like the rs 0 row above: flag set, role data
    // requested, no box.
    deliver(1, 10000, Value::map());
    EXPECT_TRUE(config().isLoginSucess);
    EXPECT_EQ(notedWith("send 20000").size(), 1u);
    EXPECT_EQ(boxText(), "");
}

TEST_F(SceneStateTest, AFailedLoginsBoxShowsAboveTheLoader) {
    // The factory has to be in place before enterScene(), because the entry opens the loader.
    // Putting the loader in the pop layer means the box passes only from a layer with a strictly
    // higher index.
    addModule("LoaderModule", [](framework::BasicModule& loader) {
        loader.uiLayerName = std::string(game::ModuleLayer::UI_POP_LAYER);
    });
    enterScene();
    deliver(1, 10000, Value::map({{"rs", 3}}));
    engine::Node* box = nullptr;
    ASSERT_EQ(boxText(&box), "登录异常，请重新登录");
    framework::BasicModule* loader = scenePtr->getModule("LoaderModule");
    ASSERT_TRUE(loader && loader->getRootNode() && loader->getRootNode()->isVisible());
    EXPECT_GT(layerIndex(*scenePtr, box), layerIndex(*scenePtr, loader->getRootNode()));
}

TEST_F(SceneStateTest, TheLoginEventReadsTheMarkOfTheActorTheRoleDataNames) {
    start();
    config().serverId = "120";
    config().accountName = "player_1";
    const std::string actor = roleData(20)["actorInfo"]["playerId"].asText();
    // The length is given because the id is eight raw bytes with zeros in it; built from the
    // literal alone, the string would end after its first byte.
    const std::string otherActor("\x02\0\0\0\0\0\0\0", 8);
    struct Case {
        const char* what;
        std::string markedActor;    // whose mark the store holds
        std::string actorAtLaunch;  // what the config names when the reply comes
        std::size_t events;
    };
    // The first two rows fail if the mark is read too early. In the second, the config still names
    // otherActor, whose mark is set, so a check at the login reply would send nothing; the role
    // data then names the unmarked actor and one event goes out. In the first, the launch id has
    // no mark, but the actor named later has one, so none is sent.
    const Case cases[] = {
        {"a returning player's launch", actor, "00000000", 0},
        {"after a switch from a marked actor", otherActor, otherActor, 1},
        {"a first launch", "", "00000000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark is stored under the actor the config names at the time, so actorid is set
        // before each write. Both actors are written in every round to keep a previous row's mark
        // from carrying over.
        for (const std::string& id : {actor, otherActor}) {
            config().actorid = id;
            services->localDB().setValueForKey("firstLogin", id == c.markedActor ? "true" : "");
        }
        // Must follow the loop above, which leaves actorid at otherActor.
        config().actorid = c.actorAtLaunch;
        noted.clear();
        enterScene();
        deliver(1, 10000, Value::map({{"rs", 0}}));
        EXPECT_TRUE(notedWith("send 10002").empty()) << "the actor is not known yet";
        deliver(2, 20000, roleData(20));
        EXPECT_EQ(notedWith("send 10002 {\"eventId\":101}").size(), c.events);
        leaveToLogin();
    }
}

TEST_F(SceneStateTest, TheRoleDataRecordsTheActorAndAskForTheLegionOnlyForAMember) {
    for (int64_t legion : {0, 4}) {
        SCOPED_TRACE(legion ? "in a legion" : "without a legion");
        noted.clear();
        login(0, legion);
        const Strings legionRequests = {"send 220200 {}", "send 220205 {}", "send 220012 {}",
                                        "send 270000 {}"};
        Strings sent;
        for (const Noted& n : noted) {
            // The prefixes catch any request numbered 22… or 27…, so without a legion the list
            // must be empty, and with one an extra request or a changed order fails as well.
            if (n.what.rfind("send 22", 0) == 0 || n.what.rfind("send 27", 0) == 0)
                sent.push_back(n.what);
        }
        EXPECT_EQ(sent, legion ? legionRequests : Strings{});
        EXPECT_EQ(config().actorName, "赵云");
        EXPECT_EQ(config().actorid, std::string("\x01\0\0\0\0\0\0\0", 8));
        EXPECT_EQ(config().level, 20);
        EXPECT_NE(logFileText().find("INFO =======areaId:7==============="), std::string::npos);
        leaveToLogin();
    }
}

TEST_F(SceneStateTest, HeartbeatPushesEvery30SecondsKeepTheOverlayAway) {
    inCity();
    // Twelve pushes 30 s apart cover 360 s, well past the 205 s at which a single push would let
    // the overlay appear. It stays away only if each push restarts the count.
    for (int i = 0; i < 12; ++i) {
        deliver(1, 8888, Value::map({{"serverTime", 1797764000 + 30 * i}}));
        ASSERT_EQ(config().serverTime, 1797764000 + 30 * i);
        step(30);
        ASSERT_FALSE(silenceOverlayShown()) << "push " << i;
    }
    EXPECT_TRUE(notedWith("auto close").empty());
}

TEST_F(SceneStateTest, AHeartbeatWithoutTheServerTimeMarksTheHeartbeatAndKeepsTheClock) {
    inCity();
    deliver(1, 8888, Value::map({{"serverTime", 1797764000}}));
    step(30);
    config().lastHeartbeatTime = 0;
    // Read right before the push with no frame in between, so the clock cannot move by itself and
    // the equality below is exact.
    const double clock = config().serverTime;
    ASSERT_GE(clock, 1797764000);
    deliver(1, 8888, Value::map());
    EXPECT_EQ(config().serverTime, clock);
    EXPECT_EQ(config().lastHeartbeatTime, services->clock().wallSeconds());
}

TEST_F(SceneStateTest, OneLastPushShowsTheOverlayAfter205SecondsAndClosesAfter221) {
    inCity();
    const int64_t pushedAt = services->clock().wallSeconds();
    deliver(1, 8888, Value::map({{"serverTime", 1797764000}}));
    // Runs to a time counted from the push, not from the last stop, so the extra 0.25 s steps do
    // not add up: runUntil(220) ends at 220 s whatever was stepped before. Those two extra frames
    // let the check run once the whole second is reached.
    auto runUntil = [&](int64_t seconds) {
        while (services->clock().wallSeconds() < pushedAt + seconds)
            stage.director.stepFrame(0.125);
    };
    runUntil(204);
    EXPECT_FALSE(silenceOverlayShown());
    runUntil(205);
    step(0.25);
    ASSERT_TRUE(silenceOverlayShown()) << "from 205 s after the push";
    EXPECT_EQ(overlayText(), "努力获取网络数据");
    runUntil(220);
    step(0.25);
    EXPECT_TRUE(notedWith("auto close").empty());
    runUntil(221);
    step(0.25);
    EXPECT_EQ(notedWith("auto close").size(), 1u)
        << "the first check with more than 120 s of silence";

    noted.clear();
    deliver(1, 8888, Value::map({{"serverTime", 1797764300}}));
    step(1.5);
    EXPECT_FALSE(silenceOverlayShown()) << "the next push hides the silence overlay";
}

TEST_F(SceneStateTest, ADisconnectedClientWatchesNoSilence) {
    inCity();
    config().isConnected = false;
    // Longer than the 221 s after which a connected client has had both the overlay and the close.
    step(300);
    EXPECT_FALSE(silenceOverlayShown());
    EXPECT_TRUE(notedWith("auto close").empty());
}

TEST_F(SceneStateTest, ALoginElsewhereOffersOnlyTheLogout) {
    inCity();
    deliver(1, 9998, Value::map({{"rs", 1}, {"reason", ""}}));
    EXPECT_TRUE(config().isOtherLogin) << "no reconnection from now on";
    for (const char* button : {"okBtn", "cancelBtn"}) {
        SCOPED_TRACE(button);
        // The first button's tap ended in the Login state, so the second round has to enter the
        // city again.
        if (stateName() != "Scene") inCity();
        deliver(1, 9998, Value::map({{"rs", 1}, {"reason", ""}}));
        engine::Node* box = nullptr;
        EXPECT_EQ(boxText(&box), "你的账号在异地登陆，请重新登陆！");
        config().accountName = "player_1";
        host.clearCalls();
        tap(box, button);
        // The two 20 ms steps lie on either side of the 30 ms delay: still in the scene at 20 ms,
        // logged out at 40 ms.
        stepMs(20);
        EXPECT_EQ(stateName(), "Scene");
        stepMs(20);
        EXPECT_EQ(stateName(), "Login") << "30 ms after the tap";
        EXPECT_EQ(config().accountName, "");
        EXPECT_EQ(rolePtr->resets % 2, 1) << "every proxy dropped its data";
        rolePtr->resets = 0;
    }
}

TEST_F(SceneStateTest, AReLoginKeepsTheScreensWhileAGuideRunsAndResetsThemOtherwise) {
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "with a guide" : "without");
        noted.clear();
        inCity(4);
        scenePtr->guide = guide;
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             Value::map({{"moduleName", "MailModule"}}));
        // Cleared after the module is opened, so that the counts below belong to the re-login
        // alone.
        noted.clear();
        // A second gateway reply inside the running scene starts the re-login, and the role data
        // ends it. The flag is checked at both points.
        deliver(1, 9999, Value::map({{"rs", 0}}));
        EXPECT_TRUE(overlayShown());
        EXPECT_TRUE(scenePtr->isReLogin());
        deliver(1, 10000, Value::map({{"rs", 0}}));
        deliver(2, 20000, roleData(20, 4));
        EXPECT_FALSE(scenePtr->isReLogin());
        step(1.5);
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(notedWith("scene enter").size(), 1u);
        EXPECT_EQ(notedWith("send 220200").size(), 1u) << "the legion start requests go out again";
        EXPECT_EQ(notedWith("open MainSceneModule").size(), guide ? 0u : 1u);
        EXPECT_TRUE(notedWith("open LoaderModule").empty()) << "no new loading";
        leaveToLogin();
    }
}

TEST_F(SceneStateTest, AReconnectionRecountsTheToolbarsRedDots) {
    enterScene();
    send(game::AppEvent::NET_EVENT, game::AppEvent::NET_SUCCESS_RECONNECT, Value::map());
    // Exactly one also shows that entering the scene did not recount by itself.
    EXPECT_EQ(redPoints->recounts, 1);
}

TEST_F(SceneStateTest, APurchaseNoticeNamesTheProductInABoxWithOneButton) {
    const std::string tables = temp.path().string() + "/tables";
    std::filesystem::create_directories(tables + "/excelConfig");
    // The stream is a temporary that closes at the end of the statement, so the table is fully
    // written before the game reads it. It has columns but no rows, which forces the fallback:
    // amount 6 times ten gives the 60 in the box.
    std::ofstream(tables + "/excelConfig/ChargeGoodsConfig.json")
        << R"({"columns": ["ID", "code", "giftGold", "limit", "name", "platform", "saleStatus", "type", "unit"], "rows": []})";
    // The temporary tables come first so that this empty one is found ahead of a table of the same
    // name in the resource folders.
    files.setSearchPaths(
        {tables, testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    enterScene();
    deliver(3, 30102, Value::map({{"amount", 6}}));
    engine::Node* box = nullptr;
    EXPECT_EQ(boxText(&box), "成功购买60元宝") << "no product row: ten gold to the unit";
    auto* cancel = dynamic_cast<engine::Widget*>(findByName(box, "cancelBtn"));
    EXPECT_TRUE(!cancel || !cancel->isVisible()) << "a single OK";
}

TEST_F(SceneStateTest, TheSdksLogoutLogsOutAndItsLoginOfAnotherAccountDropsTheOldOne) {
    inCity();
    config().accountName = "player_1";
    // Forgets the calls made so far, so the loop over host.calls() judges the account switch
    // alone.
    host.clearCalls();
    host.inject(engine::NativeEvent::LoginSuccess,
                Value(R"({"userId": 7788, "platformChanleId": 3})"));
    stepMs(40);
    EXPECT_EQ(stateName(), "Login");
    EXPECT_EQ(config().userId, 7788);
    // The scene account joins the two ids from the event's JSON text: 7788 and 3 give "7788_3".
    EXPECT_EQ(config().sceneAccountName, "7788_3");
    EXPECT_EQ(notedWith("hand close").size(), 1u) << "the old account's connection closes";
    EXPECT_EQ(rolePtr->resets, 1) << "and its data goes";
    EXPECT_FALSE(rolePtr->isInitInfo());
    EXPECT_EQ(config().accountName, "player_1") << "no full logout";
    for (const auto& call : host.calls())
        EXPECT_EQ(call.method.find("ogout"), std::string::npos) << call.method;

    noted.clear();
    inCity();
    host.inject(engine::NativeEvent::Logout);
    stepMs(40);
    EXPECT_EQ(stateName(), "Login");
    EXPECT_EQ(config().accountName, "");
    EXPECT_EQ(notedWith("hand close").size(), 1u);
    // Injected when the state is already Login. The count staying at 1 shows that the second event
    // no longer reaches a logout.
    host.inject(engine::NativeEvent::Logout);
    stepMs(40);
    EXPECT_EQ(notedWith("hand close").size(), 1u) << "the hooks are gone with the state";
}

TEST_F(SceneStateTest, TheLogoutEventLogsOutToTheLoginState) {
    inCity();
    // Sent through the message centre instead of the host, yet it ends in the same delayed change:
    // still Scene after 20 ms, Login after 40 ms.
    send(game::AppEvent::GAME_EVENT, game::AppEvent::GAME_LOGOUT_EVENT, Value::map());
    stepMs(20);
    EXPECT_EQ(stateName(), "Scene");
    stepMs(20);
    EXPECT_EQ(stateName(), "Login");
    EXPECT_EQ(notedWith("hand close").size(), 1u);
}

}  // namespace
}  // namespace shelltest
