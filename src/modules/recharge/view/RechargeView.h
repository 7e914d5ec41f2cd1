#pragma once
// The recharge screen's view: its one panel, shown as the view is built and
// refreshed each time the module is shown again.
#include "framework/module/BasicView.h"

namespace game {

class RechargePanel;

class RechargeView : public framework::BasicView {
public:
    explicit RechargeView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "RechargeView") {}
    RechargePanel* getRechargePanel();
    void hideModuleHandler();
    // Each show of the module fills the shown panels again.
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
