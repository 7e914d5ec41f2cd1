#pragma once
// The login screen, the one module of the login state. It asks the admin
// centre for the server list (or, with a server given in the build
// settings, offers that one server alone), sets up the SDK login, and on a
// login tap with an account starts the connection to the chosen server; an
// open connection leads to the scene state, a failed one lets the player tap
// again. A failed list request is asked again after RETRY_DELAY_MS, not at
// once, so a failing admin centre is not hammered.
#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class LoginView;

class LoginModule : public framework::BasicModule {
public:
    static constexpr int RETRY_DELAY_MS = 2000;
    static constexpr int SDK_POLL_MS = 500;
    static constexpr int RELOGIN_DELAY_MS = 1500;

    explicit LoginModule(const std::string& stateName) : BasicModule(stateName, "LoginModule") {}

    void initModule() override;
    void finalize() override;

    void initSDKLoginModule();
    void checkSDKInit();
    void getServerListInfo();
    void onGetServerListSuccess(const engine::Value& text);
    void onGetServerListFail();
    void onLoginReq(const engine::Value& record);
    void delayReLogin();
    engine::Value getLoginData(const std::string& account, int64_t areaId);
    void changeState();
    void onNetSucConnectHandler();
    void onNetFailConnectHandler();
    // The native hook of an SDK login: {userId, platformChanleId} as JSON text.
    void sdkLoginSuccess(const engine::Value& text);

    LoginView* getLoginView() const;
    bool isLoginUnderWay() const { return !_loginData.isNull(); }

private:
    void startConnect();

    engine::Value _loginData;
    bool _isReLogin = false;
};

}  // namespace game
