#pragma once
// A star box's popup: the stars the box needs, its reward, and the claim
// button, pressable only for a box ready to claim. A claim raises
// GET_REWARD_REQ {boxNum, dungeoId} and closes the popup; the button is
// kept as "rewardBtn" for the tutorial.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace component {
class UIIcon;
}

namespace game {

class DungeonRewardPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "DungeonRewardPanel";
    static constexpr int HEIGHT = 360;
    static constexpr int TITLE_TEXT = 200108, NEED_TEXT = 1202;
    static constexpr int NOT_EARNED_TEXT = 18003, CLAIMED_TEXT = 18000, CLAIM_TEXT = 18001;

    DungeonRewardPanel(framework::BasicView& view, const std::string& name);
    ~DungeonRewardPanel() override;

    void initPanel() override;
    void finalize() override;
    // {boxNum, threshold, status, reward, dungeoId}.
    void onShowHandler(const engine::Value& box) override;

private:
    void onRewardBtn();

    engine::Value _claim;
    engine::RefPtr<component::UIIcon> _icon;
};

}  // namespace game
