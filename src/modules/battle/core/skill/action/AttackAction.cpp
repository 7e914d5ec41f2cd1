/*
 * Runs two strands side by side, the attacker's animation and the bullets with their hits, and
 * joins them in checkEnd. onEnter starts the animation and a fallback timer, and whichever asks
 * first launches the bullets through delayLanuchButtle. A bullet reports its arrival to beHurt,
 * and the stack hit there reports to targetDone when it has finished. Each strand records its
 * progress before it calls checkEnd, so the order in which they finish does not matter.
 */
#include "modules/battle/core/skill/action/AttackAction.h"

#include "engine/ui/Widget.h"
#include "framework/log/Logger.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/Bullet.h"
#include "modules/battle/core/const/BattleConstants.h"
#include "modules/battle/core/skill/Skill.h"

namespace battleCore {

// Starts from HitTiming's defaults and replaces only the fields for which the tuple holds a usable
// type. A stage count below 1 is raised, so 0 gives 1 step, and an empty frame list leaves the
// default frames.
HitTiming AttackAction::timingOf(const engine::Value& bullet) {
    HitTiming timing;
    if (bullet[4].isInteger()) timing.steps = std::max(1, bullet[4].asInt32());
    if (bullet[5].isList() && !bullet[5].empty()) {
        timing.timings.clear();
        for (const engine::Value& frame : bullet[5].items()) timing.timings.push_back(frame.asInt32());
    }
    if (bullet[6].isNumber()) timing.deathDelay = bullet[6].asReal();
    if (bullet[7].isNumber()) timing.hurtDelay = bullet[7].asReal();
    return timing;
}

// Takes the last two digits of the model number: 306 gives 6 and 203 gives 3. Above 500 the digits
// do not count, so 501 gives 6 and not 1.
int AttackAction::attackerClass(int modelType) {
    return modelType > 500 ? AREA_CLASS : modelType % 100;
}

void AttackAction::onEnter(Skill& skill) {
    // Has to come first: column reads the row through the skill pointer set here and returns an
    // empty list without it.
    SkillAction::onEnter(skill);
    engine::RefPtr<AttackAction> hold(this);
    _attackerEnt = skill.getOwner();
    _battle = &skill.getBattle();
    _attackerType = _attackerEnt ? _attackerEnt->getModelType() : 0;
    _bulletInfo = skill.getConfig().get("bullet");
    _attackaction = column("attackaction");
    _hurtaction = column("hurtaction");
    _atkaction = column("atkaction");
    _targets = skill.getTargets();
    skill.addTimerOnce(LAUNCH_FALLBACK_MS,
                       engine::Callback::bind(this, [this] { delayLanuchButtle(); }));
    // Without an attacker no animation will complete, so that strand counts as finished. The
    // launch then counts every target as done, which ends the action, and the fallback timer later
    // finds _startHit set.
    if (!_attackerEnt) {
        _attackDone = true;
        delayLanuchButtle();
        return;
    }
    _attackerEnt->playAnimation(ModelAnimation::Attack, false,
                                engine::Callback::bind(this, [this] {
                                    _attackerEnt->playAnimation(ModelAnimation::Wait, true);
                                    _attackDone = true;
                                    checkEnd();
                                }),
                                ModelAnimation::HitEvent,
                                engine::Callback::bind(this, [this] { delayLanuchButtle(); }));
}

void AttackAction::delayLanuchButtle() {
    if (_startHit) return;
    // Set before the launch, because the checkEnd calls made inside lanuchButtle need it to be
    // true.
    _startHit = true;
    lanuchButtle();
}

void AttackAction::lanuchButtle() {
    PuppetFactory& puppets = _battle->puppets();
    for (const TargetRecord& target : _targets) {
        Puppet* stack = puppets.getEntity(target.index);
        if (!stack || !_attackerEnt) {
            framework::logger::error("battle round: target slot %d holds no stack, counted as done",
                                     target.index);
            // No bullet will report for this record, so it is counted here; otherwise checkEnd
            // would wait for it forever.
            targetDone();
            continue;
        }
        framework::logger::info("发射子弹index=%d", target.index);
        Bullet::Record record;
        record.startPos = _attackerEnt->getCenterPosition();
        record.endPos = stack->getCenterPosition();
        record.parent = _attackerEnt->getMapPanel();
        record.target = target;
        record.atkDir = _attackerEnt->getDirection();
        record.info = _bulletInfo;
        // The bullet's callback holds the action weakly, so an arrival after the action is gone
        // does nothing.
        engine::WeakRef<AttackAction> self(this);
        record.callback = [self](const TargetRecord& arrived) {
            if (AttackAction* action = self.get()) action->beHurt(arrived);
        };
        Bullet::create(*_battle, std::move(record));
    }
    attackEffect(_attackerEnt, _attackaction, true);
    launchAtkAction();
    // Needed when no later completion is left to call it, as with an empty target list and a
    // finished animation. If the loop has already ended the action, claimEnd drops this second
    // end.
    checkEnd();
}

void AttackAction::beHurt(const TargetRecord& target) {
    engine::RefPtr<AttackAction> hold(this);
    Puppet* stack = _battle->puppets().getEntity(target.index);
    // The stack may have left its slot while the bullet flew, and its record still has to be
    // counted.
    if (!stack) {
        targetDone();
        return;
    }
    stack->beHurt(target.bloods, target.num,
                  engine::Callback::bind(this, [this] { targetDone(); }), timingOf(_bulletInfo));
    attackEffect(stack, _hurtaction, !_hurtSoundPlayed);
    // Set after the effects, so the first hit plays its sounds and later hits only their other
    // entries.
    _hurtSoundPlayed = true;
}

void AttackAction::attackEffect(Puppet* stack, const engine::Value& list, bool soundsAllowed) {
    for (const engine::Value& entry : list.items()) {
        if (!soundsAllowed && entry[0].asText() == "sound") continue;
        actionEffect(stack, entry, {});
    }
}

void AttackAction::launchAtkAction() {
    if (_targets.empty()) return;
    const TargetRecord& first = _targets.front();
    const int attackerClassNumber = attackerClass(_attackerType);
    // The ones digit is the place within the camp: slot 24 gives 4. Slot 19 gives 9, outside 1 to
    // 6, and gets no area effect.
    const int slotNumber = first.index % 10;
    if (attackerClassNumber < AREA_CLASS || slotNumber < 1 || slotNumber > 6) return;
    framework::logger::info("判定 size,attackerType,index =%d %d %d",
                            static_cast<int>(_targets.size()), attackerClassNumber, slotNumber);
    const int camp = BattleCamp::ofSlot(first.index);
    // The direction is opposite to the target's camp: a target on the left gets an effect facing
    // right.
    const int dir = camp == BattleCamp::Left ? ModelDirection::Right : ModelDirection::Left;
    for (const engine::Value& entry : _atkaction.items()) {
        if (entry[0].asText() == "effect") {
            playAreaEffect(entry, camp, dir, slotNumber);
        } else {
            actionEffect(_attackerEnt, entry, {});
        }
    }
}

void AttackAction::playAreaEffect(const engine::Value& entry, int camp, int dir, int slotNumber) {
    const auto letter = HurtSkillConf::letterOf(entry[5].asInt32(), slotNumber);
    engine::Node* map = _battle->getBattleView().getMapPanel();
    engine::Node* anchor =
        letter && map ? map->getChildByName("indexPanel" + *letter + std::to_string(camp)) : nullptr;
    if (!anchor) return;
    anchor->setVisible(true);
    anchor->setLocalZOrder(AREA_Z);
    const std::string name = entry[1].asText();
    const double x = Puppet::EFFECT_POINT.x + entry[2].asReal();
    const double y = Puppet::EFFECT_POINT.y + entry[3].asReal();
    Battle* battle = _battle;
    engine::WeakRef<engine::Node> at(anchor);
    // The lambda may run from a timer after this call has returned, so it captures copies instead
    // of references to locals. The anchor is held weakly, and the effect is skipped if it is gone
    // by then.
    auto start = [battle, at, name, x, y, dir] {
        engine::Node* node = at.get();
        if (!node) return;
        engine::RefPtr<component::SpineEffect> effect = battle->startEffect(name, node);
        if (!effect) return;
        effect->setPosition(x, y);
        effect->setLocalZorder(AREA_Z);
        effect->setDirection(dir);
    };
    const int delay = entry[4].asInt32();
    if (delay > 0) {
        _battle->addTimerOnce(delay, engine::Callback::bind(this, start));
    } else {
        start();
    }
}

void AttackAction::targetDone() {
    ++_targetsDone;
    checkEnd();
}

void AttackAction::checkEnd() {
    // With three records, one of them on an empty slot, the launch counts 1 and the two hits bring
    // the count to 3. The last hit then ends the action if the animation is over; otherwise the
    // animation's completion does.
    if (_attackDone && _startHit && _targetsDone >= _targets.size()) endAction();
}

}  // namespace battleCore
