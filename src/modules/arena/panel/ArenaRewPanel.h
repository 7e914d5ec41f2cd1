#pragma once
// The rank reward popup over the arena tab, titled "paimingjiangli": one
// row per ArenaRewardConfig row (its rank range and up to three icons, the
// first reward of each of its fixed-reward groups), the player's last rank
// and the claim button. Rank below 1 reads as not ranked; the button claims
// only a claimable reward (lastReward 1) and reads claimed after a claim.
#include <map>
#include <vector>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaRewPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ArenaRewPanel";
    static constexpr const char* TITLE_IMAGE = "paimingjiangli";
    static constexpr int CONTENT_HEIGHT = 760;
    static constexpr int ICON_SLOTS = 3;
    static constexpr int NO_RANK_TEXT = 19002;
    static constexpr int CLAIMED_TEXT = 19007;
    static constexpr int CLAIM_TEXT = 19008;

    ArenaRewPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ArenaRewPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateBtnStatus(const engine::Value& record);
    void onRewardClaimed();
    void renderRewardRow(const engine::Value& args);

private:
    void onGetRewBtn();

    std::vector<engine::RefPtr<component::UIIcon>> _icons;
};

}  // namespace game
