#pragma once
// The leaderboard window's view: its one panel.
#include "framework/module/BasicView.h"

namespace game {

class RankPanel;

class RankView : public framework::BasicView {
public:
    explicit RankView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "RankView") {}

    RankPanel* getRankPanel();
    // The panel's show step once more, once the panel is shown.
    void showAgain();
    void onRankInfoUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
