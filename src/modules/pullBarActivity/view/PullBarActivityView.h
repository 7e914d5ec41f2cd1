#pragma once
// The slot machine's view: the main panel, shown on every show, the reward
// table popup and the reward list popup.
#include "framework/module/MainPanelView.h"

namespace game {

class PullBarActivityPanel;

class PullBarActivityView : public framework::MainPanelView {
public:
    explicit PullBarActivityView(const engine::RefPtr<engine::Node>& root);
    PullBarActivityPanel* getPullBarActivityPanel();
    void updateLabaInfo(const engine::Value& played);

protected:
    void registerPanels() override;
};

}  // namespace game
