#pragma once
// The recharge share's view: the main panel with the tab bar, shown on every
// show, and its two tab pages.
#include "framework/module/BasicView.h"

namespace game {

class ChargeSharePanel;
class GetRewardPanel;

class ChargeShareView : public framework::BasicView {
public:
    explicit ChargeShareView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "ChargeShareView") {}
    ChargeSharePanel* getChargeSharePanel();
    GetRewardPanel* getGetRewardPanel();
    void saveData(const engine::Value& packages);
    void removeItem();
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
