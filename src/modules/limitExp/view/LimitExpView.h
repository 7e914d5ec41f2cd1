#pragma once
// The limited expedition's view: the main panel (shown as the view is
// built), the stage panel with the troop set-up, and the ranking, replay,
// milestone and sweep reward dialogs. A drawing reaches the main panel only
// while it shows.
#include "framework/module/BasicView.h"

namespace game {

class LimitExpPanel;

class LimitExpView : public framework::BasicView {
public:
    explicit LimitExpView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LimitExpView") {}

    LimitExpPanel* getMainPanel();

    void drawInfo(const engine::Value& info);
    void showSweepRewards(const engine::Value& rewards);

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
