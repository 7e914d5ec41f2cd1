#pragma once
// The role-creation view: its one panel, shown as the view is built.
#include "framework/module/BasicView.h"

namespace game {

class CreateRolePanel;

class CreateRoleView : public framework::BasicView {
public:
    explicit CreateRoleView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "CreateRoleView") {}

    CreateRolePanel* getCreateRolePanel();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
