#pragma once
// The slot machine's view: the main panel, shown on every show, the reward
// table popup and the reward list popup.
#include "framework/module/BasicView.h"

namespace game {

class PullBarActivityPanel;

class PullBarActivityView : public framework::BasicView {
public:
    explicit PullBarActivityView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "PullBarActivityView") {}
    PullBarActivityPanel* getPullBarActivityPanel();
    void updateLabaInfo(const engine::Value& played);
    void hideModuleHandler();
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
