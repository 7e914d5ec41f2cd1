/*
 * Carries one round from startRound to the battle's next one. useSkill either hands the show to a
 * Skill, whose completion is endRound, or calls endRound itself when there is nothing to show.
 * From there both ways take nextRound's timer and delayRound, so even a skipped round returns to
 * its caller before the battle moves on.
 */
#include "modules/battle/core/Round.h"

#include "framework/log/Logger.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

// The attacker is looked up once, here, so its stack must already be in its slot.
Round::Round(const RoundRecord& round, Battle& battle)
    : Ref("Round"), _round(round), _battle(battle), _attacker(battle.puppets().getEntity(round.index)) {}

void Round::startRound() { useSkill(_round.skillId); }

void Round::useSkill(int skillId) {
    framework::logger::info("=--index:%d-----useSkill(%d)----------", _round.index, skillId);
    if (skillId == 0) {
        endRound();
        return;
    }
    if (!_attacker) {
        framework::logger::error("battle round: slot %d holds no stack, the round is skipped",
                                 _round.index);
        endRound();
        return;
    }
    game::ConfigDataManager& tables = _battle.services().configData;
    game::ConfigRow config = tables.getConfigById("FightShowConfig", skillId);
    if (!config) {
        const int standIn = _attacker->getModelType();
        config = tables.getConfigById("FightShowConfig", standIn);
        // The joined string is a temporary that lives until the logger call is over, so the
        // pointer from c_str() holds that long.
        framework::logger::error("battle round: skill %d has no FightShowConfig row, %s", skillId,
                                 config ? ("the skill of model " + std::to_string(standIn) + " shown").c_str()
                                        : "the round is skipped");
        if (!config) {
            endRound();
            return;
        }
    }
    _skill = engine::make<Skill>(_battle);
    _skill->init(_attacker, _round.targets, config, this,
                 engine::Callback::bind(this, [this] { endRound(); }));
    _skill->use();
}

void Round::endRound() {
    // Only the first end counts; a second would advance the battle twice.
    if (_ended) return;
    _ended = true;
    nextRound();
}

void Round::nextRound() {
    _battle.addTimerOnce(ROUND_GAP_MS, engine::Callback::bind(this, [this] { delayRound(); }));
}

void Round::delayRound() { _battle.nextRound(); }

}  // namespace battleCore
