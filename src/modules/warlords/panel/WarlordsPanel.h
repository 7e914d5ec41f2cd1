#pragma once
// The legion melee lobby's state view: the phase with its countdown to the
// next phase, the next round's date, a failed melee, the player's sign-up
// stamp and the legion's sign-up count, with the sign-up (asks the legion's
// sign-up list), fight (asks the battlefield) and rank buttons. It draws the
// stored status on every show and on each new status while shown; hiding it
// stops the countdown.
#include "engine/core/Callback.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WarlordsPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "WarlordsPanel";
    static constexpr const char* TITLE_IMAGE = "warlords";
    static constexpr int SIGN_UP_CAPTION = 330002, WAIT_CAPTION = 330003, PEOPLE_TEXT = 330004;
    static constexpr int TICK_MS = 1000;

    WarlordsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WarlordsPanel") {}

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;
    void onClosePanelHandler() override;

    void refresh();
    void stopCountdown();
    void onCountdownTick();

private:
    void onSignTouch();
    void onFightTouch();
    void onRankTouch();
    void showNextDate(const engine::Value& melee);

    engine::Callback _tick;
};

}  // namespace game
