#pragma once
// The login state: the login music and the server list and login screen,
// and the answer to a login-elsewhere notice that arrives while the player
// is still on that screen (a box whose buttons close the connection; the
// state stays).
#include "game/states/GameBaseState.h"

namespace game {

class LoginState : public GameBaseState {
public:
    LoginState() : GameBaseState("LoginState") {}

    void onOtherLoginResp(const engine::Value& record);

protected:
    void registerModules() override;
    void initialize() override;
    void addEventHandler() override;
    void removeHandler() override;

private:
    void closeConnection();
};

}  // namespace game
