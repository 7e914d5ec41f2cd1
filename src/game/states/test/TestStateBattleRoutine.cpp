// The battle routine. The test state starts with no login and no server, so
// the routine makes its own: it points the game channel at the developer
// socket endpoint, logs an account in there and asks for an arena battle,
// which names no troops, so the server fights it with the role's saved
// team. The reply opens the battle screen as every battle reply does.
#include "framework/log/Logger.h"
#include "game/Game.h"
#include "game/const/GameConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/states/test/TestState.h"

namespace game {

namespace {

constexpr const char* BATTLE_ACCOUNT = "test-state";
constexpr int ARENA_BATTLE = BattleType::arena;

bool loggedIn(int64_t rs) { return rs == 0 || rs == 5; }

}  // namespace

void TestState::battle() {
    Game& game = *getOwnerGame();
    // The reply opens the replay screen, which this state has no table for.
    makeModuleByName(std::string(ModuleName::BattleModule));
    GameConfig& config = game.services().gameConfig();
    config.server = _options.socketHost;
    config.port = _options.socketPort;
    if (config.accountName.empty()) config.accountName = BATTLE_ACCOUNT;
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_CONNECT),
                     engine::Callback::of<&TestState::onBattleConnected>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_LOGIN),
                          engine::Callback::of<&TestState::onBattleLogin>(this));
    print("battle: connecting to " + config.server + ":" + std::to_string(config.port));
    sendNotification(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_START_CONNECT),
                     engine::Value::map());
}

void TestState::onBattleConnected() {
    Services& services = getOwnerGame()->services();
    const GameConfig& config = services.gameConfig();
    sendServerMessage(AppEvent::NET_M1, AppEvent::NET_M1_C10000,
                      services.phoneInfo().getLoginData(config.accountName, engine::Value(1)));
}

void TestState::onBattleLogin(const engine::Value& record) {
    const int64_t rs = record["rs"].asInt();
    if (!loggedIn(rs)) {
        framework::logger::error("battle: the login was refused (rs %d)", rs);
        return;
    }
    print("battle: logged in, asking for a battle");
    sendServerMessage(
        AppEvent::NET_M5, AppEvent::NET_M5_C50000,
        engine::Value::map(
            {{"type", ARENA_BATTLE}, {"infos", engine::Value::list()}, {"saveTraffic", 0}}));
}

}  // namespace game
