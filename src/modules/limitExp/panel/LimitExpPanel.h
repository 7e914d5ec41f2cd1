#pragma once
// The limited expedition's main panel, drawn from each expedition state
// (60100 reply): the stage's title, picture, pass condition and
// description, the fight and reset buttons with their counts (off at 0),
// and the sweep button, which starts a sweep or stops the running one and
// shows its time left, redrawn each second while a sweep runs.
//
// At every whole multiple of RE_ASK_SECONDS left (0 included) the state is
// asked again, once per such step: the redraws that read the same seconds
// again (the one from the reply that answers the ask, the timer's while the
// countdown stands at 0) ask nothing, or each reply would cause the next
// and the ask would go out every second.
#include <cstdint>
#include <optional>

#include "component/TipLineLabel.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace game {

class LimitExpPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "LimitExpPanel";
    static constexpr const char* TITLE_IMAGE = "limitExp";
    static constexpr int SWEEPING_TEXT = 4002, STOP_ASK_TEXT = 4003, SWEEP_RANGE_TEXT = 4004, RESET_ASK_TEXT = 4005,
                         TITLE_TEXT = 4006, START_TEXT = 4007, STOP_TEXT = 4008, NO_SWEEP_TEXT = 4009;
    static constexpr int TIP_FIRST_TEXT = 40000, TIP_LAST_TEXT = 40010;
    static constexpr int64_t RE_ASK_SECONDS = 30;
    enum class Sweep { START, STOP };

    LimitExpPanel(framework::BasicView& view, const std::string& name);

    void initPanel() override;
    void finalize() override;
    void drawInfo(const engine::Value& info);
    // The view's once-a-second timer: the sweep's time while one runs.
    void update(int ms) override;

    // A new opening asks afresh, whatever step the last one asked at.
    void forgetAskedStep();
    Sweep getSweepKind();

private:
    void drawSweep();
    void onFightBtn();
    void onSweepBtn();
    void onBackBtn();
    void onTipBtn();
    void onReplayBtn();
    void onRewardBtn();
    void onRankBtn();
    void setButton(const std::string& path, bool on);

    engine::Value _info;
    engine::Value _row;
    Sweep _sweep = Sweep::START;
    std::optional<int64_t> _askedAt;  // the step asked at, until the seconds move off it
    engine::RefPtr<component::TipLineLabel> _description;
};

}  // namespace game
