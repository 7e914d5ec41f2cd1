#pragma once
// The role bar's view: its one panel, shown as the view is built, and the
// module's events handed on to it.
#include "framework/module/BasicView.h"

namespace game {

class RoleInfoPanel;

class RoleInfoView : public framework::BasicView {
public:
    explicit RoleInfoView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "RoleInfoView") {}

    RoleInfoPanel* getRoleInfoPanel();

    void onRoleInfoUpdateResp();
    void onRoleNameUpdateResp();
    void onRoleHeadUpdate();
    void onMoveScene(const engine::Value& mapPosition);
    void onEndGuide();
    void showOtherModule(const std::string& moduleName);

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
