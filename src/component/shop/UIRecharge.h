#pragma once
// The recharge prompt a screen shows when the player's gold falls short of
// an action's price: for a player who never recharged (VIP experience 0,
// whatever the level) the first-recharge rewards, otherwise the VIP level and
// the VIP experience the next level still needs, or the top-level notice.
// Either view's button jumps to the recharge screen and hides the prompt.
//
// Contract. Made for a host panel, on the host's top UI layer, shown at once;
// show() shows it again and refills it from the VIP values of the moment,
// hide() hides it. The prompt holds itself while its layout stands in the
// layer: nothing finalizes it, it goes with the state's layers (or at
// finalize()). GoldCheck keeps one prompt per module root and re-shows it.
#include <array>
#include <cstdint>
#include <memory>

#include "component/SelfHold.h"
#include "component/UIIcon.h"
#include "component/UISecLvPanelBg.h"
#include "component/UISkin.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/const/FirstRechargeRewards.h"

namespace framework {
class BasicPanel;
}

namespace game {

class Game;

class UIRecharge : public engine::Ref {
public:
    static constexpr const char* LAYOUT = "UIReCharge";
    static constexpr int TITLE_TEXT = 337;
    static constexpr int NEED_EXP_TEXT = 1501;
    static constexpr int LINE_TEXTS[] = {1502, 1503, 1504};
    static constexpr int TOP_LEVEL_TEXT = 1507;
    static constexpr int GOLD_NAME_TEXT = 1513;
    static constexpr double FIRST_RECHARGE_HEIGHT = 480;
    static constexpr double VIP_HEIGHT = 370;
    // The badge after the first piece of the line starts this far past its text.
    static constexpr double BADGE_GAP = 40;
    // The last piece of the line overlaps the last badge's number by this much.
    static constexpr double LAST_PIECE_OVERLAP = 12;
    static constexpr const char* RECHARGE_PANEL = "RechargePanel";

    // The four first-recharge rewards, also shown by the recharge screen.
    using Reward = FirstRechargeReward;
    static const std::array<Reward, 4>& firstRechargeRewards() { return FIRST_RECHARGE_REWARDS; }

    UIRecharge(Game& game, framework::BasicPanel& host);
    ~UIRecharge() override;

    void show();
    void hide();
    bool isVisible() const;
    void finalize();

    engine::Widget* getChildByName(const std::string& path) const;
    component::UISecLvPanelBg* frame() const { return _frame.get(); }
    double contentHeight() const { return _contentHeight; }

private:
    void initPanel();
    void fillFirstRecharge();
    void fillVip(int64_t level, int64_t exp);
    void onGoTouch();

    Game& _game;
    engine::WeakRef<framework::BasicPanel> _host;
    std::unique_ptr<component::UISkin> _skin;
    std::unique_ptr<component::UISecLvPanelBg> _frame;
    std::array<engine::RefPtr<component::UIIcon>, 4> _icons;
    component::SelfHold _self;
    double _contentHeight = 0;
};

}  // namespace game
