/*
 * Gives the skill's actions their shared parts: playing one design-row entry, reading a list from
 * the row and handing control back to the skill. A derived onEnter calls the base one first, since
 * playSound, column and endAction depend on the skill pointer it sets. endAction leads by timer to
 * delayNextAction and from there to Skill::nextAction.
 */
#include "modules/battle/core/skill/action/SkillAction.h"

#include "modules/battle/core/Battle.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

void SkillAction::actionEffect(Puppet* stack, const engine::Value& entry,
                               const engine::Callback& completion) {
    if (!stack || !entry.isList()) return;
    const std::string kind = entry[0].asText();
    if (kind == "effect") {
        stack->playEffect(entry[1].asText(), entry[2].asReal(), entry[3].asReal(), entry[4].asInt32());
    } else if (kind == "characterColor") {
        stack->characterColor(entry[3].asInt32(), entry[4].asInt32(), entry[5].asInt32());
    } else if (kind == "sound") {
        playSound(entry[1].asText());
    } else if (kind == "backgroundColor") {
        // With t0 20 and t1 70 the tint lasts (70 - 20) / 100 = 0.5 s.
        stack->backgroundColorAction(entry[3].asInt32(), entry[4].asInt32(), entry[5].asInt32(),
                                     entry[6].asInt32(),
                                     (entry[2].asReal() - entry[1].asReal()) / 100);
    } else if (kind == "formationtab") {
        const engine::Value formation = entry[1];
        // A formation given as text is parsed, so "3" gives 3, and text that does not start with a
        // number gives 0.
        const int number = formation.isText() ? std::atoi(formation.asText().c_str()) : formation.asInt32();
        stack->changeZhenfa(number, entry[2].asInt32(), completion);
    }
}

void SkillAction::playSound(const std::string& name) {
    if (skill) skill->getBattle().services().audio.playEffect(name);
}

bool SkillAction::claimEnd() {
    if (_ended) return false;
    _ended = true;
    return true;
}

void SkillAction::endAction() {
    // claimEnd is asked first, so a repeated end sets no second timer, which would make the skill
    // skip an action.
    if (!claimEnd() || !skill) return;
    skill->addTimerOnce(Skill::ACTION_GAP_MS,
                        engine::Callback::bind(this, [this] { delayNextAction(); }));
}

void SkillAction::delayNextAction() {
    if (skill) skill->nextAction();
}

engine::Value SkillAction::column(const char* name) const {
    if (!skill) return engine::Value::list();
    const engine::Value list = skill->getConfig().get(name);
    // A value of another type also becomes an empty list, so callers can loop over the result
    // unchecked.
    return list.isList() ? list : engine::Value::list();
}

}  // namespace battleCore
