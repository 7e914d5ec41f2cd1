#pragma once
// Outside the fixed chain: the attacker runs at 400 px/s to 100 px short of
// the first target's anchor on its own side, and the action ends on arrival.
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class MoveAction : public SkillAction {
public:
    static constexpr double SPEED = 400;
    static constexpr double SHORT_OF = 100;

    void onEnter(Skill& skill) override;
};

}  // namespace battleCore
