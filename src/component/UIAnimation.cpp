/*
 * Loads an armature in the background, shows it on the parent and reports when its movement is
 * over. play starts the load, onLoaded builds the armature, and onMovement takes it down. Parent
 * and armature are weak references, so they are read again and checked for null at the moment of
 * use.
 */
#include "component/UIAnimation.h"

#include "engine/anim/ArmatureDataManager.h"
#include "framework/utils/NodeUtils.h"

namespace component {

UIAnimation::UIAnimation(engine::ArmatureDataManager& armatures, engine::Node* parent, std::string name,
                         bool isLoop, engine::Callback callback)
    : Ref("UIAnimation"),
      _armatures(armatures),
      _parent(parent),
      _name(std::move(name)),
      _isLoop(isLoop),
      _callback(std::move(callback)) {}

void UIAnimation::play(const std::string& animationName, bool isAdaptive) {
    _isAdaptive = isAdaptive;
    loadAnimation(_parent.get(), _name, _isLoop, animationName);
}

void UIAnimation::loadAnimation(engine::Node* parent, const std::string& name, bool isLoop,
                                const std::string& animationName) {
    // Replaces the settings given to the constructor. When play calls this, the first three
    // arguments are the members' own values, so nothing changes.
    _parent = parent;
    _name = name;
    _isLoop = isLoop;
    _animationName = animationName;
    _armatures.addArmatureFileInfoAsync("effect/" + name + ".ExportJson",
                                        engine::Callback::of<&UIAnimation::onLoaded>(this));
}

void UIAnimation::onLoaded(const engine::Value& progress) {
    engine::Node* parent = _parent.get();
    // Partial progress such as 0.5 is ignored; only 1 goes on. A parent destroyed during the load
    // ends the work here.
    if (progress.asReal() < 1 || !parent) return;
    auto armature = _armatures.createArmature(_name);
    if (!armature) return;
    armature->play(_animationName);
    parent->addChild(armature, ARMATURE_Z_ORDER);
    _armature = armature.get();
    if (_isAdaptive) adaptiveArmature(armature.get());
    // Set after play, so the start of this movement is not taken for its end.
    armature->setMovementEventCallFunc(engine::Callback::of<&UIAnimation::onMovement>(this));
}

void UIAnimation::onMovement(const engine::Value&) {
    if (_isLoop) return;
    // Removed before the callback, which therefore finds the armature already off the parent.
    if (engine::Armature* armature = _armature.get()) armature->removeFromParent();
    if (_callback) _callback();
}

void UIAnimation::pause() {
    if (engine::Armature* armature = _armature.get()) armature->pause();
}

void UIAnimation::resume() {
    if (engine::Armature* armature = _armature.get()) armature->resume();
}

void UIAnimation::adaptiveArmature(engine::Armature* armature) {
    armature->setPositionX(framework::NodeUtils::getCenterPosition().first);
}

}  // namespace component
