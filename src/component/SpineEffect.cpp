/*
 * Plays a named skeleton under its own root node and returns it to the pool afterwards.
 * createEffect takes an idle instance or has one made, then hooks the complete event to
 * onSpineEvent, which starts a timer that calls finalize. finalize lets go of the nodes and starts
 * a second timer for the hand-back. The effect refers to its nodes weakly, while the instance's
 * listener refers to the effect strongly, so disconnect is what ends that hold.
 */
#include "component/SpineEffect.h"

#include "component/SpineEffectPool.h"
#include "game/manager/TimerManager.h"

namespace component {

// Only the parent keeps the root alive once the constructor returns. Without a parent the weak
// reference is already empty when createEffect runs, and nothing is played.
SpineEffect::SpineEffect(SpineEffectPool& pool, engine::Node* parent, bool isLoop, bool preLoad)
    : Ref("SpineEffect"), _pool(pool), _isLoop(isLoop), _preLoad(preLoad) {
    auto root = engine::Node::create();
    if (parent) parent->addChild(root);
    _rootNode = root.get();
}

engine::RefPtr<SpineEffect> SpineEffect::create(SpineEffectPool& pool, const std::string& name,
                                                engine::Node* parent, bool isLoop, bool preLoad) {
    // The reference is taken before createEffect runs, because that method stores a further RefPtr
    // to the effect in the listener.
    engine::RefPtr<SpineEffect> effect(new SpineEffect(pool, parent, isLoop, preLoad));
    effect->createEffect(name);
    return effect;
}

void SpineEffect::createEffect(const std::string& name) {
    _name = name;
    engine::Node* root = _rootNode.get();
    // A preloaded effect skips the idle instances and gets a newly made one.
    engine::RefPtr<engine::SkeletonAnimation> instance = _preLoad ? nullptr : _pool.pop(name);
    if (!instance) instance = _pool.getSpineEffect(name);
    if (!instance || !root) return;
    root->addChild(instance);
    _effectNode = instance.get();
    instance->setCompleteListener(engine::Callback::lambda(
        [self = engine::RefPtr<SpineEffect>(this)](const engine::Value& event) {
            self->onSpineEvent(event);
        },
        "SpineEffect complete"));
    instance->setAnimation(0, "animation", _isLoop);
    instance->resume();
}

void SpineEffect::onSpineEvent(const engine::Value&) {
    // disconnect destroys the listener and the reference it captured, which may be the last one.
    // This one keeps the effect alive here, and its copy in the timer's callback keeps it until
    // finalize has run.
    engine::RefPtr<SpineEffect> hold(this);
    disconnect();
    _pool.timers().addOnce(COMPLETE_FINALIZE_DELAY_MS,
                           engine::Callback::bind(&_pool, [hold] { hold->finalize(); }), &_pool);
}

void SpineEffect::disconnect() {
    if (engine::SkeletonAnimation* instance = _effectNode.get()) instance->setCompleteListener({});
}

void SpineEffect::finalize() {
    engine::RefPtr<engine::SkeletonAnimation> instance = _effectNode.lock();
    engine::RefPtr<engine::Node> root = _rootNode.lock();
    // A second call stops here, so a timer that fires after a caller has already finalized the
    // effect hands nothing back twice.
    if (!instance) return;
    disconnect();
    _effectNode = nullptr;
    _rootNode = nullptr;
    SpineEffectPool& pool = _pool;
    // The callback takes copies of the name and the node references and does not touch the effect,
    // which may be gone 100 ms later. After a normal completion the hand-back comes about 130 ms
    // after the event.
    const std::string name = _name;
    _pool.timers().addOnce(POOL_DELAY_MS,
                           engine::Callback::bind(&pool,
                                                  [&pool, name, instance, root] {
                                                      pool.push(name, instance.get());
                                                      // Detached without cleanup because the instance will
                                                      // be used again; the pool calls cleanup itself when
                                                      // it frees one.
                                                      instance->removeFromParentAndCleanup(false);
                                                      if (root) root->removeFromParent();
                                                  }),
                           &pool);
}

void SpineEffect::setPosition(double x, double y) {
    if (engine::Node* root = _rootNode.get()) root->setPosition(x, y);
}

void SpineEffect::setLocalZorder(int z) {
    if (engine::Node* root = _rootNode.get()) root->setLocalZOrder(z);
}

void SpineEffect::setDirection(double dir) {
    if (engine::Node* root = _rootNode.get()) root->setScaleX(dir * _scale);
}

// Turns the skeleton instance, whereas position, order and direction act on the root.
void SpineEffect::setRotation(double degrees) {
    if (engine::SkeletonAnimation* instance = _effectNode.get()) instance->setRotation(degrees);
}

}  // namespace component
