#pragma once
// The role bar of the HUD: who the player is and what the player owns, drawn
// from the role proxy. It sends no request; the screens behind its shortcuts
// open through the module manager, whose function-open check applies. It is
// redrawn in full on every opening and on every role-attribute change.
#include "framework/module/BasicModule.h"

namespace game {

class RoleInfoView;

class RoleInfoModule : public framework::BasicModule {
public:
    explicit RoleInfoModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;

    void onRoleInfoUpdateResp();
    void onRoleNameUpdateResp();
    void onRoleHeadUpdate();
    void onMoveScene(const engine::Value& mapPosition);
    void onEndGuideResp(const engine::Value& reply);

    RoleInfoView* getRoleInfoView() const;
};

}  // namespace game
