/*
 * Plays frame animations on one sprite by building an action tree for each request. The play
 * methods share an order: stop the sprite, pick the delay, build the clip through animate, then
 * wrap it in repeats or sequences and run it. A clip without frames ends the call after the stop,
 * so the sprite is left idle. Once finalize has dropped the sprite, the methods that need it do
 * nothing and the position getters return 0.
 */
#include "component/UIMovieClip.h"

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/anim/Animation.h"
#include "engine/anim/FrameClip.h"

namespace component {

UIMovieClip::UIMovieClip(std::string name, double delay)
    : _name(std::move(name)), _delay(delay), _rootNode(engine::Sprite::create()) {}

UIMovieClip::~UIMovieClip() { finalize(); }

void UIMovieClip::setParent(engine::Node* parent) {
    // The pointer does not own the parent and is never followed later; finalize only tests it to
    // decide whether the sprite must be detached.
    _parent = parent;
    if (parent && _rootNode) parent->addChild(_rootNode);
}

std::vector<engine::RefPtr<engine::SpriteFrame>> UIMovieClip::addFrames(const std::string& name) const {
    return engine::FrameClip::collectFrames(name);
}

engine::RefPtr<engine::ActionInterval> UIMovieClip::animate(const std::string& name, double delay) const {
    auto animation = engine::FrameClip::createAnimation(name, delay);
    if (!animation) return nullptr;
    return engine::Animate::create(animation);
}

void UIMovieClip::play(bool loop, engine::Callback callback, double delay,
                       engine::RefPtr<engine::FiniteTimeAction> action, double timeOne, double timeTwo) {
    if (!_rootNode) return;
    _rootNode->stopAllActions();
    // A delay of 0 or less means the one given to the constructor.
    const double d = delay > 0 ? delay : _delay;
    const std::size_t frames = addFrames(_name).size();
    auto clip = animate(_name, d);
    if (!clip) return;
    if (action) {
        // With times 1 and 1.5, a delay of 0.04 and 10 frames, this is 5 / 0.4 = 12.5, so 12 runs.
        // The null check above must come first: it also keeps the frame count from being 0 in this
        // division.
        const unsigned n = static_cast<unsigned>(std::floor((timeOne + timeTwo) * 2 / (d * frames)));
        // A spawn lasts as long as its longer part, so the next round starts once both the repeats
        // and the action are done.
        auto pair = engine::Spawn::create(engine::Repeat::create(clip, n), action);
        _rootNode->runAction(engine::RepeatForever::create(pair));
    } else if (loop) {
        _rootNode->runAction(engine::RepeatForever::create(clip));
    } else if (callback) {
        // The callback is used only here; an action or a loop takes precedence and leaves it
        // uncalled.
        _rootNode->runAction(engine::Sequence::create(clip, engine::CallFunc::create(callback)));
    } else {
        _rootNode->runAction(clip);
    }
}

void UIMovieClip::playActionName(const std::string& name, bool loop, engine::Callback callback, double delay) {
    // The new name stays, so later play and playResEffect calls use this clip too.
    _name = name;
    play(loop, std::move(callback), delay);
}

void UIMovieClip::playResEffect(bool loop, engine::Callback callback, double delay,
                                engine::RefPtr<engine::FiniteTimeAction> action) {
    if (!_rootNode) return;
    _rootNode->stopAllActions();
    auto clip = animate(_name, delay > 0 ? delay : _delay);
    if (!clip) return;
    if (!action) {
        if (loop) {
            _rootNode->runAction(engine::RepeatForever::create(clip));
        } else {
            _rootNode->runAction(clip);
        }
        return;
    }
    // With an action the sequence runs once and the loop flag has no effect.
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps{clip, action};
    if (callback) steps.push_back(engine::CallFunc::create(callback));
    _rootNode->runAction(engine::Sequence::create(std::move(steps)));
}

void UIMovieClip::playBird(bool loop, engine::Callback callback, double delay, const BirdFlight& flight) {
    if (!_rootNode) return;
    _rootNode->stopAllActions();
    const double d = delay > 0 ? delay : _delay;
    auto one = animate(flight.clipOne, d);
    auto two = animate(flight.clipTwo, d);
    if (!one || !two) return;
    engine::RefPtr<engine::FiniteTimeAction> first = engine::Repeat::create(one, flight.countOne);
    engine::RefPtr<engine::FiniteTimeAction> second = engine::Repeat::create(two, flight.countTwo);
    // A wait of 4 gives 2, so clip one leads; a wait of 3 gives 1.5, so clip two leads.
    const bool oneFirst = std::fmod(flight.wait / 2, 1.0) == 0;
    auto pair = oneFirst ? engine::Sequence::create(first, second) : engine::Sequence::create(second, first);
    // Without a move only the clips run: the callback is not used, and loop decides between once
    // and for ever.
    if (!flight.move) {
        if (loop) {
            _rootNode->runAction(engine::RepeatForever::create(pair));
        } else {
            _rootNode->runAction(pair);
        }
        return;
    }
    // Two endless actions run side by side from here, this one changing frames and the lap below
    // changing position. The loop flag is not consulted.
    _rootNode->runAction(engine::RepeatForever::create(pair));
    // The lap: the callback, back to the start, and the same flight again, for ever.
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> lap;
    if (callback) lap.push_back(engine::CallFunc::create(callback));
    lap.push_back(engine::Place::create({0, 0}));
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> flightSteps{flight.move};
    if (flight.second) flightSteps.push_back(flight.second);
    auto once = engine::Sequence::create(std::move(flightSteps));
    // The flight goes in front of the steps already listed, so a lap is flight, callback, then the
    // jump to the start; the callback still finds the sprite where the flight ended.
    lap.insert(lap.begin(), once);
    _rootNode->runAction(engine::RepeatForever::create(engine::Sequence::create(std::move(lap))));
}

void UIMovieClip::finalize() {
    if (!_rootNode) return;
    _rootNode->stopAllActions();
    if (_parent) _rootNode->removeFromParent();
    // Clearing the pointer makes a second finalize, such as the destructor's after an explicit
    // call, return at once.
    _rootNode = nullptr;
    _parent = nullptr;
}

void UIMovieClip::setName(const std::string& name) {
    // This names the sprite node only; getName and the choice of clip read _name, which stays as
    // it was.
    if (_rootNode) _rootNode->setName(name);
}
void UIMovieClip::setPosition(double x, double y) {
    if (_rootNode) _rootNode->setPosition({x, y});
}
double UIMovieClip::getPositionX() const { return _rootNode ? _rootNode->getPositionX() : 0; }
double UIMovieClip::getPositionY() const { return _rootNode ? _rootNode->getPositionY() : 0; }
void UIMovieClip::setVisible(bool visible) {
    if (_rootNode) _rootNode->setVisible(visible);
}
void UIMovieClip::setAnchorPoint(double x, double y) {
    if (_rootNode) _rootNode->setAnchorPoint({x, y});
}
void UIMovieClip::setLocalZOrder(int z) {
    if (_rootNode) _rootNode->setLocalZOrder(z);
}
void UIMovieClip::setScale(double s) {
    if (_rootNode) _rootNode->setScale(s);
}
// A negative factor mirrors that axis, so (-1, 1) flips left and right. It writes the same scale
// as setScale, so the later call wins.
void UIMovieClip::setDir(double x, double y) {
    if (!_rootNode) return;
    _rootNode->setScaleX(x);
    _rootNode->setScaleY(y);
}
void UIMovieClip::stopAllActions() {
    if (_rootNode) _rootNode->stopAllActions();
}
// The action joins whatever is running; the next play method stops it along with the clip.
void UIMovieClip::runCustomAction(const engine::RefPtr<engine::Action>& action) {
    if (_rootNode) _rootNode->runAction(action);
}
void UIMovieClip::setRotation(double degrees) {
    if (_rootNode) _rootNode->setRotation(degrees);
}
void UIMovieClip::setSkewX(double degrees) {
    if (_rootNode) _rootNode->setSkewX(degrees);
}
void UIMovieClip::setSkewY(double degrees) {
    if (_rootNode) _rootNode->setSkewY(degrees);
}

}  // namespace component
