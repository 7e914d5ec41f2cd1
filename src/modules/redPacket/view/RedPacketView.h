#pragma once
// The red packets' view: its one panel, shown again on each show of the
// module and filled again from the activity record after a payment.
#include "framework/module/BasicView.h"

namespace game {

class RedPacketPanel;

class RedPacketView : public framework::BasicView {
public:
    explicit RedPacketView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "RedPacketView") {}
    RedPacketPanel* getRedPacketPanel();
    void updateView(const engine::Value& activity);
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
