#pragma once
// A particle system in the common particle plist format ("particle/<name>.plist"):
// gravity or radius emitter, every emitter field with its variance, colours,
// sizes and spins from start to end, emission rate, duration (-1: for ever)
// and texture. Particles advance on a schedule of this node, so the system
// stops with pause() and follows the engine time scale.
//
// Position types: free (emitted particles stay where they were emitted in
// the world when the emitter moves), relative (they follow the emitter's
// parent and stay behind when the emitter moves within it) and grouped
// (they move with the emitter). Random numbers come from a generator of the
// system's own with a fixed seed, so runs repeat exactly.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleConfig {
    int totalParticles = 0;
    double duration = -1;
    double emissionRate = 0;
    double life = 0, lifeVar = 0;
    double angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    Vec2 sourcePosition, posVar;
    double startSize = 0, startSizeVar = 0, endSize = 0,
           endSizeVar = 0;  // endSize -1: as the start
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    double startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees
    // Gravity mode.
    Vec2 gravity;
    double speed = 0, speedVar = 0;
    double radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode (endRadius -1: as the start).
    double startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    double rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees
};

class ParticleSystem : public Node {
public:
    enum class Mode { Gravity, Radius };
    enum class PositionType { Free, Relative, Grouped };
    static constexpr int MAX_PARTICLES = 100000;
    static constexpr double DURATION_INFINITY = -1;
    static constexpr double START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr double START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    // "particle/<name>.plist".
    static std::string pathOf(const std::string& name);
    // From a plist through the current graphics caches' search path; null
    // (with one logged line) when the file is missing or not a particle file.
    static RefPtr<ParticleSystem> create(const std::string& plistFile);
    // An empty system configured by hand.
    static RefPtr<ParticleSystem> createWithTotalParticles(int count);

