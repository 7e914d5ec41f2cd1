/*
 * Runs the session from entry to logout, apart from the loading steps. The handshake is a chain of
 * messages: the gateway reply triggers the login, a good login asks for the role data, and the
 * role data either resumes a re-login or lets the first entry go on. The heartbeat code compares
 * the time of the last sign of life with two limits and closes a silent connection. The ways out,
 * such as a failed login, a lost connection or an SDK event, meet in onGameLogoutHandler, and
 * three flags carry what happened earlier into the later callbacks.
 */
#include "game/states/SceneState.h"

#include "component/UIMessageBox.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/GameLayer.h"
#include "game/const/EventConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/log/ZorbLog.h"
#include "game/manager/ErrorCodeText.h"
#include "game/manager/SDKManager.h"
#include "game/manager/access/RedPointAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SystemAccess.h"

namespace game {

namespace {

// An id without a text gives an empty string, so callers can pass the result straight to a box.
std::string textWord(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

// The text of the display text `id` filled with one value; the bare text when it does not fit.
std::string textWordWith(int id, const engine::Value& value) {
    const std::string format = textWord(id);
    return framework::formatPrintf(format, {value}).value_or(format);
}

// Both codes let the handshake go on; onLoginResp tells them apart, since 5 also marks a new
// player.
bool isLoggedIn(int64_t rs) { return rs == 0 || rs == 5; }

// "…网络不稳定，已断开，请重新连接。"
constexpr int CONNECTION_LOST_TEXT = 13;

}  // namespace

// ---- entering and leaving

void SceneState::registerModules() {
    GameBaseState::registerModules();
    // The modules come from a table, so a new one needs a table entry and no change here.
    for (const SceneModuleEntry& entry : SceneModuleMap::entries) {
        addModuleConfig(std::string(entry.moduleName), std::string(entry.url), entry.isExtras);
    }
}

// The order matters: flags of an earlier run are cleared first, the loader is opened before
// progress is sent to it, and the gateway request goes out before the loading steps start, so that
// network and loading run side by side.
void SceneState::initialize() {
    GameBaseState::initialize();
    GameConfig& config = _game->services().gameConfig();
    framework::logger::error("====no--error-我被改变了!--当前版本:%s---", config.version);
    framework::logger::error("====no--error---账号%s进入场景---", config.accountName);
    _reLogin = false;
    _loginEventDue = false;
    _lostBeforeCity = false;
    config.isOtherLogin = false;
    // Silence is counted from the entry, not from whatever time an earlier session left in the
    // config.
    markHeartbeat();
    _heartbeat_sec = HEARTBEAT_SEC;
    openLoaderModule();
    // Role data that is already there is handled at once. On this path _preLoadComplete is still
    // false, so tryEnterScene returns and the entry waits for delayHideLoader.
    if (hasRoleData()) onGetRoleInfo();
    _game->audioManager().playSceneMusic();
    // 30 is also where the steps' share of the bar begins (STEPS_START in the loading half), so
    // the first step continues from here.
    setLoadProgress(30, engine::Value(), 1);
    onGatewayReq();
    startSceneLoading();
}

void SceneState::finalize() {
    // The hooks bind this state, so they are emptied before the base class finalizes; otherwise
    // the host could still call into a state that is no longer running.
    if (_game) {
        engine::Host& host = _game->services().host();
        host.setNativeHandler(engine::NativeEvent::Logout, engine::Callback());
        host.setNativeHandler(engine::NativeEvent::LoginSuccess, engine::Callback());
    }
    GameBaseState::finalize();
    // Reset on leaving because initialize does not do it. Left true, it would let role data
    // arriving early in the next run enter the city before that run's preloading.
    _preLoadComplete = false;
}

// Each listener added here has its counterpart in removeHandler, with the same proxy or event
// group, the same event and the same method. A new one must be entered in both.
void SceneState::addEventHandler() {
    GameBaseState::addEventHandler();
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_RECONNECT),
                     engine::Callback::of<&SceneState::onSuccessReconnectHandler>(this));
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_FAIL_CONNECT),
                     engine::Callback::of<&SceneState::onConnectionLost>(this));
    addEventListener(std::string(AppEvent::GAME_EVENT), std::string(AppEvent::GAME_LOGOUT_EVENT),
                     engine::Callback::of<&SceneState::onGameLogoutHandler>(this));
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_GET_ROLE_INFO),
                          engine::Callback::of<&SceneState::onGetRoleInfo>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_LOGINGATE),
                          engine::Callback::of<&SceneState::onLoginGateResp>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN),
                          engine::Callback::of<&SceneState::onOtherLoginResp>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_HEARTBEAT),
                          engine::Callback::of<&SceneState::onHeartbeatResp>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_LOGIN),
                          engine::Callback::of<&SceneState::onLoginResp>(this));
    addProxyEventListener(std::string(GameProxys::System),
                          std::string(AppEvent::PROXY_SYSTEM_CHARGESUCESS),
                          engine::Callback::of<&SceneState::onChargeSucessResp>(this));

    engine::Host& host = _game->services().host();
    // The native hooks are not part of removeHandler; finalize empties them. The null value passed
    // on here selects the full logout in delayGameLogout.
    host.setNativeHandler(
        engine::NativeEvent::Logout,
        engine::Callback::bind(
            this, [this] { onGameLogoutHandler(engine::Value()); }, "onGameLogoutHandler"));
    host.setNativeHandler(
        engine::NativeEvent::LoginSuccess,
        engine::Callback::bind(
            this, [this](const engine::Value& record) { onSdkLoginSuccess(record); },
            "sdkLoginSuccess"));
}

