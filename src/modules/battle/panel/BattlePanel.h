#pragma once
// The battlefield of the replay screen: the background, the map panel with
// the stacks' slot anchors and the area anchors, the top bar with the round
// and each camp's name and health (a bar and a red bar that trails it), and
// the skip, speed and names/numbers buttons. The director fills it through
// the view; the panel keeps no battle state beyond the current director
// (weakly), the camps' totals and the toggle.
//
// The anchors' layout positions (`srcPos`) and depth scales are taken once,
// at creation; their z-orders, hidden plates and hidden anchors again at
// every reset. The red bars, the speed button's look and the first-load fit
// of the background persist between battles.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/draw/ProgressTimer.h"
#include "framework/module/BasicPanel.h"

namespace battleCore {
class Battle;
}

namespace game {

class BattlePanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BattlePanel";
    static constexpr const char* BACKGROUND_FILE = "bg/battle/%d/bg";
    static constexpr const char* RED_BAR_IMAGE = "images/battle/bar_red.png";
    static constexpr double ACCELERATED_SCALE = 2;
    static constexpr double RED_BAR_SECONDS = 1.5;

    BattlePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "BattlePanel") {}

    void initPanel() override;
    void registerEvents() override;
    void finalize() override;

    void setCurBattle(battleCore::Battle* battle);
    void onUpdateMap(int background);
    void onUpdateRound(int round);
    void setNameByCamp(const std::string& name, int camp);
    void setMaxHpByCamp(int64_t total, int camp);
    void cutHpByCamp(int64_t amount, int camp);
    void hideSkipBtn();
    void showSkipBtn();
    void hideAccelerateBtn();
    void showAccelerateBtn();
    void stopAllActions();
    void onRestPanel();
    engine::Node* getMapPanel();

    void onSkipBtnTouch();
    void onAccelerateBtnTouch();
    void onWatchNameBtnTouch();

private:
    void refreshCamp(int camp);

    struct CampHealth {
        int64_t max = 0;
        int64_t cur = 0;
        engine::RefPtr<engine::ProgressTimer> redBar;
    };

    engine::WeakRef<battleCore::Battle> _battle;
    std::array<CampHealth, 3> _camps;
    bool _watchName = false;
    bool _mapLoaded = false;
};

}  // namespace game
