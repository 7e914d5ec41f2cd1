#pragma once
// The red packets' view: its one panel, shown again on each show of the
// module and filled again from the activity record after a payment.
#include "framework/module/MainPanelView.h"

namespace game {

class RedPacketPanel;

class RedPacketView : public framework::MainPanelView {
public:
    explicit RedPacketView(const engine::RefPtr<engine::Node>& root);
    RedPacketPanel* getRedPacketPanel();
    void updateView(const engine::Value& activity);

protected:
    void registerPanels() override;
};

}  // namespace game