// Mirrors the listeners of addEventHandler one for one; an entry that is forgotten here would keep
// reaching a state that has been left.
void SceneState::removeHandler() {
    GameBaseState::removeHandler();
    removeEventListener(std::string(AppEvent::NET_EVENT),
                        std::string(AppEvent::NET_SUCCESS_RECONNECT),
                        engine::Callback::of<&SceneState::onSuccessReconnectHandler>(this));
    removeEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_FAIL_CONNECT),
                        engine::Callback::of<&SceneState::onConnectionLost>(this));
    removeEventListener(std::string(AppEvent::GAME_EVENT), std::string(AppEvent::GAME_LOGOUT_EVENT),
                        engine::Callback::of<&SceneState::onGameLogoutHandler>(this));
    removeProxyEventListener(std::string(GameProxys::Role),
                             std::string(AppEvent::PROXY_GET_ROLE_INFO),
                             engine::Callback::of<&SceneState::onGetRoleInfo>(this));
    removeProxyEventListener(std::string(GameProxys::System),
                             std::string(AppEvent::PROXY_SYSTEM_LOGINGATE),
                             engine::Callback::of<&SceneState::onLoginGateResp>(this));
    removeProxyEventListener(std::string(GameProxys::System),
                             std::string(AppEvent::PROXY_SYSTEM_OTHERLOGIN),
                             engine::Callback::of<&SceneState::onOtherLoginResp>(this));
    removeProxyEventListener(std::string(GameProxys::System),
                             std::string(AppEvent::PROXY_SYSTEM_HEARTBEAT),
                             engine::Callback::of<&SceneState::onHeartbeatResp>(this));
    removeProxyEventListener(std::string(GameProxys::System),
                             std::string(AppEvent::PROXY_SYSTEM_LOGIN),
                             engine::Callback::of<&SceneState::onLoginResp>(this));
    removeProxyEventListener(std::string(GameProxys::System),
                             std::string(AppEvent::PROXY_SYSTEM_CHARGESUCESS),
                             engine::Callback::of<&SceneState::onChargeSucessResp>(this));
}

// The test for "the player has a role" that decides between first entry and re-login, and between
// reconnecting and logging out. A missing access object counts as no data yet.
bool SceneState::hasRoleData() {
    RoleAccess* r = proxy<RoleAccess>();
    return r && r->isInitInfo();
}

int64_t SceneState::now() const { return _game->services().clock().wallSeconds(); }

// Keeps two copies in step: checkHeartbeat measures from the one in the config, while the member
// serves the heartbeat log.
void SceneState::markHeartbeat() {
    _lastHeartbeatTime = now();
    _game->services().gameConfig().lastHeartbeatTime = _lastHeartbeatTime;
}

// The mark is read where the end of the loading writes it: in the actor's scope.
bool SceneState::isFirstLoginMarked() const {
    // The presence of the key counts, not its value, so storing false would mark the first login
    // as well.
    return _game->services().localDB().getValueForKey(FIRST_LOGIN_KEY).has_value();
}

// At the login reply the config still names no actor, or the one of an earlier
// account, so the login's event waits for the role data that names this one.
void SceneState::reportLoginEvent() {
    // The flag makes the report happen once for each login: it is cleared before anything is sent,
    // so a further role data event finds nothing due.
    if (!_loginEventDue) return;
    _loginEventDue = false;
    // The actor id has to be in the config before the mark is read below, because the mark is kept
    // per actor. Read earlier, it could answer for another account.
    if (RoleAccess* r = proxy<RoleAccess>()) {
        _game->services().gameConfig().actorid = r->getActorInfo()["playerId"].asText();
    }
    if (!isFirstLoginMarked()) gameEventLog(EventConfig::ReqRoleInfo);
}

