/*
 * Puts the attacker back into its default formation and ends through changeZhenfa's completion;
 * with no attacker it ends at once, so the skill can still finish.
 */
#include "modules/battle/core/skill/action/RecoverAction.h"

#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void RecoverAction::onEnter(Skill& skill) {
    SkillAction::onEnter(skill);
    Puppet* owner = skill.getOwner();
    if (!owner) {
        endAction();
        return;
    }
    owner->changeZhenfa(owner->getDefaultZhenfa(), RECOVER_MS,
                        engine::Callback::bind(this, [this] { endAction(); }));
}

}  // namespace battleCore
