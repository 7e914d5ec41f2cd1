/*
 * Sends the attacker to the first target and ends through moveTo's completion; without an attacker
 * or a target it ends at once, so the chain goes on.
 */
#include "modules/battle/core/skill/action/MoveAction.h"

#include "modules/battle/core/Battle.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void MoveAction::onEnter(Skill& skill) {
    SkillAction::onEnter(skill);
    Puppet* owner = skill.getOwner();
    Puppet* target = skill.getTargets().empty()
                         ? nullptr
                         : skill.getBattle().puppets().getEntity(skill.getTargets().front().index);
    if (!owner || !target) {
        endAction();
        return;
    }
    const engine::Vec2 at = target->getPosition();
    // The offset follows the attacker's direction: with a direction of -1 and a target at x 600,
    // the stop is at x 500.
    owner->moveTo({at.x + owner->getDirection() * SHORT_OF, at.y}, SPEED,
                  engine::Callback::bind(this, [this] { endAction(); }));
}

}  // namespace battleCore
