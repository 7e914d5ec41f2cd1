#pragma once
// The VIP chest's view: its one panel, shown 30 ms after each show of the
// module with the brass chest selected as if tapped; the store's updates
// refresh the panel while it is shown.
#include "framework/module/BasicView.h"

namespace game {

class VipBoxPanel;

class VipBoxView : public framework::BasicView {
public:
    static constexpr int SHOW_DELAY_MS = 30;

    explicit VipBoxView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "VipBoxView") {}
    VipBoxPanel* getVipBoxPanel();
    void hideModuleHandler();
    void updatePanelResp();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;

private:
    void showPanelWithBrassChest();
};

}  // namespace game
