#pragma once
// Role creation, for a player whose role has no name yet. It loads the world
// map behind itself, sends the chosen sex and name (module 2, command 20008)
// and, when the server accepts, opens the world map anew, closes and releases
// itself, starts the new player's tutorial and reports the new role to the
// SDK. A refused name leaves the screen as it is; the channel shows the
// result's text.
#include "framework/module/BasicModule.h"

namespace game {

class CreateRoleView;

class CreateRoleModule : public framework::BasicModule {
public:
    static constexpr int Z_ORDER = 1000;
    static constexpr int RELEASE_DELAY_MS = 30;
    static constexpr int NEW_PLAYER_GUIDE = 104;

    explicit CreateRoleModule(const std::string& stateName);

    void initModule() override;

    void onCreateRoleReq(const engine::Value& record);
    void onCreateRoleResp(const engine::Value& reply);
    void onHideSelfHandler() override;
    void onShowOtherHandler(const engine::Value& moduleName) override;
    void finalizeSelf();

    CreateRoleView* getCreateRoleView() const;

private:
    void sendModuleEvent(std::string_view event, const std::string& moduleName,
                         bool preload = false);
};

}  // namespace game
