// The Game: what its construction does in which order, the first state, the
// message hand-out to the proxies, the one-second driver and finalize.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "support/LogCapture.h"

namespace shelltest {
namespace {

using engine::Value;

// Adds nothing to the base state. It is registered under the key "Test", and that key, not the
// name given here, is what getState is asked for.
class TestState : public game::GameBaseState {
public:
    TestState() : GameBaseState("TestState") {}
};

struct GameTest : ShellFixture {
    std::size_t indexOf(const std::string& line) const {
        return static_cast<std::size_t>(std::find(journal.begin(), journal.end(), line) - journal.begin());
    }
};

TEST_F(GameTest, ConstructionReadsTheDeviceThenHandsTheSdkRecordThenRegistersTheProxies) {
    host.setPlatform(engine::Platform::Ios);
    // The answer has to be in place before makeGame, because the Game asks for the phone info
    // while it is being constructed.
    host.answer("getPhoneInfo", engine::BridgeResult::success(R"({"packageInfo":4,"localVersion":3,"plat_id":7})"));
    build.appKey = "k";
    addProxy("Role");
    addProxy("System");
    addProxy("NotInTheMap");
    makeGame();
    std::vector<std::string> methods;
    // Other calls on the same class are skipped, so the check covers the order of these two and
    // does not break when construction makes further calls.
    for (const auto& call : host.callsOf("class")) {
        if (call.method == "getPhoneInfo" || call.method == "initSDKInfo") methods.push_back(call.method);
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"getPhoneInfo", "initSDKInfo"}));
    const auto& config = services->gameConfig();
    EXPECT_EQ(config.packageInfo, 4);
    EXPECT_EQ(config.localVersion, 3);
    EXPECT_EQ(config.platformChanleId, 7);
    EXPECT_EQ(config.startGameTime, static_cast<int64_t>(PINNED_WALL_TIME));
    // The proxies were added as Role, System and NotInTheMap. The last leaves no line here, and
    // getProxy returns null for it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Role registerNetEvents", "System registerNetEvents"}))
        << "only the keys of GameProxyMap, after the device and the SDK";
    EXPECT_NE(game->getProxy("Role"), nullptr);
    EXPECT_EQ(game->getProxy("NotInTheMap"), nullptr);
    // After construction the update state is already the current one, but it has no scene yet:
    // choosing the first state and entering it are separate steps, and startGame does the second.
    auto* first = dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
    ASSERT_EQ(first, game->getState("UpdateState"));
    EXPECT_EQ(first->getGameScene(), nullptr) << "no state is entered before startGame";
    EXPECT_EQ(stage.director.getAnimationInterval(), 1.0 / 60);
}

TEST_F(GameTest, AnUndecodableDeviceRecordIsLoggedAndTheDefaultsHold) {
    host.setPlatform(engine::Platform::Android);
    // The text is not valid JSON. Construction still completes, and the config keeps package kind
    // 1 and local version 0.
    host.answer("getPhoneInfo", engine::BridgeResult::success("{broken"));
    makeGame();
    EXPECT_NE(logFileText().find("ERROR ~~~~~~~initPhoneInfo解析失败~~~~~~~~~~~~~~~\n"), std::string::npos);
    EXPECT_EQ(services->gameConfig().packageInfo, 1);
    EXPECT_EQ(services->gameConfig().localVersion, 0);
}

TEST_F(GameTest, FirstStateIsTheUpdateStateOrTheTestStateWhenAsked) {
    addModule("LoaderModule");
    makeGame().startGame();
    EXPECT_EQ(game->getCurBaseState(), game->getState("UpdateState"));
    EXPECT_NE(game->getState("Login"), nullptr);
    EXPECT_EQ(game->getState("Battle"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"create LoaderModule in (unnamed)"}));

    // The first game is finalized, dropped and swept, and its services are reset, before the
    // second is made. Clearing the journal as well means that the final check sees lines of the
    // second game alone.
    game->finalize();
    game = nullptr;
    engine::Graveyard::sweep();
    services.reset();
    journal.clear();
    // The extra state and the flag are set before makeGame, so the second game is built with them.
    // With the flag on, "Test" takes the place of the update state as the first state.
    setup.extraStates["Test"] = [] { return engine::RefPtr<framework::BaseState>(engine::make<TestState>()); };
    setup.isOpenTestState = true;
    makeGame().startGame();
    EXPECT_EQ(game->getCurBaseState(), game->getState("Test"));
    EXPECT_TRUE(journal.empty()) << "the update state was never entered";
}

