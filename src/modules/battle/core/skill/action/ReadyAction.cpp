/*
 * Plays the row's opening entries and leaves the end to a formation change if the list has one.
 */
#include "modules/battle/core/skill/action/ReadyAction.h"

#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void ReadyAction::onEnter(Skill& skill) {
    SkillAction::onEnter(skill);
    engine::RefPtr<ReadyAction> hold(this);
    const engine::Callback end = engine::Callback::bind(this, [this] { endAction(); });
    bool completes = false;
    // Every entry gets the same completion. With two "formationtab" entries the first to complete
    // ends the action, and claimEnd drops the second.
    for (const engine::Value& entry : column("readyaction").items()) {
        completes = completes || entry[0].asText() == "formationtab";
        actionEffect(skill.getOwner(), entry, end);
    }
    if (!completes) endAction();
}

}  // namespace battleCore
