/*
 * Flies one projectile from start to end and then takes its nodes down. create registers the
 * bullet with the battle and launches it; launch builds the visual under a root node, then either
 * arrives on the spot or runs a timed move that ends in onArrived. Arrival and an outside finalize
 * both end in finalize, where _done turns a second call into a no-op.
 */
#include "modules/battle/core/Bullet.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "framework/log/Logger.h"
#include "modules/battle/core/Battle.h"

namespace battleCore {

namespace {

// Element 4 of the tuple: a number, or a number written as text; 0 when neither.
double speedOf(const engine::Value& value) {
    if (value.isNumber()) return value.asReal();
    if (!value.isText()) return 0;
    const std::string text = value.asText();
    // strtod has to use up the whole text: "12.5" gives 12.5, while "12px" and "inf" give 0.
    char* end = nullptr;
    const double speed = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(speed) ? speed : 0;
}

}  // namespace

engine::RefPtr<Bullet> Bullet::create(Battle& battle, Record record) {
    engine::RefPtr<Bullet> bullet(new Bullet(battle, std::move(record)));
    // Tracking comes before launch because launch may arrive, call back and finalize before it
    // returns.
    battle.trackBullet(bullet.get());
    bullet->launch();
    return bullet;
}

// _info is declared ahead of _bulletType, _bulletImg and _speed, so it is already set when they
// read entries 1 to 3 of it; keep that order in the class.
Bullet::Bullet(Battle& battle, Record record)
    : Ref("Bullet"),
      _battle(battle),
      _startPos(record.startPos),
      _endPos(record.endPos),
      _callback(std::move(record.callback)),
      _typeId(record.typeId),
      _parent(record.parent),
      _target(std::move(record.target)),
      _atkDir(record.atkDir),
      _info(record.info),
      _bulletType(_info[1].asText()),
      _bulletImg(_info[2].asText()),
      _speed(speedOf(_info[3])) {}

void Bullet::launch() {
    _rootNode = engine::Node::create();
    if (_parent) _parent->addChild(_rootNode, ROOT_Z);
    engine::Node* visual = nullptr;
    if (_bulletType == SPINE_KIND) {
        engine::RefPtr<component::SpineEffect> effect =
            _battle.startEffect(_bulletImg, _rootNode.get(), true);
        if (effect) {
            effect->setDirection(_atkDir);
            _effect = effect.get();
            visual = effect->getRootNode();
        }
    } else {
        // A whole image of its own, not an atlas frame.
        engine::RefPtr<engine::Sprite> image = engine::Sprite::create("bg/bullet/" + _bulletImg + ".png");
        _rootNode->addChild(image);
        _image = image.get();
        visual = image.get();
    }
    if (visual) visual->setPosition(_startPos);

    const double dx = _endPos.x - _startPos.x;
    const double dy = _endPos.y - _startPos.y;
    const double distance = std::hypot(dx, dy);
    if (distance == 0 || _speed <= 0) {
        if (_speed <= 0)
            framework::logger::error("bullet %s: speed %s is no speed, it arrives at once",
                                     _bulletImg.c_str(), _info[3].describe().c_str());
        onArrived();
        return;
    }
    _flightSeconds = distance / _speed;
    // dx 0 is split off to avoid dividing by it. With dx 10, dy 10 and _atkDir 1 the slope is 45
    // and _turn is -45.
    const double slope = dx == 0 ? (dy > 0 ? 90.0 : -90.0) : std::atan(dy / dx) * 180 / std::numbers::pi;
    _turn = slope * _atkDir * -1;
    if (visual) visual->setRotation(_turn);
    // The flight holds the bullet until it arrives or is finalized.
    engine::RefPtr<Bullet> flying(this);
    _rootNode->runAction(engine::Sequence::create(
        engine::MoveBy::create(_flightSeconds, {dx, dy}),
        engine::CallFunc::create(engine::Callback::lambda([flying] { flying->onArrived(); }))));
}

void Bullet::onArrived() {
    if (_done) return;
    // The callback may drop other references to this bullet, so one is held until finalize is
    // through.
    engine::RefPtr<Bullet> hold(this);
    if (_callback) _callback(_target);
    finalize();
}

void Bullet::finalize() {
    if (_done) return;
    // Set before anything is released, so a call that comes back in here during the teardown
    // returns at once.
    _done = true;
    if (component::SpineEffect* effect = _effect.get()) effect->finalize();
    if (_rootNode) {
        _rootNode->stopAllActions();
        _rootNode->removeFromParent();
    }
    _rootNode = nullptr;
    _callback = nullptr;
}

engine::Node* Bullet::getVisual() const {
    if (component::SpineEffect* effect = _effect.get()) return effect->getRootNode();
    return _image.get();
}

}  // namespace battleCore
