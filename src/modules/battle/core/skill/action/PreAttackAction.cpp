/*
 * Schedules the next action first and then starts its own effects, which therefore begin before
 * the pause is over and may run on into the next action.
 */
#include "modules/battle/core/skill/action/PreAttackAction.h"

#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void PreAttackAction::onEnter(Skill& skill) {
    SkillAction::onEnter(skill);
    engine::RefPtr<PreAttackAction> hold(this);
    endAction();
    for (const engine::Value& entry : column("preattackaction").items())
        actionEffect(skill.getOwner(), entry, {});
}

}  // namespace battleCore
