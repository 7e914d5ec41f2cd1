#pragma once
// The state of the running game ("Scene"). On entry it opens the loader,
// sends the gateway request and, beside the handshake (gateway reply, login,
// role data), opens the role bar, the toolbar and the city step by step
// behind the progress bar, preloads the battle models, effects and sounds,
// and enters the city once both the preloading and the role data are done.
// It watches the server's heartbeat and closes a silent connection, turns
// the gateway reply after a reconnection into a re-login that keeps the
// loaded role, answers a login elsewhere and the purchase notice, and
// performs the logout. A connection lost before the role data arrived (a
// close or an error of the handshake) has no city to reconnect to: the state
// logs out to the login screen, which shows the close text, and a new tap
// there starts again.
//
// Every delay is a timer of the state's timer service, so leaving the state
// ends the loading, the heartbeat re-arm and the silence check with it; the
// next entry starts from the beginning. The two native hooks (the SDK's
// logout and its login of another account) are the state's while it runs.
//
// The state reaches the role, the red dots and the soldiers only through
// their access interfaces, so any of them may be absent: no role reads as
// role data not yet arrived, no soldiers as none owned.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/states/GameBaseState.h"

namespace game {

class RoleAccess;

class SceneState : public GameBaseState {
public:
    // The heartbeat re-arm delay; the silence overlay shows from this + 5 s.
    static constexpr int64_t HEARTBEAT_SEC = 100;
    // Silence above this closes the connection as a fault.
    static constexpr int64_t HEARTBEAT_CLOSE_SEC = 120;
    static constexpr int64_t SILENCE_CHECK_SECONDS = 2000000000;
    static constexpr int LOGOUT_DELAY_MS = 30;
    static constexpr const char* FIRST_LOGIN_KEY = "firstLogin";

    // A model or an effect the loading keeps ready for the battles to come.
    struct PreloadEntry {
        bool isEffect = false;
        int64_t modelId = 0;  // a model's skeleton id
        std::string name;     // an effect's name
    };

    SceneState() : GameBaseState("SceneState", "Scene") {}

    void finalize() override;

    // The handshake.
    void onGatewayReq();
    void onLoginGateResp(const engine::Value& record);
    void sceneReLogin();
    void onLoginResp(const engine::Value& record);
    void roleInfoReq();
    void onGetRoleInfo();
    void startNetInitReq();
    void writeAccountLog();

    // The heartbeat.
    void onHeartbeatResp(const engine::Value& record);
    void startHeartbeat();
    void checkHeartbeat();

    void onSuccessReconnectHandler();
    void onConnectionLost();
    void onOtherLoginResp(const engine::Value& record);
    void onChargeSucessResp(const engine::Value& record);
    // A flag of false changes to the login state without the full logout;
    // anything else (no flag) logs out first.
    void onGameLogoutHandler(const engine::Value& flag);
    // The timer's list [flag].
    void delayGameLogout(const engine::Value& args);

    // The loading.
    void openLoaderModule();
    void startSceneLoading();
    void sceneModuleLoading();
    void loadModule(const std::string& moduleName);
    void endSceneLoading();
    void preLoadSpineModel(const std::vector<int64_t>& modelIds);
    void preLoadSound();
    void delayHideLoader();
    void tryEnterScene();
    void enterScene();
    // Closes the loader and releases it.
    void delayHideLoaderModule();
    // A null noAction or delay is left out of the notification.
    void setLoadProgress(double percent, const engine::Value& noAction = engine::Value(),
                         const engine::Value& delay = engine::Value());
    void setLoadState(const std::string& text);

    bool isPreLoadComplete() const { return _preLoadComplete; }
    bool isReLogin() const { return _reLogin; }

    // The battle effects and sounds the loading always preloads.
    static const std::vector<std::string>& battleEffects();
    static const std::vector<std::string>& battleSounds();

protected:
    void registerModules() override;
    void initialize() override;
    void addEventHandler() override;
    void removeHandler() override;
    // Puts one model or effect into its skeleton pool, which keeps it for
    // the whole run. An entry whose files are missing is left out (the
    // skeleton cache logs it) and counts as done all the same.
    virtual void preLoadEntry(const PreloadEntry& entry);

private:
    bool hasRoleData();
    int64_t now() const;
    void markHeartbeat();
    bool isFirstLoginMarked() const;
    void reportLoginEvent();
    void onSdkLoginSuccess(const engine::Value& record);
    void closeConnectionByHand();
    void onLoginFailed(const engine::Value& record);
    void onStepProgress(const engine::Value& args);
    void runStep();
    void finishSteps();
    void afterEntryLoaded(std::size_t done, std::size_t total);
    void afterSoundLoaded(std::size_t number);
    std::vector<int64_t> modelList();

    bool _reLogin = false;
    // The connection went before the role data: the login screen says so.
    bool _lostBeforeCity = false;
    // A login succeeded and its event waits for the role data.
    bool _loginEventDue = false;
    int64_t _lastHeartbeatTime = 0;
    int64_t _heartbeat_sec = HEARTBEAT_SEC;
    bool _isShowLoading = false;
    bool _preLoadComplete = false;
    std::vector<std::string> _stepList;
    std::size_t _nextStep = 0;
    std::size_t _entriesLoaded = 0;
};

}  // namespace game
