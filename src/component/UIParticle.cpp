#include "component/UIParticle.h"

namespace component {

UIParticle::UIParticle(engine::Node* parent, const std::string& name) { play(parent, name); }

UIParticle::~UIParticle() { finalize(); }

void UIParticle::play(engine::Node* parent, const std::string& name) {
    finalize();
    _particle = engine::ParticleSystem::create("particle/" + name + ".plist");
    if (!_particle) return;
    _particle->setLocalZOrder(Z_ORDER);
    if (parent) parent->addChild(_particle);
    if (name == "lines") setLines();
}

void UIParticle::setLines() {
    if (!_particle) return;
    _particle->setAngle(0);
    _particle->setAngleVar(360);
    _particle->setEmissionRate(20);
    _particle->setLife(2);
    _particle->setLifeVar(1);
    _particle->setSpeed(500);
    _particle->setSpeedVar(100);
    _particle->setStartSize(100);
    _particle->setStartSizeVar(80);
    _particle->setEndSize(400);
    _particle->setEndSizeVar(300);
    _particle->setStartColor({255, 255, 255, 0});
    _particle->setStartColorVar({0, 0, 0, 0});
    _particle->setEndColor({255, 255, 255, 1});
    _particle->setEndColorVar({0, 0, 0, 0.5});
}

void UIParticle::setPosition(double x, double y) {
    if (_particle) _particle->setPosition({x, y});
}

void UIParticle::finalize() {
    if (_particle) _particle->removeFromParent();
    _particle = nullptr;
}

}  // namespace component
