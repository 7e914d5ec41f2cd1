#pragma once
// Ends at once, then plays the row's `preattackaction` entries (none when
// the row lacks them) on the attacker; their completions are not awaited.
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class PreAttackAction : public SkillAction {
public:
    void onEnter(Skill& skill) override;
};

}  // namespace battleCore
