#pragma once
// The attacker changes back to its default formation in 200 ms; the action
// ends when it stands there (at once when it already does).
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class RecoverAction : public SkillAction {
public:
    static constexpr int RECOVER_MS = 200;

    void onEnter(Skill& skill) override;
};

}  // namespace battleCore
