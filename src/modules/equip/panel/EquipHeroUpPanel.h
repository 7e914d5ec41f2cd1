#pragma once
// The level-up dialog of the general on one troop position: its card, name
// and level, command, free potential and the next level's potential, the
// experience bar, and the five experience pills with the counts held. A
// tap on a held pill feeds it (LV_UP_HERO) while the general is below the
// highest level. When the change push brings the fed general, the bar runs
// from what was last shown through every level gained, toasting each one,
// while the experience figure follows the bar. Hiding the dialog stops the
// bar and shows the main panel again.
#include <array>
#include <memory>

#include "component/UIIcon.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class EquipLoadingBar;

class EquipHeroUpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipHeroUpPanel";
    static constexpr const char* TITLE = "武将升级";
    static constexpr int CONTENT_HEIGHT = 600;
    static constexpr int PILLS = 5;
    static constexpr int FIRST_PILL = 3400;
    static constexpr int64_t LABEL_TIMER_MS = 60;
    static constexpr const char* BAR_IMAGE = "images/gui/Progress_big.png";

    EquipHeroUpPanel(framework::BasicView& view, const std::string& name);

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    // Opened with a position; with nothing, the refresh after a change.
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    void updateView();
    void onPillTouch(const engine::Value& touch);
    void onLabelTimer();
    void onBarEnd();

    int getPos();
    engine::Value getOldInfo();

private:
    void updateTops(const engine::Value& record);
    void updateNums();
    void showLabels(const engine::Value& record);
    void showHighest(const engine::Value& record);
    void onLevelStep(const engine::Value& step);
    void stopRun();
    // The row of GeneralsExpConfig for a level, or an empty row.
    int64_t expNeed(int64_t level);
    int64_t potentialPoint(int64_t level);
    bool isHighest(int64_t level);
    int64_t freePotential(const engine::Value& record);

    engine::Callback _labelTick;
    int _pos = 1;
    engine::Value _oldInfo;
    engine::Value _lastInfo;
    int64_t _currentMaxExp = 0;
    engine::RefPtr<EquipLoadingBar> _loadingBar;
    std::array<engine::RefPtr<component::UIIcon>, PILLS> _uiicon;
};

}  // namespace game