TEST_F(GameTest, FullRoleDataFillsEveryProxyBeforeAnyRunsItsAfterStep) {
    for (const char* key : {"Role", "Item", "Building"}) addProxy(key);
    makeGame();
    journal.clear();
    game->recvNet(20000, Value::map());
    // Three proxies with two calls each give six lines. The first three must be the filling calls
    // and the last three the after calls, so a proxy's after step can rely on the data of the
    // others.
    ASSERT_EQ(journal.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(journal[i].find("initSyncData"), std::string::npos) << journal[i];
    for (std::size_t i = 3; i < 6; ++i) EXPECT_NE(journal[i].find("afterInitSyncData"), std::string::npos) << journal[i];

    journal.clear();
    // Message 30103 follows the same two-pass pattern: its handler runs on all three proxies
    // before the first resetCountSyncData.
    game->recvNet(30103, Value::map());
    ASSERT_EQ(journal.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(journal[i].find("onTriggerNet30103Resp"), std::string::npos);
    for (std::size_t i = 3; i < 6; ++i) EXPECT_NE(journal[i].find("resetCountSyncData"), std::string::npos);

    journal.clear();
    game->recvNet(20002, Value::map());
    EXPECT_TRUE(journal.empty()) << "no proxy has a handler: nothing runs";
    // The logout reaches the proxies directly, with one journal line for each of the three.
    game->gameLogout();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(GameTest, RoleDataTakenInStepsIsWholeBeforeTheNextMessageReachesAProxy) {
    addProxy("Role");
    // Item spreads its data over three further steps, while Role has none.
    addProxy("Item", 3);
    makeGame();
    journal.clear();
    game->recvNet(20000, Value::map());
    EXPECT_TRUE(game->isRecvPending());
    game->takeRecvStep();
    EXPECT_TRUE(game->isRecvPending());
    // One explicit step was not enough to finish, so this message arrives while role data is still
    // pending. The journal shows steps 3, 2 and 1 all ahead of the first 30103 line: recvNet
    // completes what is left of the earlier message before handing out the new one.
    game->recvNet(30103, Value::map());
    EXPECT_FALSE(game->isRecvPending());
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Role initSyncData", "Item initSyncData", "Role afterInitSyncData",
                           "Item afterInitSyncData", "Item syncStep 3", "Item syncStep 2",
                           "Item syncStep 1", "Role onTriggerNet30103Resp",
                           "Item onTriggerNet30103Resp", "Role resetCountSyncData",
                           "Item resetCountSyncData"}));
}

TEST_F(GameTest, AChangeToTheCurrentStateDoesNothing) {
    addModule("LoaderModule");
    addModule("LoginModule");
    makeGame().startGame();
    // Capturing starts after startGame, so the log holds just what the state changes below write.
    testsupport::LogCapture log;
    send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "UpdateState"}}));
    EXPECT_EQ(game->getCurBaseState(), game->getState("UpdateState"));
    // No release line means that the state was not left and entered again, which would have closed
    // and reopened its module.
    EXPECT_EQ(log.count("释放模块"), 0u);
    EXPECT_TRUE(game->getCurState()->isModuleShow("LoaderModule"));

    send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Battle"}}));
    EXPECT_EQ(game->getCurBaseState(), game->getState("UpdateState")) << "a name without a state is ignored";

    // A real change releases the old state's module and then shows the module of the new one.
    send(game::AppEvent::STATE_EVENT, game::AppEvent::STATE_CHANGE_EVENT, Value::map({{"stateName", "Login"}}));
    EXPECT_EQ(game->getCurBaseState(), game->getState("Login"));
    EXPECT_TRUE(log.has("~~~~~~~~~释放模块~~~:LoaderModule~~~~~~"));
    EXPECT_TRUE(game->getCurState()->isModuleShow("LoginModule"));
}

TEST_F(GameTest, PackageKindsTwoFourAndFiveHideTheStatisticsLine) {
    host.setPlatform(engine::Platform::Android);
    // Besides the kinds 1 to 6, the values -1 and 9 check that an unknown kind shows the line; it
    // is hidden for 2, 4 and 5 alone.
    for (int kind : {1, 2, 3, 4, 5, 6, -1, 9}) {
        host.answer("getPhoneInfo",
                    engine::BridgeResult::success("{\"packageInfo\":" + std::to_string(kind) + "}"));
        statsShown.clear();
        makeGame();
        ASSERT_EQ(statsShown.size(), 1u);
        EXPECT_EQ(statsShown[0], kind != 2 && kind != 4 && kind != 5) << kind;
        // Each pass tears its game and services down completely, so the next kind is read by a
        // newly constructed game.
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
    }
}

TEST_F(GameTest, TheDriverUpdatesProxiesEverySecondAndReportsMemoryOnTick22ThenEvery21st) {
    addProxy("Role");
    makeGame();
    journal.clear();
    testsupport::LogCapture log;
    std::vector<int> reportTicks;
    // The loop ends at 64 because that is the third report: 22, then 22 + 21 = 43, then 43 + 21 =
    // 64.
    for (int tick = 1; tick <= 64; ++tick) {
        step(1);
        // The count runs over the whole capture, so it exceeds the number of recorded ticks just
        // when a new report has appeared during this step.
        if (log.count("---not-error--") > reportTicks.size()) reportTicks.push_back(tick);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Role update"), 64);
    EXPECT_EQ(reportTicks, (std::vector<int>{22, 43, 64}));
    EXPECT_EQ(log.count(std::string(51, '-')), 3u);
}

TEST_F(GameTest, FinalizeStopsTheDriverReleasesTheStateThenTheProxiesAndEmptiesTheCentre) {
    addProxy("Role");
    addModule("LoaderModule");
    makeGame().startGame();
    journal.clear();
    game->finalize();
    // The module goes first, while the proxies still exist, so a module can still reach them in
    // its own finalize.
    EXPECT_EQ(journal, (std::vector<std::string>{"LoaderModule finalize", "Role finalize"}));
    // The listener for opening modules is gone too, so an event sent after finalize finds nobody
    // registered for it.
    EXPECT_EQ(game->getMsgCenter().listenerCount(std::string(game::AppEvent::MODULE_EVENT),
                                                 std::string(game::AppEvent::MODULE_OPEN_EVENT)),
              0u);
    journal.clear();
    step(3);
    EXPECT_TRUE(journal.empty()) << "the one-second driver has stopped";
    game->finalize();
    EXPECT_TRUE(journal.empty()) << "a second finalize does nothing";
}

}  // namespace
}  // namespace shelltest
