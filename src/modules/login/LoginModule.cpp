/*
 * Carries the login state from building the view to the change into the scene state. initModule
 * hooks up the view's login request, the two network results and the SDK's native login, then
 * starts two independent chains: fetching the server list and polling the SDK. Both chains repeat
 * themselves through one-shot timers. They meet in onLoginReq, which needs an account, from
 * GameConfig or the account box, and the server id that the login panel wrote to GameConfig. A
 * non-null _loginData marks a login under way; a failed connection sets it back to null.
 */
#include "modules/login/LoginModule.h"

#include "framework/log/Logger.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/events/AppEvent.h"
#include "modules/login/event/LoginEvent.h"
#include "modules/login/view/LoginView.h"

namespace game {

LoginView* LoginModule::getLoginView() const { return static_cast<LoginView*>(getView()); }

void LoginModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<LoginView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LoginEvent::LOGIN_REQ,
                                engine::Callback::of<&LoginModule::onLoginReq>(this));
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_CONNECT),
                     engine::Callback::of<&LoginModule::onNetSucConnectHandler>(this));
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_FAIL_CONNECT),
                     engine::Callback::of<&LoginModule::onNetFailConnectHandler>(this));
    // The listeners and the panel have to be in place before the list is asked for. With a server
    // in the build settings, getServerListInfo delivers the list within the call, and a launch
    // account can then run on into onLoginReq before initSDKLoginModule is reached.
    getLoginView()->showLoginPanel();
    getServerListInfo();
    initSDKLoginModule();
}

void LoginModule::finalize() {
    // The hook set in initSDKLoginModule is bound to this module, so an empty callback replaces it
    // before the module ends.
    if (Game* game = gameOf(getGameState())) {
        game->services().host().setNativeHandler(engine::NativeEvent::LoginSuccess,
                                                 engine::Callback());
    }
    BasicModule::finalize();
}

void LoginModule::getServerListInfo() {
    Game* game = gameOf(getGameState());
    const GameBuildSettings& build = game->services().buildSettings();
    // The text has the seven fields LoginView::parseServerList expects, in its order: ip, port,
    // area, name, state, serverId, openTime. Server "alpha" with port 8080 becomes
    // "alpha,8080,1,alpha,1,1,0": state 1, server id "1", no opening time. The parser's port check
    // applies here too, so a port outside 1 to 65535 leaves the list empty.
    if (!build.server.empty()) {
        // One server given: it alone is offered, named by its address.
        onGetServerListSuccess(engine::Value(build.server + "," + std::to_string(build.port) +
                                             ",1," + build.server + ",1,1,0"));
        return;
    }
    const GameConfig& config = game->services().gameConfig();
    game->httpRequestManager().send(
        config.server_list_url,
        engine::Value::map({{"game_id", config.gameId},
                            {"os", config.osName},
                            {"plat_id", config.platformChanleId},
                            {"channel_id", config.channelId},
                            {"client_version", config.clientVersion},
                            {"service", "Server.GetServerList"},
                            {"test", config.isTest}}),
        engine::Callback::of<&LoginModule::onGetServerListSuccess>(this),
        engine::Callback::of<&LoginModule::onGetServerListFail>(this));
}

// Reached from the request's success and directly from getServerListInfo; in both cases the raw
// text goes to the view, which does the parsing and picks a server.
void LoginModule::onGetServerListSuccess(const engine::Value& list) {
    Game* game = gameOf(getGameState());
    game->sdkManager().canShowFloatIcon(game->versionManager().isShowFloatIcon());
    framework::logger::info("%s", list.asText());
    getLoginView()->updateServerList(list.asText());
}

// Each failure arms one single-shot timer and nothing counts the tries, so the requests go on
// until one succeeds.
void LoginModule::onGetServerListFail() {
    services()->timerManager().addOnce(
        RETRY_DELAY_MS, engine::Callback::of<&LoginModule::getServerListInfo>(this), this);
}

void LoginModule::initSDKLoginModule() {
    Game* game = gameOf(getGameState());
    game->services().host().setNativeHandler(
        engine::NativeEvent::LoginSuccess,
        engine::Callback::of<&LoginModule::sdkLoginSuccess>(this));
    // In auto-login mode the account is typed on the panel, so the poll, and with it the SDK's
    // login window, is not started; the native hook stays set all the same.
    if (game->services().gameConfig().autoLoginDebug) return;
    checkSDKInit();
}

// Polls by arming a timer for itself every SDK_POLL_MS until the SDK reports that it is ready.
// Each pass copies the answer to GameConfig; the login window is chosen once, on the pass that
// finds it ready.
void LoginModule::checkSDKInit() {
    Game* game = gameOf(getGameState());
    GameConfig& config = game->services().gameConfig();
    const bool ready = game->sdkManager().isInitSDKFinish();
    framework::logger::error(
        "~~~~~~SDK初始化未完毕，正在初始化中~~获取~isInitSDKFinish~~~~~~~~~~~%s",
        ready ? "true" : "false");
    config.isInitSDKFinish = ready;
    if (!ready) {
        services()->timerManager().addOnce(
            SDK_POLL_MS, engine::Callback::of<&LoginModule::checkSDKInit>(this), this);
        return;
    }
    // An account name handed over in sceneAccountName is used without opening an SDK window. It is
    // cleared as it is taken, so that a later pass does not use it again.
    if (!config.sceneAccountName.empty()) {
        config.accountName = config.sceneAccountName;
        config.sceneAccountName.clear();
        return;
    }
    // A known account name means there was an earlier login, so the SDK's re-login view is opened
    // instead of the first login view.
    if (config.accountName.empty()) {
        game->sdkManager().showLoginView();
    } else {
        game->sdkManager().showReLogionView();
    }
}

