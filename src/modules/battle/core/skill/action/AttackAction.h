#pragma once
// The attack: the attacker's living models play "attack" once; the bullets
// leave at the first of every model's "hit" frame event or 1000 ms after the
// action began (once); each arrival hands that target its hits and plays the
// row's `hurtaction` on it (its sounds at the first arrival only). At the
// launch the row's `attackaction` plays on the attacker and, for attackers of
// class 6 (model number above 5, or any model above 500), the `atkaction`
// area effects on the battlefield's area anchors. The action ends when the
// attack animation has completed and every target record is done; a target
// whose slot holds no stack is done at the launch.
#include <vector>

#include "engine/core/Value.h"
#include "modules/battle/core/BattleRecord.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/skill/action/SkillAction.h"

namespace battleCore {

class Battle;

class AttackAction : public SkillAction {
public:
    static constexpr int LAUNCH_FALLBACK_MS = 1000;
    static constexpr int AREA_CLASS = 6;
    static constexpr int AREA_Z = 1000;

    void onEnter(Skill& skill) override;
    void delayLanuchButtle();
    void lanuchButtle();
    void beHurt(const TargetRecord& target);
    void attackEffect(Puppet* stack, const engine::Value& list, bool soundsAllowed);
    void launchAtkAction();

    // The bullet tuple's hit timing: stages, their frames, death and hurt delays.
    static HitTiming timingOf(const engine::Value& bullet);
    // An attacker's class: its model number, 6 for any model above 500.
    static int attackerClass(int modelType);

private:
    void targetDone();
    void checkEnd();
    void playAreaEffect(const engine::Value& entry, int camp, int dir, int slotNumber);

    Puppet* _attackerEnt = nullptr;
    Battle* _battle = nullptr;
    int _attackerType = 0;
    engine::Value _bulletInfo;
    engine::Value _attackaction;
    engine::Value _hurtaction;
    engine::Value _atkaction;
    std::vector<TargetRecord> _targets;
    bool _startHit = false;
    bool _attackDone = false;
    std::size_t _targetsDone = 0;
    bool _hurtSoundPlayed = false;
};

}  // namespace battleCore
