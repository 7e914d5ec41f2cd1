#pragma once
// The troop set-up for a fight against a fixed enemy group (a campaign or
// adventure city, a limited expedition stage, a legion dungeon stage, a
// bandit camp), laid from the layout "UITeamDetailPanel" over its host
// panel. The player's side is the formation board of TeamSlotBoard with
// the defence-team, best-fight and best-load buttons (the pair always
// alternates); the enemy's side shows the group's six slots, its force and
// the rewards; between them the stars already earned and the loss rate,
// and below a switch for automatic battles.
//
// Types: 0 campaign or adventure city, 2 limited expedition, 6 legion
// dungeon, 9 bandit camp; fixed at construction, as are the host's display
// switches (`extra`: isShowStar, isShowLost, isShowSleep, targetName).
//
// The fight button hands the host to the host's callback when one was
// given (the bandit camp sends its own attack); otherwise it keeps the
// fight in the campaign's fight service and asks the server whether it
// may start. The sweep button starts the sweep popup, which the component
// makes on first use and registers for the sweep answers. Before either,
// the player's means are checked: crusade energy for a bandit camp,
// energy for a campaign dungeon, challenge times for the adventures.
//
// The enemy side is redrawn only when the group or the stars change; the
// automatic-battle switch is re-read on every update. The host creates the
// component on its first show, calls onUpdateData on later shows and
// finalize from its own finalize.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "component/UISkin.h"
#include "component/team/TeamSlotBoard.h"
#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "game/manager/RechargeAsker.h"

namespace game {

class UITeamSleepPanel;

class UITeamDetailPanel : public TeamSlotBoard, public RechargeAsker {
public:
    static constexpr const char* LAYOUT = "UITeamDetailPanel";
    enum Type { CITY = 0, LIMIT_EXP = 2, LEGION = 6, BANDIT = 9 };
    static constexpr int DEFENCE_BTN_TEXT = 757;
    static constexpr int BEST_LOAD_TEXT = 771;
    static constexpr int FEW_STARS_TEXT = 200100;
    static constexpr int WOUNDED_TEXT = 7075;
    static constexpr int BUY_TEXT = 200105;
    static constexpr int BUY_TAIL_TEXT = 200106;
    static constexpr int SHOW_DELAY_MS = 30;
    static constexpr int CAMPAIGN_CHAPTER = 100;  // chapters above it are campaign levels
    static constexpr int SWEEP_STARS = 3;
    static constexpr const char* FIGHT_SOUND = "yx03";
    static constexpr const char* AUTO_BY_TYPE = "isAutoBytype";

    // With a callback, the fight button calls it with the host instead of
    // asking the server.
    UITeamDetailPanel(component::UiServices& services, framework::BasicPanel& host,
                      const engine::Value& data, int type, engine::Callback callback = {});
    ~UITeamDetailPanel() override;

    // {_info: the event's design row, star, extra}; the type stays that of the construction.
    void onUpdateData(const engine::Value& data, std::optional<int> type = std::nullopt);
    // The best-fight button, or the button given.
    void onTouchFigAndWeiBtnHandle(engine::Widget* button = nullptr);
    engine::Widget* getFightBtn() const;
    engine::Widget* getMaxFightBtn() const;
    // The member list, or null after the toast of an empty formation.
    engine::Value getFightElementInfos() const;
    // 1 when the fight is to be resolved without its replay.
    int getSaveTrafficState() const;
    void isShowRechargeUI(const engine::Value& record) override;
    void finalize() override;

    int getType() const { return _type; }
    int64_t getSendType() const { return _sendType; }
    int64_t getCityId() const { return _cityId; }
    bool isVisible() const;
    engine::Widget* getChildByName(const std::string& path) const;
    // The enemy's slot of the group's position i.
    engine::Widget* getEnemySlot(int slot) const;
    UITeamSleepPanel* getSleepPanel() const { return _sleepPanel.get(); }

private:
    bool extraFlag(const char* name) const;
    // One millisecond later: the top panel under the host's top bar, the
    // bottom panel from it down to the bottom margin.
    void fitPanels();
    void stretchBackground();
    void setTargetText();
    void readAutoBattle();
    void drawFightSide();
    void drawStars(int64_t star);
    void drawEnemySlots(const ConfigRow& group);
    void drawRewards();
    bool meansAllow();
    void openDefenceTab() override;
    void onBuyTimes(const engine::Value& reply);
    void offerTimes(int64_t price, int64_t dungeonId);

    void onSqureBtn();
    void onMaxFightBtn();
    void onMaxWeightBtn();
    void onFightBtn();
    void onSleepBtn();
    void onTouchAuto();

    std::unique_ptr<component::UISkin> _skin;
    int _type = 0;
    engine::Value _data;
    engine::Value _extra;
    engine::Callback _callBack;
    int64_t _sendType = 0;  // 0: no dungeon current
    int64_t _cityId = 0;
    int _battletype = 0;    // level or explore
    std::optional<int64_t> _groupDrawn;
    std::optional<engine::Value> _starDrawn;
    engine::Value _sweepStar;
    std::array<engine::RefPtr<engine::Widget>, SLOT_COUNT> _enemySlots;
    engine::RefPtr<component::TipLineLabel> _rewardLabel;
    engine::RefPtr<UITeamSleepPanel> _sleepPanel;  // made on the first sweep
    engine::Callback _timesListener;
};

}  // namespace game
