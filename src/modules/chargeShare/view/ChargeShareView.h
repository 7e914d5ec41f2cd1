#pragma once
// The recharge share's view: the main panel with the tab bar, shown on every
// show, and its two tab pages.
#include "framework/module/MainPanelView.h"

namespace game {

class ChargeSharePanel;
class GetRewardPanel;

class ChargeShareView : public framework::MainPanelView {
public:
    explicit ChargeShareView(const engine::RefPtr<engine::Node>& root);
    ChargeSharePanel* getChargeSharePanel();
    GetRewardPanel* getGetRewardPanel();
    void saveData(const engine::Value& packages);
    void removeItem();

protected:
    void registerPanels() override;
};

}  // namespace game