// Stores the SDK's account in GameConfig but does not connect: on a phone, onLoginReq picks the
// name up at the next login tap.
void LoginModule::sdkLoginSuccess(const engine::Value& json) {
    Game* game = gameOf(getGameState());
    GameConfig& config = game->services().gameConfig();
    game->sdkManager().canShowFloatIcon(game->versionManager().isShowFloatIcon());
    engine::JsonLimits limits;
    limits.logFailure = false;
    const engine::Value record = engine::parseJson(json.asText(), nullptr, limits);
    config.registerOverTime = game->services().clock().wallSeconds();
    // The id may come as JSON text or as a number; both end up as text. A null id gives an empty
    // string, which sends the player to the re-login view and leaves the account unchanged.
    const std::string userId = record["userId"].isText() ? record["userId"].asText()
                               : record["userId"].isNull()
                                   ? std::string()
                                   : std::to_string(record["userId"].asInt());
    if (userId.empty()) {
        game->sdkManager().showReLogionView();
        return;
    }
    config.userId = std::strtoll(userId.c_str(), nullptr, 10);
    // The channel too may be text or a number. User id 1234 on channel 7 gives the account name
    // "1234_7".
    const engine::Value channel = record["platformChanleId"];
    config.accountName =
        userId + "_" + (channel.isText() ? channel.asText() : std::to_string(channel.asInt()));
    framework::logger::error("==not=error====sdkLoginSuccess==:%s=========", config.accountName);
    game->zorbLog().accountLoginLog();
}

void LoginModule::onLoginReq(const engine::Value& /*record*/) {
    // _loginData is filled before the effect that leads to the connection, so further taps during
    // the effect are dropped here as well.
    if (isLoginUnderWay()) {
        framework::logger::error("--no-erro----已经在请求登录了-----");
        return;
    }
    Game* game = gameOf(getGameState());
    GameConfig& config = game->services().gameConfig();
    const bool phone = !game->services().host().isDevelopmentPlatform();
    std::string account;
    // The exact opposite of the condition under which LoginPanel::initPanel shows the account box.
    // The two have to agree, or the account would be read from a hidden box. A typed name is
    // copied to GameConfig because the saved lastLoginAccount is taken from there.
    if (phone && !config.autoLoginDebug) {
        account = config.accountName;
    } else {
        account = getLoginView()->getUserName();
        config.accountName = account;
    }
    game->zorbLog().selectServerLog();
    if (account.empty()) {
        framework::logger::error("---not-error----请输入名称-----");
        // _isReLogin works as a latch: several taps without an account within RELOGIN_DELAY_MS
        // show one message and arm one timer. delayReLogin releases it.
        if (game->services().host().platform() == engine::Platform::Android && !_isReLogin) {
            _isReLogin = true;
            showSysMessage(getTextWord(201));
            services()->timerManager().addOnce(
                RELOGIN_DELAY_MS, engine::Callback::of<&LoginModule::delayReLogin>(this), this);
        }
        return;
    }
    // From here on isLoginUnderWay is true, until onNetFailConnectHandler clears the data.
    _loginData = getLoginData(account, std::strtoll(config.serverId.c_str(), nullptr, 10));
    // The connection is requested from the callback handed to the effect, not by this method
    // itself.
    framework::NodeUtils::shark(getCurLayer(), 2,
                                engine::Callback::of<&LoginModule::startConnect>(this));
    // Both values are written only when they have changed. The view reads lastLoginServer to
    // preselect a server, and the panel reads lastLoginAccount to fill the account box.
    const std::optional<std::string> lastServer = getLocalData("lastLoginServer", true);
    if (lastServer.value_or("") != config.serverId)
        setLocalData("lastLoginServer", engine::Value(config.serverId), true);
    const std::optional<std::string> lastAccount = getLocalData("lastLoginAccount", true);
    if (lastAccount.value_or("") != config.accountName) {
        setLocalData("lastLoginAccount", engine::Value(config.accountName), true);
    }
}

void LoginModule::startConnect() {
    sendNotification(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_START_CONNECT));
}

void LoginModule::delayReLogin() {
    // Released before the view opens, so that a further tap without an account can arm the timer
    // again.
    _isReLogin = false;
    gameOf(getGameState())->sdkManager().showReLogionView();
}

engine::Value LoginModule::getLoginData(const std::string& account, int64_t areaId) {
    return gameOf(getGameState())->services().phoneInfo().getLoginData(account, areaId);
}

void LoginModule::changeState() {
    sendNotification(std::string(AppEvent::STATE_EVENT), std::string(AppEvent::STATE_CHANGE_EVENT),
                     engine::Value::map({{"stateName", "Scene"}}));
}

void LoginModule::onNetSucConnectHandler() { changeState(); }

void LoginModule::onNetFailConnectHandler() {
    services()->gameConfig().isLoginSucess = false;
    // Without this reset the check at the top of onLoginReq would refuse each later tap.
    _loginData = engine::Value();
    sendNotification(std::string(AppEvent::NET_EVENT),
                     std::string(AppEvent::NET_HAND_CLOSE_CONNECT), engine::Value::map());
}

}  // namespace game
