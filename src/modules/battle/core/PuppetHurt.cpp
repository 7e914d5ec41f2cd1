// How a stack takes one bullet's hits: health, staged hurt numbers, the
// deaths of single models by remaining health and the hurt reaction.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "framework/log/Logger.h"
#include "framework/utils/ServerNumbers.h"
#include "modules/battle/core/Battle.h"
#include "modules/battle/core/Puppet.h"
#include "modules/battle/core/blood/effect/BloodEffect.h"
#include "modules/battle/core/blood/factories/NumFactory.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

namespace {

int64_t secondsToMs(double seconds) { return std::llround(std::max(0.0, seconds) * 1000); }

// Down to the millisecond, so that a stage falls on the frame it names.
int64_t framesToMs(double frames) {
    // The 1e-6 makes up for floating-point error: a product that should be 100 but comes out as
    // 99.9999999 still gives 100, not 99.
    return static_cast<int64_t>(std::floor(std::max(0.0, frames) * Puppet::FRAME_SECONDS * 1000 + 1e-6));
}

// A completion that runs its callback the first time only.
engine::Callback once(const engine::Callback& callback) {
    if (!callback) return callback;
    // The flag is shared by all copies of the returned callback, and is set before the call so
    // that a callback leading back here finds it set.
    auto done = std::make_shared<bool>(false);
    return engine::Callback::lambda([callback, done] {
        if (*done) return;
        *done = true;
        callback();
    });
}

}  // namespace

// Applies all the records to the health first, then marks the models that the new health no longer
// carries, and last plays their deaths or the hurt reaction. The completion does not wait for the
// staged numbers.
void Puppet::beHurt(const std::vector<BloodRecord>& bloods, int num, const engine::Callback& onDone,
                    const HitTiming& timing) {
    const engine::Callback done = once(onDone);
    if (_curHp <= 0 || _liveModelNum == 0) {
        // Nothing is left to react or to die (a heal may have lifted a fallen
        // stack's health): the hit is over at once.
        for (const BloodRecord& blood : bloods)
            cutHp(blood.delta, num, blood.state, timing.steps, timing.timings);
        if (done) done();
        return;
    }
    for (const BloodRecord& blood : bloods)
        cutHp(blood.delta, num, blood.state, timing.steps, timing.timings);

    const double n = static_cast<double>(_defaultModelNum);
    // Model i needs health above (i - 1) / n of the maximum. With 4 models and 500 of 1000 left, f
    // is 0.5: models 3 (0.5) and 4 (0.75) are marked, 1 (0) and 2 (0.25) stay. A maximum of zero
    // gives f = 0, which marks all that are not yet dying.
    const double f = _maxHp > 0 ? static_cast<double>(_curHp) / static_cast<double>(_maxHp) : 0;
    std::vector<int> marked;
    for (int i = 1; i <= _defaultModelNum; ++i) {
        if (!isDying(i) && f <= (i - 1) / n) marked.push_back(i);
    }
    // Entered before any death plays, since at zero health beDeath comes only after deathDelay.
    for (int i : marked) _deathMap.insert(i);

    if (_curHp > 0) {
        for (int i : marked) beDeath(i, {});
    } else {
        // The hit is over with the stack's last death, whichever hit marked it.
        _onAllDead.push_back(done);
        addTimerOnce(secondsToMs(timing.deathDelay), engine::Callback::bind(this, [this, marked] {
                         for (int i : marked) beDeath(i, {});
                     }));
        return;
    }
    if (_liveModelNum == 0) return;
    // Hidden through the delay and the hurt animation; the health is read again at the end, as a
    // later hit may have emptied it by then.
    if (_infoPanel) _infoPanel->setVisible(false);
    addTimerOnce(secondsToMs(timing.hurtDelay),
                 engine::Callback::bind(this, [this, done] {
                     playAnimation(ModelAnimation::Hurt, false,
                                   engine::Callback::bind(this, [this, done] {
                                       playAnimation(ModelAnimation::Wait, true);
                                       if (_curHp > 0 && _infoPanel) _infoPanel->setVisible(true);
                                       if (done) done();
                                   }));
                     characterColor(255, 0, 0);
                 }));
}

