#pragma once
// A particle system from "particle/<name>.plist" at z order 50 on a parent.
// The name "lines" always gets the built-in preset, whatever its file says
// (its colours are set as written: 255 for red, green and blue).
#include <string>

#include "engine/anim/ParticleSystem.h"

namespace component {

class UIParticle {
public:
    static constexpr int Z_ORDER = 50;

    UIParticle(engine::Node* parent, const std::string& name);
    ~UIParticle();
    UIParticle(const UIParticle&) = delete;
    UIParticle& operator=(const UIParticle&) = delete;

    void play(engine::Node* parent, const std::string& name);
    void setLines();
    void setPosition(double x, double y);
    engine::ParticleSystem* getRootNode() const { return _particle.get(); }
    void finalize();

private:
    engine::RefPtr<engine::ParticleSystem> _particle;
};

}  // namespace component