// ---- the handshake

void SceneState::onGatewayReq() {
    // First message of the handshake, answered by onLoginGateResp. A server id that does not read
    // as a number is sent as 0; without the system access object nothing is sent at all.
    const GameConfig& config = _game->services().gameConfig();
    auto* system = proxy<SystemAccess>();
    if (!system) return;
    system->onTriggerNet9999Req(engine::Value::map({
        {"type", 1},
        {"account", config.accountName},
        {"areId", framework::readNumber(engine::Value(config.serverId)).value_or(0)},
    }));
}

// Runs for the first gateway reply and for the one after a reconnection alike. The overlay shown
// here is taken down by onGetRoleInfo when the login turns out to be a re-login.
void SceneState::onLoginGateResp(const engine::Value& /*record*/) {
    markHeartbeat();
    showLoading("网络重连中", engine::Value());
    sceneReLogin();
}

void SceneState::sceneReLogin() {
    markHeartbeat();
    // Role data present at this point means the player was already in the game, so the coming role
    // data must resume the city. On a first entry the flag stays false and onGetRoleInfo takes the
    // entry path.
    if (hasRoleData()) _reLogin = true;
    Services& services = _game->services();
    const GameConfig& config = services.gameConfig();
    sendServerMessage(
        AppEvent::NET_M1, AppEvent::NET_M1_C10000,
        services.phoneInfo().getLoginData(
            config.accountName, framework::readNumber(engine::Value(config.serverId)).value_or(0)));
    services.appUtils().loadGameComplete();
}

// Sorts the login reply. Code 0 is a login with a role and 5 one without; both go on to request
// the role data. Any other code ends in the failure box.
void SceneState::onLoginResp(const engine::Value& record) {
    GameConfig& config = _game->services().gameConfig();
    const int64_t rs = framework::replyCode(record);
    // Only a login that finds no role makes a new player; the flag of an
    // earlier login in this process does not outlive the next one.
    config.isNewPlayer = rs == 5;
    // Code -1 sets the login flag too, yet still takes the failure branch below. Other failure
    // codes leave the flag as it was.
    if (isLoggedIn(rs) || rs == -1) config.isLoginSucess = true;
    if (!isLoggedIn(rs)) {
        framework::logger::error("===重登登录失败！！！=====");
        onLoginFailed(record);
        return;
    }
    roleInfoReq();
    // Only noted here; reportLoginEvent sends the event once the role data has named the actor.
    _loginEventDue = true;
    _game->zorbLog().accountLoginLog();
}

// Without role data the loader would stay for ever: the box lets the player
// start again from the login screen.
void SceneState::onLoginFailed(const engine::Value& record) {
    // Takes the message for this reply from the error code tables and falls back to text 201 when
    // they have none.
    std::optional<std::string> message =
        ErrorCodeText::getMessage(_game->services().configData(), AppEvent::NET_M1_C10000, record);
    // Both callbacks of the box log out, so neither choice leaves the player in front of the
    // loader.
    const engine::Callback logout = engine::Callback::bind(
        this, [this] { onGameLogoutHandler(engine::Value()); }, "loginFailedLogout");
    component::UIMessageBox* box =
        showMessageBox(message.value_or(textWord(201)), logout, logout, "", "");
    // The loader on the pop layer would cover a box of the usual layer.
    if (box) box->setParent(getLayer(std::string(GameLayer::topLayer)));
}

// The answer comes back as the Role proxy's event and is handled by onGetRoleInfo.
void SceneState::roleInfoReq() {
    sendServerMessage(AppEvent::NET_M2, AppEvent::NET_M2_C20000, engine::Value::map());
}

// Meeting point of first entry and re-login. A re-login returns early after bringing the city
// back; a first entry tries to enter, which takes effect only if the preloading is done, and then
// fills in the account data.
void SceneState::onGetRoleInfo() {
    startNetInitReq();
    reportLoginEvent();
    if (_reLogin) {
        hideLoading(engine::Callback());
        // During a guide the modules stay as they are, so the reset and the opening of the main
        // scene are skipped. The scene enter event below is sent in both cases.
        if (!isGuideRunning()) {
            resetInitState();
            sendNotification(
                std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                engine::Value::map({{"moduleName", std::string(ModuleName::MainSceneModule)}}));
        }
        sendNotification(std::string(AppEvent::SCENE_EVENT),
                         std::string(AppEvent::SCENE_ENTER_EVENT), engine::Value::map());
        // One arrival of role data answers one re-login. The next gateway reply decides afresh
        // through sceneReLogin.
        _reLogin = false;
        return;
    }
    tryEnterScene();
    writeAccountLog();
}

