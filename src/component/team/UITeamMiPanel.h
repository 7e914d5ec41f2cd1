#pragma once
// The troop set-up component that every feature fielding or showing a troop
// team embeds in one of its panels (the host). It lays the layout
// "UITeamMiPanel" over the host: the top panel with the fight value and the
// information lines (target, march time, soldiers over the limit, load), the
// food and loss panels of a world attack, the formation board of
// TeamSlotBoard, and the bottom bar whose buttons depend on the mode.
//
// Modes: 0 world attack, 1 defence team, 2 attack team, 3 arena, 4 world
// boss, 5 sweep, 6 read-only view, 7 sign-up, 8 event fight, 9 garrison. A
// host fixes the mode at construction; the troop screen's set-up tab passes
// one with every update. The main button hands the member list to the host
// (TeamSetUpHost) or, for a sweep, to the host view's sweep panel; it checks
// the formation and the player's means first and never sends a team
// request itself.
//
// Mode 6 has no top panel, no bottom bar, no drag and no tap, ignores
// updates and role changes, and shows only what the host places.
//
// The host creates it on its first show, calls onUpdateData on later shows
// and finalize from its own finalize.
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

class UITeamMiPanel : public TeamSlotBoard, public RechargeAsker {
public:
    static constexpr const char* LAYOUT = "UITeamMiPanel";
    enum Mode {
        WORLD_ATTACK = 0,
        DEFENCE_TEAM = 1,
        ATTACK_TEAM = 2,
        ARENA = 3,
        WORLD_BOSS = 4,
        SWEEP = 5,
        READ_ONLY = 6,
        SIGN_UP = 7,
        EVENT_FIGHT = 8,
        GARRISON = 9,
    };
    static constexpr int DEFENCE_BTN_TEXT = 757;
    static constexpr int HISTORY_BTN_TEXT = 758;
    static constexpr int SAVE_BTN_TEXT = 760;
    static constexpr int GARRISON_BTN_TEXT = 770;
    static constexpr int OWN_CITY_TEXT = 705;
    static constexpr int ARENA_TARGET_TEXT = 1908;
    static constexpr int WOUNDED_TEXT = 7072;
    static constexpr int WORLD_LOSS_FIGHT_TYPE = 4;
    static constexpr const char* FIGHT_SOUND = "yx03";
    static constexpr const char* COOLING_TEXT = "冷却时间内无法再次报名！";
    static constexpr int BACKGROUND_FIT_MS = 1;
    static constexpr double BG_GROW = 10;
    static constexpr double BOSS_BG_GROW_PER_RATIO = 10;
    static constexpr double BOSS_BG_GROW = 20;
    static constexpr double NARROW_BG_DROP = 15;
    static constexpr double BG_DROP = 2;

    // The callback is the sign-up's cool-down test (called with nothing,
    // true while cooling down); the top reference, when given, is the node
    // under whose bottom edge the top panel goes.
    UITeamMiPanel(component::UiServices& services, framework::BasicPanel& host,
                  const engine::Value& data, int mode, engine::Callback callback = {},
                  engine::Node* topRef = nullptr);
    ~UITeamMiPanel() override;

    void onUpdateData(const engine::Value& data, std::optional<int> mode = std::nullopt);
    // Line 2 from a number of seconds; anything else removes it.
    void setSolidertime(const engine::Value& seconds);
    // Six members in slot order: slot i's number shows only where member i has no soldiers.
    void showResourceAtlas(const engine::Value& list);
    void onSetArenaUi();
    void onUpdateWinCount(int64_t count, bool shown);
    void setVisible(bool shown);
    bool isVisible() const;
    void finalize() override;
    void isShowRechargeUI(const engine::Value& record) override;

    int getType() const { return _type; }
    engine::Widget* getChildByName(const std::string& path) const;
    int64_t getSendType() const { return _sendType; }
    int64_t getCityId() const { return _cityId; }

private:
    void wireButtons();
    void showButtonsOfMode();
    void loadFormation();
    void setTargetText();
    std::optional<std::string> eventTitle() const;
    void refreshTotalsView() override;
    bool showsLoadLine() const override;
    void refreshFood();
    void refreshBadges();
    void placeTopUnder(engine::Node* topRef);
    // Without a top reference the top panel goes under the design top and the
    // background "Image_105" is fitted between it and the bottom margin; then,
    // outside mode 6, the background is adjusted once to the screen's shape.
    void fitBackgroundLater(bool underDesignTop);
    void adjustBackgroundToScreen();
    void openDefenceTab() override;
    void onRoleChange();
    bool alternatesBestButtons() const;

    void onSqureBtn();
    void onMaxFightBtn();
    void onMaxWeightBtn();
    void onBestBtn(int kind);
    void onFightBtn();
    void onProtectBtn();
    void onSignUpBtn();
    void onSleepBtn();
    void onEquipBtn();
    void onPeijianBtn();

    std::unique_ptr<component::UISkin> _skin;
    int _type = 0;
    engine::Value _data;
    engine::Callback _callBack;
    int64_t _sendType = 0;  // 0: no dungeon current
    int64_t _cityId = 0;
    std::string _layoutSaveCaption;
};

}  // namespace game
