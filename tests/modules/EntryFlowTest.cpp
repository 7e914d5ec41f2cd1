// The entry screens end to end, headless over loopback: a hot update that
// rebuilds the game in-process, and the road from the login tap to role
// creation against the test game server.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EntryFixture.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "game/net/GameTransportRegistry.h"
#include "game/net/WebSocketTransport.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/RoleProxy.h"
#include "main/GameMain.h"
#include "modules/createRole/CreateRoleModule.h"
#include "modules/createRole/panel/CreateRolePanel.h"
#include "modules/createRole/view/CreateRoleView.h"
#include "modules/login/LoginModule.h"
#include "modules/login/panel/LoginPanel.h"
#include "modules/login/view/LoginView.h"
#include "support/TestGameServer.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

using Package = testsupport::UpdateFolderServer::Package;

// Each row carries one value more than there are column names: a leading 101 stands ahead of the
// ID, so the third value, "补丁兵", is the name that shippedName() reads for id 101.
const char* PATCHED_TABLE = R"({"columns": ["ID", "name", "icon", "color"],
  "rows": [[101, 101, "补丁兵", 101, 1], [201, 201, "骑兵", 201, 2]]})";

// The shipped login layout with another title on its button.
std::string patchedLoginLayout() {
    std::ifstream in(testsupport::sourceDir() + "/res/ui/LoginPanel.ExportJson");
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"title\": \"进入游戏\"";
    // If the shipped layout no longer holds this exact title text, find() gives npos and replace()
    // throws std::out_of_range, so the test fails here and never publishes an unchanged layout as
    // a patch.
    layout.replace(layout.find(from), from.size(), "\"title\": \"补丁入口\"");
    return layout;
}

// Two ways in: the update tests start a whole GameMain through bootGame() and look at it through
// boot, while the new player's test uses the base fixture's own game and leaves boot null.
struct EntryFlowTest : EntryFixture {
    EntryFlowTest() {
        game::registerGameProxies(setup.proxies);
        game::registerGameTransports(setup.transports);
        setup.transport = game::WebSocketTransport::NAME;
        // The test server's sockets join the descriptors the pump waits on, so one loop serves
        // both ends of the loopback connection.
        pump.addWaitSet([this](std::vector<pollfd>& fds) { gameServer.appendWaitSet(fds); });
    }
    // The members from here on take references to the base fixture's stage, host and files, which
    // are built before them and destroyed after them.
    testsupport::TestGameServer gameServer{stage.director};
    gamemain::GlobalErrorHandler handler{host};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
    // Null until bootGame(); the helpers below dereference it unchecked, so they may be called
    // only after that.
    std::unique_ptr<gamemain::GameMain> boot;

    void bootGame() {
        setDevice(0);
        boot = std::make_unique<gamemain::GameMain>(
            gamemain::GameMain::Context{stage.director, stage.graphics, audio, host, files,
                                        nullptr},
            setup, build, handler, testsupport::sourceDir(),
            testsupport::binaryDir() + "/generated-res");
        boot->init();
    }
    ~EntryFlowTest() override {
        // The game goes first, so that the sweep comes after its teardown and while the fixture's
        // own members still exist.
        boot.reset();
        engine::Graveyard::sweep();
    }
    // Looked up afresh on each call, because the update replaces the game while the test runs; a
    // pointer kept across frames could outlive its state. Gives null while GameMain holds no game.
    framework::BaseState* current() const {
        return boot->game() ? boot->game()->getCurBaseState() : nullptr;
    }
    bool bootInState(const std::string& kind) const {
        return current() && current()->liveKind() == kind;
    }
    // Reads the table through the services that boot holds at that moment, so the same call gives
    // "步兵" before the rebuild and "补丁兵" after it.
    std::string shippedName() {
        return boot->services()
            ->configData()
            .getConfigById("ArmKindsConfig", engine::Value(101))
            .getText("name");
    }
    // Needs a current GameBaseState, since the state is not checked for null. A button that is not
    // there yet gives an empty title, which lets a test poll this while the panel is still being
    // built.
    std::string loginButtonTitle() {
        auto* state = dynamic_cast<game::GameBaseState*>(current());
        auto* button = dynamic_cast<engine::Button*>(find(state->getLayer("uiLayer"), "loginBtn"));
        return button ? button->getTitleText() : "";
    }
    int packageRequests() const {
        int n = 0;
        // The comparison adds 1 for a path with "/package-" in it and 0 for any other. The request
        // list belongs to the fixture's server, so the count runs on across a rebuild.
        for (const auto& r : server.requests()) n += r.path.find("/package-") != std::string::npos;
        return n;
    }
};

TEST_F(EntryFlowTest, APatchOfATableAndALayoutIsAppliedAndTheRebuiltGameShowsIt) {
    Package patch{0,
                  3,
                  {{"res/excelConfig/ArmKindsConfig.json", PATCHED_TABLE},
                   {"res/ui/LoginPanel.ExportJson", patchedLoginLayout()}}};
    update.publish(4, 3, {patch});
    update.setServerList("10.0.0.1,8080,1,S1,1,101,0");
    host.answer("isInitSDKFinish", engine::BridgeResult::success(engine::Value(true)));
    bootGame();
    // Taken right after init(), before the test pumps a frame: the baseline that the patched name
    // is compared with.
    EXPECT_EQ(shippedName(), "步兵");
    ASSERT_TRUE(pumpUntil([this] { return bootInState("LoginState"); }, 1200));
    // One version request comes from the first game and one from the rebuilt one; a single package
    // request over both shows that the second check downloaded nothing.
    EXPECT_EQ(versionRequests(), 2) << "the rebuilt game checks again";
    EXPECT_EQ(packageRequests(), 1) << "and finds the patch current";
    EXPECT_EQ(shippedName(), "补丁兵");
    // The state is entered before its login button need exist, so the title is polled and not read
    // once.
    ASSERT_TRUE(pumpUntil([this] { return loginButtonTitle() == "补丁入口"; }, 120));
}

