#pragma once
// The legion melee rankings' view: the tab frame, the two ranking tabs and
// the reward pop-up; each ranking answer goes to its tab, which ignores it
// unless it is on show.
#include "framework/module/BasicView.h"

namespace game {

class WarlordsRankLegionPanel;
class WarlordsRankPanel;
class WarlordsRankPerPanel;
class WarlordsRankRewardPanel;

class WarlordsRankView : public framework::BasicView {
public:
    explicit WarlordsRankView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "WarlordsRankView") {}

    WarlordsRankPanel* getWarlordsRankPanel();
    WarlordsRankPerPanel* getWarlordsRankPerPanel();
    WarlordsRankLegionPanel* getWarlordsRankLegionPanel();
    WarlordsRankRewardPanel* getWarlordsRankRewardPanel();

    void selectWinStreaks();
    void onMembers(const engine::Value& reply);
    void onLegions(const engine::Value& reply);
    void showRewards(const engine::Value& group);
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
