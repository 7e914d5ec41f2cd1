#pragma once
// The settings screen's view: the menu, the switches panel and the head
// panel; the menu is shown when the view is made, the other two over it.
#include "framework/module/BasicView.h"

namespace game {

class SettingView : public framework::BasicView {
public:
    explicit SettingView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "SettingView") {}

    void onShowOtherPanel(const std::string& panelName);
    void onHeadSettingReq(const engine::Value& record);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
