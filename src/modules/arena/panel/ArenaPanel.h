#pragma once
// The arena tab: challenges left with the buy button, the cool-down, six
// opponent rows of the record's ladder slice sorted by rank (the player's
// own row without an attack button), and the bottom bar: the win count
// opening the reports, the arena points opening the shop, the rank with its
// red dot opening the rank reward popup.
//
// The attack button challenges when no cool-down runs and challenges are
// left; without challenges it offers to buy one, during a cool-down to buy
// it off at one gold per started minute. Both offers run the gold check, so
// short gold shows the recharge prompt instead of a request. Tapping another
// player's row highlights it and asks for the player's card, unless the id
// is negative (no real player).
#include <cstdint>

#include "component/UIWatchPlayerInfo.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ArenaPanel";
    static constexpr int ROWS = 6;
    static constexpr int NO_RANK_TEXT = 19002;
    static constexpr int ASK_TEXT = 19003;
    static constexpr int BUY_COUNT_TEXT = 19004;
    static constexpr int BUY_COLD_TEXT = 19005;
    static constexpr int HELP_FIRST_TEXT = 18113;
    static constexpr int HELP_LINES = 9;

    ArenaPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ArenaPanel") {}

    void initPanel() override;
    void finalize() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void onUpdateInfo(const engine::Value& record);
    void onUpdateDownInfo(const engine::Value& record);
    void updateScore();
    // A row of the opponents, or null (the frame closing) to only clear the highlight.
    void onClickItemHandle(engine::Widget* row);
    void onBeginFight(const engine::Value& entry);
    void onAddBtnHandle();
    void onCountTime();
    void onHelpBtnHandle();
    void showPlayerInfo(const engine::Value& card);
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }

private:
    void onRowTouch(const engine::Value& touch);
    void onAttackTouch(const engine::Value& touch);
    void onBuyCountConfirmed();
    void onBuyColdConfirmed();
    void sendBuyCount();
    void sendBuyColdTime();
    void onHisBtn();
    void onScoreBtn();
    void onRewBtn();
    void isShowRechargeUI(int64_t price, const engine::Callback& then);

    engine::Value _record;
    engine::Widget* _selected = nullptr;
    int64_t _coolDown = 0;
    int64_t _coolDownPrice = 0;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game
