#pragma once
// Opens the next step's module on its panel through the module-jump service,
// then waits, drawing nothing, until the next step's target is published
// there (or, for a next step without one, for an idle effect queue).
#include "game/manager/guide/action/AutoClickAction.h"

namespace game {

class JumpModuleAction : public AutoClickAction {
public:
    explicit JumpModuleAction(const GuideStepData& data);

protected:
    void onEnter(Guide& guide) override;
};

}  // namespace game
