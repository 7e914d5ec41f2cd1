#pragma once
// The limited expedition's milestones: the stages of the expedition whose
// place is a multiple of 5 (55 and 65 left out), in place order, each with
// the first reward of up to three of its fixed-reward groups, icon and
// count beside the name in its quality's colour. The list is collected and
// drawn on the first show and kept.
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LimitExpRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LimitExpRewardPanel";
    static constexpr int TITLE_TEXT = 1325, MILESTONE_TEXT = 4000;
    static constexpr int REWARD_SLOTS = 3;
    static constexpr double HEIGHT = 700;

    LimitExpRewardPanel(framework::BasicView& view, const std::string& name);
    ~LimitExpRewardPanel() override;

    void initPanel() override;
    void finalize() override;
    void onShowHandler(const engine::Value& info) override;
    void renderRow(const engine::Value& args);
    // The milestone places listed, in order.
    std::vector<int64_t> getMilestones();

private:
    engine::Value _rows;  // null until the first show
    std::vector<engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
