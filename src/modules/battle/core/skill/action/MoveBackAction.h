#pragma once
// Outside the fixed chain: the attacker runs back to its spawn position at
// 400 px/s, and the action ends on arrival.
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class MoveBackAction : public SkillAction {
public:
    static constexpr double SPEED = 400;

    void onEnter(Skill& skill) override;
};

}  // namespace battleCore
