#pragma once
// One round of the record shown as one skill of its attacker. Skill id 0,
// an attacker slot holding no stack, or a skill id without a FightShowConfig
// row (when the attacker's own model has none either) shows nothing; every
// round ends with its 100 ms pause and then asks the director for the next.
#include "engine/core/Ref.h"
#include "modules/battle/core/BattleRecord.h"

namespace battleCore {

class Battle;
class Puppet;
class Skill;

class Round : public engine::Ref {
public:
    static constexpr int ROUND_GAP_MS = 100;

    Round(const RoundRecord& round, Battle& battle);

    void startRound();
    void useSkill(int skillId);
    void endRound();
    void nextRound();
    void delayRound();

    const RoundRecord& getRound() const { return _round; }
    Puppet* getAttacker() const { return _attacker; }

private:
    RoundRecord _round;
    Battle& _battle;
    Puppet* _attacker = nullptr;
    engine::RefPtr<Skill> _skill;
    bool _ended = false;
};

}  // namespace battleCore