// These requests concern members of a legion, so a player without one, or a missing role object,
// sends none of them. It runs on a re-login as well, which refreshes the data after a
// reconnection.
void SceneState::startNetInitReq() {
    RoleAccess* r = proxy<RoleAccess>();
    if (!r || !r->hasLegion()) return;
    sendServerMessage(AppEvent::NET_M22, AppEvent::NET_M22_C220200, engine::Value::map());
    sendServerMessage(AppEvent::NET_M22, AppEvent::NET_M22_C220205, engine::Value::map());
    sendServerMessage(AppEvent::NET_M22, AppEvent::NET_M22_C220012, engine::Value::map());
    sendServerMessage(AppEvent::NET_M27, AppEvent::NET_M27_C270000, engine::Value::map());
}

// Besides the log line, this is where the config learns the actor's name and level. The values are
// stored before the SDK call, so the config is already up to date when the SDK code runs.
void SceneState::writeAccountLog() {
    RoleAccess* r = proxy<RoleAccess>();
    if (!r) return;
    framework::logger::info("=======areaId:%d===============",
                            r->getRoleAttrValue(PlayerPowerDefine::POWER_areaId));
    GameConfig& config = _game->services().gameConfig();
    const engine::Value actor = r->getActorInfo();
    config.actorid = actor["playerId"].asText();
    config.actorName = actor["name"].asText();
    config.level = static_cast<int>(r->getRoleAttrValue(PlayerPowerDefine::POWER_level));
    _game->sdkManager().initSDKExtendData(r->getRoleAttrValue(PlayerPowerDefine::POWER_gold));
}

// ---- the heartbeat

void SceneState::onHeartbeatResp(const engine::Value& record) {
    // An answer is a sign of life, so the silence count restarts before anything else is read from
    // the record.
    markHeartbeat();
    GameConfig& config = _game->services().gameConfig();
    // A push without the time leaves the clock as it was, not at 1970.
    if (record.has("serverTime")) config.serverTime = record["serverTime"].asReal();
    framework::logger::info("======接受心跳==========:%d==服务器时间：%d==", _lastHeartbeatTime,
                            record["serverTime"].asInt());
    if (_isShowLoading && !getLoadingType().isNull()) hideLoading(engine::Callback());
    // The delay is in milliseconds, so 100 s becomes 100000. The timer belongs to this state and
    // ends with it.
    _game->services().timerManager().addOnce(
        _heartbeat_sec * 1000, engine::Callback::of<&SceneState::startHeartbeat>(this), this);
}

// Restarts the silence count. When enterScene calls this, the time spent loading is not held
// against the connection.
void SceneState::startHeartbeat() {
    markHeartbeat();
    checkHeartbeat();
}

// Two limits act on the silence in seconds. With the usual 100 s, 104 does nothing, 105 to 120
// shows the waiting overlay, and 121 shows it, hides it again and closes the connection. While not
// connected there is nothing to judge.
void SceneState::checkHeartbeat() {
    GameConfig& config = _game->services().gameConfig();
    if (!config.isConnected) return;
    const int64_t silence = now() - config.lastHeartbeatTime;
    if (silence >= _heartbeat_sec + 5) {
        showLoading(textWord(115), 1);
        _isShowLoading = true;
    }
    // The comparison is strict: exactly 120 s still waits. The overlay goes first so that it does
    // not stay over what follows the close.
    if (silence > HEARTBEAT_CLOSE_SEC && config.isConnected) {
        hideLoading(engine::Callback());
        sendNotification(std::string(AppEvent::NET_EVENT),
                         std::string(AppEvent::NET_AUTO_CLOSE_CONNECT), engine::Value::map());
        // Starts a new count, so the next check does not find the same old silence and send the
        // close again.
        markHeartbeat();
    }
}

// ---- reconnection, login elsewhere, purchases

void SceneState::onSuccessReconnectHandler() {
    // Events may have been missed while the connection was down, so the toolbar's red dots are set
    // again. Without the access object there is nothing to refresh.
    if (auto* redPoints = proxy<RedPointAccess>()) {
        redPoints->setToolbarRedPonintInfo();
    }
}

