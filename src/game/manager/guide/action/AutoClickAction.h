#pragma once
// A step that draws nothing: once its target is found it completes by
// itself, pressing the target without argument when `isTouchCall`.
#include "game/manager/guide/action/DialogueAction.h"

namespace game {

class AutoClickAction : public DialogueAction {
public:
    explicit AutoClickAction(const GuideStepData& data, std::string kind = "AutoClickAction");

    void callback(const engine::Value& arg) override;

protected:
    void renderView(GuideOverlay& view) override;
};

}  // namespace game