TEST_F(EntryFlowTest, APackageWithAWrongDigestLeavesTheShippedData) {
    Package patch{0,
                  3,
                  {{"res/excelConfig/ArmKindsConfig.json", PATCHED_TABLE},
                   {"res/ui/LoginPanel.ExportJson", patchedLoginLayout()}}};
    // Must be set before publish(): the braced list there takes a copy of the package.
    patch.wrongMd5 = true;
    update.publish(4, 3, {patch});
    bootGame();
    ASSERT_TRUE(pumpUntil(
        [this] { return packageRequests() == 1 && hostCalls("deleteDownloadDir") >= 1; }, 1200));
    // The checks below are about things that must not happen. Thirty more frames give a wrongly
    // started rebuild the time to show itself.
    pump.pumpFrames(30);
    EXPECT_TRUE(bootInState("UpdateState"));
    EXPECT_EQ(versionRequests(), 1) << "no rebuild";
    // Holds when the file is absent and also when it is present without the patched name. The
    // package's paths begin with "res/", while lookups through files leave that prefix out.
    EXPECT_FALSE(files.exists("excelConfig/ArmKindsConfig.json") &&
                 files.readText("excelConfig/ArmKindsConfig.json").value_or("").find("补丁兵") !=
                     std::string::npos);
    EXPECT_EQ(shippedName(), "步兵");
}

// The road of a new player: the login screen, a tap, the scene state's
// handshake with the test game server, role data without a name, and role
// creation (opened here in the city's place) whose name the server accepts.
TEST_F(EntryFlowTest, ANewPlayerGoesFromTheLoginTapThroughTheSceneStateToAnAcceptedName) {
    using engine::Value;
    host.setPlatform(engine::Platform::Desktop);
    auto attr = [](int id, int64_t value) {
        return Value::map({{"typeid", id}, {"value", value}});
    };
    gameServer.answer(1, 9999, Value::map({{"rs", 0}}));
    gameServer.answer(1, 10000, Value::map({{"rs", 0}}));
    // The empty name is what marks the player as new. The player id is eight raw bytes, 2a and
    // seven zeros; without the explicit length 8 the string would end at the first zero and hold
    // one byte.
    gameServer.answer(
        2, 20000,
        Value::map({{"rs", 0},
                    {"actorInfo",
                     Value::map({{"name", ""},
                                 {"playerId", std::string("\x2a\0\0\0\0\0\0\0", 8)},
                                 {"attrInfos", Value::list({attr(110, 1), attr(206, 50)})}})}}));
    // Role creation opens the world map behind it, which asks for its tiles.
    gameServer.answer(8, 80000, Value::map({{"rs", 0}}));
    // The reply is computed from the request and echoes its name, so the name that arrives at the
    // end is the one the panel really sent and not a constant of the test.
    gameServer.answer(
        2, 20008, [this](const testsupport::TestGameServer::Message&, const Value& fields) {
            return std::vector<testsupport::TestGameServer::Message>{
                gameServer.message(2, 20008, Value::map({{"rs", 0}, {"name", fields["name"]}}))};
        });
    // The list entry is built from the address the test server reports, so the login that follows
    // connects to it.
    enterLogin(gameServer.host() + "," + std::to_string(gameServer.port()) + ",1,S1,1,101,0");
    auto* login = dynamic_cast<game::LoginModule*>(state()->getModule("LoginModule"));
    ASSERT_NE(login, nullptr);
    game::LoginPanel& panel = *login->getLoginView()->getLoginPanel();
    // The tap has to wait until the panel knows a server to enter.
    ASSERT_TRUE(pumpUntil([&] { return !panel.getLastServerInfo().isNull(); }));
    panel.getAccountBox()->setText("newcomer");
    tap(panel.getChildByName("mainPanel"));
    ASSERT_TRUE(pumpUntil([this] { return inState("SceneState"); }, 600));
    auto* role = dynamic_cast<game::RoleProxy*>(game->getProxy("Role"));
    ASSERT_NE(role, nullptr);
    // Waiting for the role data first gives the next check its meaning: a name that is empty
    // because nothing has arrived yet would look the same.
    ASSERT_TRUE(pumpUntil([&] { return role->isInitInfo(); }, 600));
    EXPECT_EQ(role->getRoleName(), "");

    open("CreateRoleModule");
    auto* creation = dynamic_cast<game::CreateRoleModule*>(state()->getModule("CreateRoleModule"));
    ASSERT_NE(creation, nullptr);
    creation->getCreateRoleView()->getCreateRolePanel()->getNameBox()->setText("新来者");
    tap(creation->getCreateRoleView()->getCreateRolePanel()->getChildByName("mainPanel/createBtn"));
    ASSERT_TRUE(pumpUntil([&] { return role->getRoleName() == "新来者"; }, 600));
    EXPECT_EQ(services->gameConfig().actorName, "新来者");
    // The id comes through with its zero bytes intact, so the expected string needs its length
    // here too.
    EXPECT_EQ(services->gameConfig().actorid, std::string("\x2a\0\0\0\0\0\0\0", 8));
    // Nothing in the test closes role creation; the module has to go away by itself once the name
    // is accepted.
    ASSERT_TRUE(
        pumpUntil([this] { return state()->getModule("CreateRoleModule") == nullptr; }, 60));
}

}  // namespace
}  // namespace entrytest
