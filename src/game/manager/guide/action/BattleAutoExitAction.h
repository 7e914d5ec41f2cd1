#pragma once
// Waits for the battle result screen: its exit button, published even while
// the result panel is hidden, is withdrawn (so the next battle must publish
// it again) and the step continues without pressing it. The experience
// float waits 2000 ms during this step and the one after it.
#include "game/manager/guide/action/AutoClickAction.h"

namespace game {

class BattleAutoExitAction : public AutoClickAction {
public:
    static constexpr int64_t FLY_DELAY_MS = 2000;
    // A battle replays in full before its result shows.
    static constexpr int64_t BATTLE_WAIT_LIMIT_MS = 600000;

    explicit BattleAutoExitAction(const GuideStepData& data);

protected:
    void onEnter(Guide& guide) override;
    int64_t waitLimitMs() const override { return BATTLE_WAIT_LIMIT_MS; }
};

}  // namespace game
