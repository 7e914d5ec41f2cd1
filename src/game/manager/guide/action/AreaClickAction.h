#pragma once
// A highlight on the target: the overlay flies circle, arrow and tip to it,
// and the player's tap (anywhere on the overlay) presses the target through
// its own tap handler with `callbackArg`, as a finger would, then completes.
// A target without a tap handler is only highlighted. A record with
// `emptyPlot` points at an empty city plot chosen when its guide starts.
#include "game/manager/guide/action/DialogueAction.h"

namespace game {

class AreaClickAction : public DialogueAction {
public:
    explicit AreaClickAction(const GuideStepData& data, std::string kind = "AreaClickAction");

    void prepare(Guide& guide) override;
    void callback(const engine::Value& arg) override;

    bool isMove = false;

protected:
    void renderView(GuideOverlay& view) override;
};

// Presses a target as its tap would end, handing `arg` as the tap's value;
// false when the target has no tap handler.
bool pressTarget(engine::Node* target, const engine::Value& arg);

}  // namespace game
