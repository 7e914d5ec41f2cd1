/*
 * Returns the attacker to the position that getSpawPos gives, ending through moveTo's completion,
 * or at once when there is no attacker to move.
 */
#include "modules/battle/core/skill/action/MoveBackAction.h"

#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void MoveBackAction::onEnter(Skill& skill) {
    SkillAction::onEnter(skill);
    Puppet* owner = skill.getOwner();
    if (!owner) {
        endAction();
        return;
    }
    owner->moveTo(owner->getSpawPos(), SPEED, engine::Callback::bind(this, [this] { endAction(); }));
}

}  // namespace battleCore
