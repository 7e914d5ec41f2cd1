#pragma once
// Plays the row's `readyaction` entries on the attacker and ends when one of
// them completes (a "formationtab" entry, at once when the attacker already
// stands in that formation); a list without such an entry ends at once.
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class ReadyAction : public SkillAction {
public:
    void onEnter(Skill& skill) override;
};

}  // namespace battleCore