// Raised before the transceiver decides on its reconnect box: clearing the
// login flag here keeps the box away, as the login screen does.
void SceneState::onConnectionLost() {
    GameConfig& config = _game->services().gameConfig();
    // Three cases are left alone: with role data there is a city to reconnect to, after a login
    // elsewhere the box already leads to the logout, and a loss already noted has its logout under
    // way.
    if (hasRoleData() || config.isOtherLogin || _lostBeforeCity) return;
    framework::logger::error("=====the connection closed before the role data arrived=====");
    config.isLoginSucess = false;
    // Set before the logout is scheduled. It stops a second failure event from scheduling another
    // one, and delayGameLogout reads it to show the text on the login screen.
    _lostBeforeCity = true;
    onGameLogoutHandler(engine::Value());
}

void SceneState::onOtherLoginResp(const engine::Value& record) {
    std::string content = record["reason"].asText();
    // The same rule as on the login screen: code 2 without a reason reads text 12.
    if (content.empty()) content = textWord(static_cast<int>(10 + framework::replyCode(record)));
    // Set before the box appears, so that a connection dropped while the player still reads it is
    // ignored by onConnectionLost.
    _game->services().gameConfig().isOtherLogin = true;
    const engine::Callback logout = engine::Callback::bind(
        this, [this] { onGameLogoutHandler(engine::Value()); }, "otherLoginLogout");
    showMessageBox(content, logout, logout, "", "");
}

void SceneState::onChargeSucessResp(const engine::Value& record) {
    // The paid amount is the key for the product's name, which then fills text 120. The box only
    // informs, hence the empty callbacks.
    const std::string product =
        _game->services().configData().getChargeProductName(record["amount"], 0);
    showMessageBox(textWordWith(120, engine::Value(product)), engine::Callback(),
                   engine::Callback(), "", "");
}

// ---- logout

void SceneState::onSdkLoginSuccess(const engine::Value& data) {
    // The record may come as JSON text or as a ready value; both forms end up as one record here.
    const engine::Value record = data.isText() ? engine::parseJson(data.asText()) : data;
    GameConfig& config = _game->services().gameConfig();
    // The numeric id falls back to 0 when it cannot be read. The account name is built from the
    // plain texts instead: user 12 on channel 3 gives "12_3".
    config.userId = static_cast<int64_t>(framework::readNumber(record["userId"]).value_or(0));
    config.sceneAccountName = framework::plainText(record["userId"]) + "_" +
                              framework::plainText(record["platformChanleId"]);
    // The false selects the branch of delayGameLogout that leaves the SDK's new login in place.
    onGameLogoutHandler(false);
}

// The logout waits 30 ms on a timer, so the box callback, network event or native hook that asked
// for it can return before the state is changed. The flag travels as the single item of the
// timer's argument list.
void SceneState::onGameLogoutHandler(const engine::Value& flag) {
    _game->services().timerManager().addOnce(
        LOGOUT_DELAY_MS, engine::Callback::of<&SceneState::delayGameLogout>(this), this, {flag});
}

void SceneState::delayGameLogout(const engine::Value& args) {
    const engine::Value flag = args[0];
    // Only a real boolean false takes this branch. Null, which most callers here pass, true or any
    // other type goes to the full logout.
    if (flag.isBool() && !flag.asBool()) {
        // The SDK has just logged another account in: its data and the old
        // connection must go, but an SDK logout would undo that new login.
        closeConnectionByHand();
        _game->gameLogout();
    } else {
        gameLogout();
    }
    sendNotification(std::string(AppEvent::STATE_EVENT), std::string(AppEvent::STATE_CHANGE_EVENT),
                     engine::Value::map({{"stateName", std::string(GameStates::Login)}}));
    // Read after the state change, so finalize must leave this flag alone; initialize clears it
    // for the next run. The text goes to whichever state is current by now, as a message shown
    // earlier would belong to the state being left.
    if (_lostBeforeCity) {
        _lostBeforeCity = false;
        if (framework::GameStateInterface* login = _game->getCurState())
            login->showSysMessage(textWord(CONNECTION_LOST_TEXT), engine::Value(), 0);
    }
}

// Raises the by-hand close, a different event from the automatic close that checkHeartbeat sends
// for a silent connection.
void SceneState::closeConnectionByHand() {
    sendNotification(std::string(AppEvent::NET_EVENT),
                     std::string(AppEvent::NET_HAND_CLOSE_CONNECT), engine::Value::map());
}

}  // namespace game