    // Starts emitting again from the beginning (a system starts emitting when made).
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return _active; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }
    double getElapsed() const { return _elapsed; }
    // Advances by dt seconds.
    void update(double dt);

    void setEmitterMode(Mode m) { _mode = m; }
    Mode getEmitterMode() const { return _mode; }
    void setPositionType(PositionType t) { _positionType = t; }
    PositionType getPositionType() const { return _positionType; }
    void setBlendAdditive(bool on) { _blend = on ? BlendMode::Additive : BlendMode::Normal; }
    bool isBlendAdditive() const { return _blend == BlendMode::Additive; }
    // Removes itself from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    void setTexture(RefPtr<Texture> texture) { _texture = std::move(texture); }
    Texture* getTexture() const { return _texture.get(); }

    const ParticleConfig& config() const { return _config; }
    void setTotalParticles(int v);
    int getTotalParticles() const { return _config.totalParticles; }
    void setDuration(double v) { _config.duration = v; }
    double getDuration() const { return _config.duration; }
    void setEmissionRate(double v) { _config.emissionRate = v; }
    double getEmissionRate() const { return _config.emissionRate; }
    void setLife(double v) { _config.life = v; }
    double getLife() const { return _config.life; }
    void setLifeVar(double v) { _config.lifeVar = v; }
    double getLifeVar() const { return _config.lifeVar; }
    void setAngle(double v) { _config.angle = v; }
    double getAngle() const { return _config.angle; }
    void setAngleVar(double v) { _config.angleVar = v; }
    double getAngleVar() const { return _config.angleVar; }
    void setSourcePosition(const Vec2& v) { _config.sourcePosition = v; }
    const Vec2& getSourcePosition() const { return _config.sourcePosition; }
    void setPosVar(const Vec2& v) { _config.posVar = v; }
    const Vec2& getPosVar() const { return _config.posVar; }
    void setStartSize(double v) { _config.startSize = v; }
    double getStartSize() const { return _config.startSize; }
    void setStartSizeVar(double v) { _config.startSizeVar = v; }
    double getStartSizeVar() const { return _config.startSizeVar; }
    void setEndSize(double v) { _config.endSize = v; }
    double getEndSize() const { return _config.endSize; }
    void setEndSizeVar(double v) { _config.endSizeVar = v; }
    double getEndSizeVar() const { return _config.endSizeVar; }
    void setStartColor(const Color4F& v) { _config.startColor = v; }
    const Color4F& getStartColor() const { return _config.startColor; }
    void setStartColorVar(const Color4F& v) { _config.startColorVar = v; }
    const Color4F& getStartColorVar() const { return _config.startColorVar; }
    void setEndColor(const Color4F& v) { _config.endColor = v; }
    const Color4F& getEndColor() const { return _config.endColor; }
    void setEndColorVar(const Color4F& v) { _config.endColorVar = v; }
    const Color4F& getEndColorVar() const { return _config.endColorVar; }
    void setStartSpin(double v) { _config.startSpin = v; }
    double getStartSpin() const { return _config.startSpin; }
    void setStartSpinVar(double v) { _config.startSpinVar = v; }
    double getStartSpinVar() const { return _config.startSpinVar; }
    void setEndSpin(double v) { _config.endSpin = v; }
    double getEndSpin() const { return _config.endSpin; }
    void setEndSpinVar(double v) { _config.endSpinVar = v; }
    double getEndSpinVar() const { return _config.endSpinVar; }
    void setGravity(const Vec2& v) { _config.gravity = v; }
    const Vec2& getGravity() const { return _config.gravity; }
    void setSpeed(double v) { _config.speed = v; }
    double getSpeed() const { return _config.speed; }
    void setSpeedVar(double v) { _config.speedVar = v; }
    double getSpeedVar() const { return _config.speedVar; }
    void setRadialAccel(double v) { _config.radialAccel = v; }
    double getRadialAccel() const { return _config.radialAccel; }
    void setRadialAccelVar(double v) { _config.radialAccelVar = v; }
    double getRadialAccelVar() const { return _config.radialAccelVar; }
    void setTangentialAccel(double v) { _config.tangentialAccel = v; }
    double getTangentialAccel() const { return _config.tangentialAccel; }
    void setTangentialAccelVar(double v) { _config.tangentialAccelVar = v; }
    double getTangentialAccelVar() const { return _config.tangentialAccelVar; }
    void setRotationIsDir(bool v) { _config.rotationIsDir = v; }
    bool getRotationIsDir() const { return _config.rotationIsDir; }
    void setStartRadius(double v) { _config.startRadius = v; }
    double getStartRadius() const { return _config.startRadius; }
    void setStartRadiusVar(double v) { _config.startRadiusVar = v; }
    double getStartRadiusVar() const { return _config.startRadiusVar; }
    void setEndRadius(double v) { _config.endRadius = v; }
    double getEndRadius() const { return _config.endRadius; }
    void setEndRadiusVar(double v) { _config.endRadiusVar = v; }
    double getEndRadiusVar() const { return _config.endRadiusVar; }
    void setRotatePerSecond(double v) { _config.rotatePerSecond = v; }
    double getRotatePerSecond() const { return _config.rotatePerSecond; }
    void setRotatePerSecondVar(double v) { _config.rotatePerSecondVar = v; }
    double getRotatePerSecondVar() const { return _config.rotatePerSecondVar; }

    void onEnter() override;
    void draw(RenderContext& context, const AffineTransform& toWindow) override;

protected:
    ParticleSystem();

private:
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        double size, deltaSize, rotation, deltaRotation, life;
        // Gravity mode.
        Vec2 dir;
        double radialAccel, tangentialAccel;
        // Radius mode.
        double angle, degreesPerSecond, radius, deltaRadius;
    };

    bool configure(const Value& plist, const std::string& plistFile, std::string* why);
    // The texture carried in the file itself; null when absent or unusable.
    RefPtr<Texture> embeddedTexture(const Value& plist, const std::string& plistFile);
    void tick(const Value& dt);
    void addParticle();
    double random11() { return _random(_rng); }  // -1 .. 1
    Vec2 emitterOrigin() const;

    ParticleConfig _config;
    Mode _mode = Mode::Gravity;
    PositionType _positionType = PositionType::Free;
    BlendMode _blend = BlendMode::Normal;
    bool _autoRemove = false;
    bool _active = true;
    double _elapsed = 0;
    double _emitCounter = 0;
    std::vector<Particle> _particles;
    RefPtr<Texture> _texture;
    std::mt19937 _rng{20260101};
    std::uniform_real_distribution<double> _random{-1.0, 1.0};
};

}  // namespace engine
