/*
 * Shows one pooled skeleton under a root node and passes its runtime events to listeners. The
 * constructor builds the root and calls createModel, which finds an instance and hooks one handler
 * to its four event slots. onSpineEvent then looks up the listeners by event name and by the
 * animation last given to playAnimation. finalize unhooks the handler, returns or drops the
 * instance and clears both node references, which the other node methods test before use.
 */
#include "component/SpineModel.h"

#include "component/SpineModelPool.h"
#include "engine/action/Action.h"
#include "framework/log/Logger.h"
#include "game/manager/TimerManager.h"

namespace component {

namespace {
// Shared by the immediate and the delayed return. The instance is detached without cleanup so that
// it can be used again, while the root, made for this one model, is simply taken off its parent.
void handBack(SpinePool& pool, const std::string& key,
              const engine::RefPtr<engine::SkeletonAnimation>& instance,
              const engine::RefPtr<engine::Node>& root) {
    pool.push(key, instance.get());
    instance->removeFromParentAndCleanup(false);
    root->removeFromParent();
}
}  // namespace

SpineModel::SpineModel(SpineModelPool& pool, int modelType, engine::Node* parent, bool isStoke,
                       bool preLoad)
    : Ref("SpineModel"), _pool(pool), _modelType(modelType), _isStoke(isStoke), _preLoad(preLoad) {
    _rootNode = engine::Node::create();
    if (parent) parent->addChild(_rootNode);
    createModel(modelType);
}

void SpineModel::createModel(int modelType) {
    _modelType = modelType;
    const std::string key = std::to_string(modelType);
    // A preloaded model passes over the idle instances and has a new one made.
    engine::RefPtr<engine::SkeletonAnimation> instance = _preLoad ? nullptr : _pool.pop(key);
    if (!instance) {
        instance = _pool.getSpineModel(modelType);
        if (instance && _isStoke) instance->setOutline({0, 0, 0});
    }
    _modelNode = instance;
    if (!instance || !_rootNode) return;
    // An instance from the pool keeps the opacity its last user set, for example a model that had
    // faded out, so it is made opaque again.
    instance->setOpacity(255);
    _rootNode->addChild(instance);
    registerEventHandler();
}

void SpineModel::playAnimation(const std::string& name, bool loop,
                               const engine::Callback& onComplete, const std::string& eventName,
                               const engine::Callback& onEvent) {
    if (!_modelNode) return;
    // Set before the animation starts, so an event raised during setAnimation is already looked up
    // under the new name.
    _curAnimation = name;
    _modelNode->setAnimation(0, name, loop);
    // Listeners add up over calls: playing "attack" twice with the same callback registers it
    // once, but a callback with another functionKey joins the first, and both are then called at
    // each completion.
    if (onComplete) addEventLister("complete", name, onComplete);
    if (!eventName.empty() && onEvent) addEventLister(eventName, name, onEvent);
}

// Callbacks count as equal when their functionKey is equal. A repeat is ignored and keeps its
// first place, and listeners are called in the order they were added.
void SpineModel::addEventLister(const std::string& event, const std::string& animation,
                                const engine::Callback& lister) {
    auto& listers = _eventListers[event][animation];
    for (const engine::Callback& known : listers) {
        if (known.functionKey() == lister.functionKey()) return;
    }
    listers.push_back(lister);
}

void SpineModel::removeEventLister(const std::string& event, const std::string& animation,
                                   const engine::Callback& lister) {
    // Looking up an unknown pair creates an empty list, which onSpineEvent walks without calling
    // anything.
    auto& listers = _eventListers[event][animation];
    std::erase_if(listers, [&](const engine::Callback& c) {
        return c.functionKey() == lister.functionKey();
    });
}

void SpineModel::registerEventHandler() {
    if (!_modelNode) return;
    // One handler serves all four slots, since the event value itself carries its type.
    const auto handler = engine::Callback::of<&SpineModel::onSpineEvent>(this);
    _modelNode->setStartListener(handler);
    _modelNode->setEndListener(handler);
    _modelNode->setCompleteListener(handler);
    _modelNode->setEventListener(handler);
}

void SpineModel::unregisterEventHandler() {
    if (!_modelNode) return;
    _modelNode->setStartListener({});
    _modelNode->setEndListener({});
    _modelNode->setCompleteListener({});
    _modelNode->setEventListener({});
}

void SpineModel::onSpineEvent(const engine::Value& event) {
    const std::string type = event["type"].asText();
    // Events placed in the animation are filed under their own name, the others under their type:
    // type "event" with name "hit" looks up "hit", while type "complete" looks up "complete".
    const std::string name = type == "event" ? event["name"].asText() : type;
    auto byEvent = _eventListers.find(name);
    if (byEvent == _eventListers.end()) return;
    auto byAnimation = byEvent->second.find(_curAnimation);
    if (byAnimation == byEvent->second.end()) return;
    // The loop runs over a copy, so a listener removed by an earlier one is still called this
    // time, and one added now waits for the next event.
    const std::vector<engine::Callback> listers =
        byAnimation->second;  // a listener may remove itself
    // A listener may release the last outside reference to the model; this one keeps it alive
    // until all of them have been called.
    engine::RefPtr<SpineModel> hold(this);
    for (const engine::Callback& lister : listers) lister();
}

void SpineModel::finalize(bool toPool) {
    if (!_modelNode) {
        framework::logger::info("释放的模型 不存在");
        return;
    }
    // Must come before the hand-back and before _modelNode is cleared: the next user of the
    // instance would otherwise send its events to this model, and unregistering needs the node.
    unregisterEventHandler();
    engine::RefPtr<engine::SkeletonAnimation> instance = _modelNode;
    engine::RefPtr<engine::Node> root = _rootNode;
    const std::string key = std::to_string(_modelType);
    if (!toPool) {
        instance->removeFromParent();
        root->removeFromParent();
    } else if (_isStoke) {
        // The delayed hand-back holds the nodes; a state's end drops it with them.
        const int delay = _preLoad ? PRELOAD_STOKE_POOL_DELAY_MS : STOKE_POOL_DELAY_MS;
        SpineModelPool& pool = _pool;
        // The timer belongs to the pool and the callback holds copies of the key and nodes, so the
        // model itself may be destroyed during the delay.
        _pool.timers().addOnce(
            delay,
            engine::Callback::bind(
                &pool, [&pool, key, instance, root] { handBack(pool, key, instance, root); }),
            &pool);
    } else {
        handBack(_pool, key, instance, root);
    }
    // The local references, or the copies in the delayed callback, carry the nodes from here on. A
    // second finalize finds no instance, logs and returns.
    _modelNode = nullptr;
    _rootNode = nullptr;
}

void SpineModel::setPosition(double x, double y) {
    if (_rootNode) _rootNode->setPosition({x, y});
}

engine::Vec2 SpineModel::getPosition() const {
    return _rootNode ? _rootNode->getPosition() : engine::Vec2{0, 0};
}

double SpineModel::getPositionX() const { return _rootNode ? _rootNode->getPositionX() : 0; }

void SpineModel::setPositionX(double x) {
    if (_rootNode) _rootNode->setPositionX(x);
}

void SpineModel::setLocalZOrder(int z) {
    if (_rootNode) _rootNode->setLocalZOrder(z);
}

void SpineModel::runAction(const engine::RefPtr<engine::Action>& action) {
    if (_rootNode) _rootNode->runAction(action);
}

void SpineModel::setVisible(bool visible) {
    if (_rootNode) _rootNode->setVisible(visible);
}

double SpineModel::getScaleX() const { return _rootNode ? _rootNode->getScaleX() : 0; }

double SpineModel::getScaleY() const { return _rootNode ? _rootNode->getScaleY() : 0; }

// Direction and scale share the x factor, so each setter multiplies by the other's stored value
// and they can be called in either order. setScale(0.5) and setDirection(-1) give x -0.5 and y
// 0.5.
void SpineModel::setDirection(double dir) {
    if (!_rootNode) return;
    _dir = dir;
    _rootNode->setScaleX(dir * _scale);
}

void SpineModel::setScale(double scale) {
    if (!_rootNode) return;
    _scale = scale;
    _rootNode->setScaleX(scale * _dir);
    // The direction is left out of y, so a negative one mirrors the model sideways without turning
    // it upside down.
    _rootNode->setScaleY(scale);
}

engine::Size SpineModel::getContentSize() const {
    return _modelNode ? _modelNode->getContentSize() : engine::Size{};
}

void SpineModel::setAnchorPoint(double x, double y) {
    if (_modelNode) _modelNode->setAnchorPoint({x, y});
}

// Runs on the skeleton instance inside the root, so it adds to what runAction does to the root.
void SpineModel::runModelAction(const engine::RefPtr<engine::Action>& action) {
    if (_modelNode) _modelNode->runAction(action);
}

// Applies to the instance, which takes the value back to the pool; createModel resets it on the
// next use.
void SpineModel::setOpacity(uint8_t opacity) {
    if (_modelNode) _modelNode->setOpacity(opacity);
}

void SpineModel::pause() {
    if (_modelNode) _modelNode->pause();
}

}  // namespace component