// A positive delta takes health, a negative one heals. The health changes at once, which beHurt
// relies on right after the call; only the numbers are spread over timers, and each stage shows
// the running total so far, not its own share.
void Puppet::cutHp(int64_t delta, int num, int state, int steps, const std::vector<int>& timings) {
    // A hit takes at most what is left, and a heal lifts a stack to the record's maximum at most.
    int64_t hp = framework::ServerNumbers::sub(_curHp, delta);
    // delta is cut along with the health, so that the numbers and the camp's bar get what was
    // really taken: 300 left and a hit of 500 give health 0 and delta 300.
    if (hp < 0) {
        delta = _curHp;
        hp = 0;
    } else if (hp > BattleRecord::MAX_HP) {
        hp = BattleRecord::MAX_HP;
        delta = _curHp - hp;
    }
    if (state == HurtType::CritHurt) _battle.playShark();
    _curHp = hp;
    setHpTxt(_curHp, num);
    _battle.getBattleView().cutHpByCamp(delta, _camp);

    // With steps 3, timings {10, 14, 20} and delta 100, the stages start at frames 10, 14 and 20
    // and show 33, 66 and 100. The first two last 4 and 6 frames; a stage with no later timing
    // takes LAST_STAGE_FRAMES.
    steps = std::max(1, steps);
    const std::vector<int> frames = timings.empty() ? std::vector<int>{0} : timings;
    double at = frames[0];
    for (int k = 1; k <= steps; ++k) {
        const double gap = static_cast<std::size_t>(k) < frames.size()
                               ? frames[static_cast<std::size_t>(k)] - frames[static_cast<std::size_t>(k) - 1]
                               : LAST_STAGE_FRAMES;
        // The last stage takes delta itself, so that neither the flooring nor the double can leave
        // the final number off.
        const int64_t value = k == steps ? delta
                                         : static_cast<int64_t>(std::floor(
                                               static_cast<double>(delta) * k / steps));
        const double seconds = std::max(0.0, gap) * FRAME_SECONDS;
        addTimerOnce(framesToMs(at),
                     engine::Callback::bind(this, [this, value, state, seconds, k, steps] {
                         playBloodEffect(value, state, seconds, k + 1, steps);
                     }));
        // A timing earlier than the one before it adds nothing, so a stage is never due ahead of
        // its predecessor.
        at += std::max(0.0, gap);
    }
}

// One node per hurt type is made on first use and then reused, so a new stage or hit of that type
// takes over the number still showing.
void Puppet::playBloodEffect(int64_t value, int hurtType, double seconds, int stage, int steps) {
    if (!_rootNode) return;
    const int64_t shown = value < 0 ? -value : value;
    engine::RefPtr<engine::Node>& node = _boolItems[hurtType];
    if (!node) {
        node = NumFactory::getNumByType(_battle.services().textures, hurtType, shown);
        node->setPosition(EFFECT_POINT);
        _rootNode->addChild(node, HURT_NUMBER_Z);
    }
    NumFactory::setValue(node.get(), hurtType, shown);
    // Stopping the old actions also drops their pending completion, which would hide the node in
    // the middle of the new stage. In the captioned types the digits that carry it are a child,
    // hence the loop.
    node->stopAllActions();
    for (const auto& child : node->getChildren()) child->stopAllActions();
    node->setVisible(true);
    // Weak, so that the completion neither keeps the node alive nor touches it once it is gone.
    engine::WeakRef<engine::Node> weak(node.get());
    BloodEffect::play(BloodEffect::Record{node.get(), hurtType, seconds, stage, steps,
                                          engine::Callback::lambda([weak] {
                                              if (engine::Node* n = weak.get()) n->setVisible(false);
                                          })});
}

void Puppet::beDeath(int modelNumber, const engine::Callback& onDeathDone) {
    component::SpineModel* model = getModel(modelNumber);
    if (!model) return;
    _deathMap.insert(modelNumber);
    flushListeners(modelNumber);
    engine::Callback dead = engine::Callback::bind(
        this, [this, modelNumber, onDeathDone] { onModelDead(modelNumber, onDeathDone); });
    engine::SkeletonAnimation* node = model->getModelNode();
    // Without a skeleton or a Die animation no "complete" event would come, so the model counts as
    // dead at once.
    if (!node || !node->getData().findAnimation(std::string(ModelAnimation::Die))) {
        dead();
        return;
    }
    model->playAnimation(std::string(ModelAnimation::Die), false);
    listenOnce(modelNumber, "complete", std::string(ModelAnimation::Die), [dead] { dead(); });
}

void Puppet::onModelDead(int modelNumber, const engine::Callback& onDeathDone) {
    _liveModelNum = std::max(0, _liveModelNum - 1);
    if (component::SpineModel* model = getModel(modelNumber)) model->setVisible(false);
    if (onDeathDone) onDeathDone();
    if (_liveModelNum > 0) return;
    framework::logger::info("=========beDeathCallback===============");
    // Taken out before the calls, so that a callback adding to _onAllDead does not disturb the
    // loop and none of them is run again by a later death.
    std::vector<engine::Callback> waiting;
    waiting.swap(_onAllDead);
    for (const engine::Callback& callback : waiting) {
        if (callback) callback();
    }
    hideInfoPanel();
}

}  // namespace battleCore
