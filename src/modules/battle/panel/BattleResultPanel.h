#pragma once
// The result of a replay: victory or defeat with its timeline and sound, up
// to three stars, up to four rewards, the battle's figures counted up from 0
// (the damage for the world boss) and, after a defeat in most battle types,
// five shortcuts to the screens where the player grows stronger. Exit and
// the shortcuts close the replay screen, which acknowledges the battle.
//
// Made on the first result and reused: the star clips, the reward icons and
// the shortcuts persist and are updated. The counting and the stars run on
// the game's timers (scheduler time); a count or a star still pending when
// the screen closes only changes the hidden panel. The widget published as
// "exitBtn" is the tutorial's sign that the acknowledgement was answered.
#include <array>
#include <cstdint>
#include <memory>

#include "component/UIIcon.h"
#include "component/UIMovieClip.h"
#include "framework/module/BasicPanel.h"

namespace game {

class BattleResultPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BattleResultPanel";
    static constexpr int64_t PANEL_ACTION_TIME = 1200;
    static constexpr int64_t STAR_WAIT_MS = 300;
    static constexpr int64_t STAR_GAP_MS = 400;
    static constexpr int64_t EXIT_DELAY_MS = 40;
    static constexpr int64_t TEAM_JUMP_DELAY_MS = 500;
    static constexpr int REWARD_PLACES = 4;
    static constexpr int STARS = 3;

    BattleResultPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "BattleResultPanel") {}

    void registerEvents() override;
    void finalize() override;
    void onHideHandler() override;

    void onUpdateBattleResult(const engine::Value& battleData);
    void onExitBattleTouch();
    void onBattleEndOpenFun();
    void onShortcutTouch(const engine::Value& touch);

private:
    void countUp(const engine::Value& targets);
    void fillRewards(const engine::Value& rewards, bool plainCount, bool levelTip);
    void makeStarClips();
    void playStars(int count, int64_t firstDelayMs);
    void loseTips();
    void hideLoseTips();

    std::array<std::unique_ptr<component::UIMovieClip>, STARS> _starClips;
    std::array<engine::RefPtr<component::UIIcon>, REWARD_PLACES> _icons;
    engine::RefPtr<engine::Widget> _loseTips;
};

}  // namespace game
