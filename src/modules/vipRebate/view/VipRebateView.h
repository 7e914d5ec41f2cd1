#pragma once
// The recharge rebate's view: its one panel, shown again on each show of the
// module; the store's updates refresh it while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class VipRebatePanel;

class VipRebateView : public framework::BasicView {
public:
    explicit VipRebateView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "VipRebateView") {}
    VipRebatePanel* getVipRebatePanel();
    void hideModuleHandler();
    void updatePanelResp();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
