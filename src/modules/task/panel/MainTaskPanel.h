#pragma once
// The main line's tab: the open main quests under up to three group
// titles, in the store's order (claimable first in each group). A quest in
// progress has a go button, which starts the quest's guide and jumps to
// where it is done, closing the screen; a finished one has a claim button,
// locked 800 ms after a tap so that a double tap claims once. Touching a
// row opens its reward tip. The claim button of the last claimable row
// drawn is published as "rewardBtn1" for the tutorial.
#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class MainTaskPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MainTaskPanel";
    static constexpr int GO_TEXT = 1307;
    static constexpr int CLAIM_TEXT = 1318;
    static constexpr int CLAIM_LOCK_MS = 800;
    static constexpr double TIP_GAP = 20;
    static constexpr const char* REWARD_BUTTON = "rewardBtn1";

    MainTaskPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MainTaskPanel") {}

    void finalize() override;
    void initPanel() override;
    // Draws the groups again from the store, from the top.
    void onShowHandler(const engine::Value& data) override;

    // (groups, titles) of the store's main line.
    std::pair<engine::Value, engine::Value> getTaskData();
    engine::ListView* getListView();

    void onRenderListViewInfo2(const engine::Value& args);
    void onGoBtn(const engine::Value& touch);
    void onRewardBtn(const engine::Value& touch);
    void onTipBtn(const engine::Value& touch);

private:
    void onRenderTitlePanel(engine::Widget* row, const engine::Value& title);
    void onRenderItem(engine::Widget* row, const engine::Value& record);

    engine::ListView* _listView = nullptr;
    engine::RefPtr<engine::Widget> _titlePanel;
    component::RowIcons _icons;
};

}  // namespace game
