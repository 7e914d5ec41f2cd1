/*
 * Loads, simulates and draws particle emitters. create() reads a plist and configure() turns it
 * into the shared ParticleConfig, which setters may also change directly. While the node is
 * scheduled, tick() calls update(), which first emits through addParticle() and then ages and
 * moves the live particles; draw() turns what is left into quads. A particle keeps its offset from
 * the emitter apart from the origin recorded at its birth, and the position type decides only how
 * that origin is measured.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/codec/Base64.h"
#include "engine/codec/Inflate.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/io/FileUtils.h"
#include "engine/render/RenderContext.h"
#include "engine/text/Graphics.h"

namespace engine {

namespace {

constexpr double DEG = std::numbers::pi / 180.0;
constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
// The inflated size of an embedded texture; the image decode caps its pixels.
constexpr std::size_t MAX_TEXTURE_DATA_BYTES = 16u << 20;
// The first four bytes of a PNG file are enough to tell a plain image from compressed data.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr int GL_ONE = 1;

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// Reads the numbers of a particle file; a present field that is not a number is a problem.
class PlistFields {
public:
    PlistFields(const Value& dict, std::string* why) : _dict(dict), _why(why) {}

    // Absent gives the default silently. A wrong kind, a NaN or an infinity records a problem and
    // still gives the default, so configure() can read on and check `why` once at the end.
    double number(const char* key, double def = 0) {
        Value v = _dict.get(key);
        if (v.isNull()) return def;
        if (!v.isNumber() || !std::isfinite(v.asReal())) {
            if (_why->empty()) *_why = std::string("\"") + key + "\" is not a number";
            return def;
        }
        return v.asReal();
    }
    // A number that an int holds: anything else would not survive the cast.
    int integer(const char* key, int def = 0) {
        double v = number(key, def);
        // The range is tested on the double because casting an out-of-range double to int is
        // undefined. A fraction is cut off: 1.9 becomes 1.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
        if (_why->empty()) *_why = std::string("\"") + key + "\" is out of range";
        return def;
    }
    // Joins the prefix with each channel name, so "startColor" reads "startColorRed" and so on. An
    // absent channel is 0, alpha included.
    Color4F color(const std::string& prefix) {
        return Color4F(static_cast<float>(number((prefix + "Red").c_str())),
                       static_cast<float>(number((prefix + "Green").c_str())),
                       static_cast<float>(number((prefix + "Blue").c_str())),
                       static_cast<float>(number((prefix + "Alpha").c_str())));
    }
    bool has(const char* key) const { return _dict.has(key); }

private:
    Value _dict;
    // Belongs to the caller. An empty string means no problem so far, and only the first one is
    // kept.
    std::string* _why;
};

}  // namespace

std::string ParticleSystem::pathOf(const std::string& name) {
    return "particle/" + name + ".plist";
}

ParticleSystem::ParticleSystem() : Node("ParticleSystem") {}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled on entering, so a system re-added after a cleanup runs again.
    schedule(Callback::of<&ParticleSystem::tick>(this));
}

// The emission rate and life keep their defaults of 0, so nothing is emitted until the caller sets
// a rate, and particles need a life above 0 to be seen.
RefPtr<ParticleSystem> ParticleSystem::createWithTotalParticles(int count) {
    RefPtr<ParticleSystem> system(new ParticleSystem());
    system->setTotalParticles(count);
    return system;
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    Graphics* g = Graphics::current();
    std::string path = g ? g->textures().resolvePath(plistFile) : plistFile;
    std::string why;
    std::optional<std::string> bytes = FileUtils::readPath(path, MAX_FILE_BYTES, &why);
    Value plist;
    if (bytes) {
        plist = parsePlist(*bytes, &why);
        // A null plist keeps whatever reason the parser gave; only a value of some other kind gets
        // this one.
        if (!plist.isNull() && !plist.isMap()) why = "not a dictionary";
    }
    RefPtr<ParticleSystem> system(new ParticleSystem());
    // The short circuit matters: configure() runs only with an empty `why`, since it takes any
    // text there as a failure of its own. A failed system may be half configured, and is dropped
    // here.
    if (!why.empty() || !system->configure(plist, plistFile, &why)) {
        logError("particle file " + plistFile + ": " + why);
        return nullptr;
    }
    return system;
}

// Reads every field first, then checks the values, then sets what depends on them, and looks for
// the texture last, so a file rejected for its numbers never loads an image.
bool ParticleSystem::configure(const Value& plist, const std::string& plistFile, std::string* why) {
    PlistFields f(plist, why);
    if (!f.has("maxParticles")) {
        *why = "\"maxParticles\" is missing";
        return false;
    }
    double count = f.number("maxParticles");
    ParticleConfig& c = _config;
    c.duration = f.number("duration", -1);
    c.life = f.number("particleLifespan");
    c.lifeVar = f.number("particleLifespanVariance");
    c.angle = f.number("angle");
    c.angleVar = f.number("angleVariance");
    // The source position moves the node itself and leaves config().sourcePosition at zero.
    // Particles thus start around the node's own origin, and moving the node moves the emitter.
    setPosition(f.number("sourcePositionx"), f.number("sourcePositiony"));
    c.posVar = {f.number("sourcePositionVariancex"), f.number("sourcePositionVariancey")};
    c.startSize = f.number("startParticleSize");
    c.startSizeVar = f.number("startParticleSizeVariance");
    c.endSize = f.number("finishParticleSize");
    c.endSizeVar = f.number("finishParticleSizeVariance");
    c.startColor = f.color("startColor");
    c.startColorVar = f.color("startColorVariance");
    c.endColor = f.color("finishColor");
    c.endColorVar = f.color("finishColorVariance");
    c.startSpin = f.number("rotationStart");
    c.startSpinVar = f.number("rotationStartVariance");
    c.endSpin = f.number("rotationEnd");
    c.endSpinVar = f.number("rotationEndVariance");
    int mode = f.integer("emitterType");
    // Any other value passes as Gravity for now; the check below rejects what is neither 0 nor 1.
    _mode = mode == 1 ? Mode::Radius : Mode::Gravity;
    c.gravity = {f.number("gravityx"), f.number("gravityy")};
    c.speed = f.number("speed");
    c.speedVar = f.number("speedVariance");
    c.radialAccel = f.number("radialAcceleration");
    c.radialAccelVar = f.number("radialAccelVariance");
    c.tangentialAccel = f.number("tangentialAcceleration");
    c.tangentialAccelVar = f.number("tangentialAccelVariance");
    Value dir = plist.get("rotationIsDir");
    c.rotationIsDir = dir.isBool() ? dir.asBool() : dir.asReal() != 0;
    // The larger radius is the start: with maxRadius 100 and minRadius 0 particles move inward. A
    // minRadius of -1 keeps each particle at its start radius.
    c.startRadius = f.number("maxRadius");
    c.startRadiusVar = f.number("maxRadiusVariance");
    c.endRadius = f.number("minRadius");
    c.endRadiusVar = f.number("minRadiusVariance");
    c.rotatePerSecond = f.number("rotatePerSecond");
    c.rotatePerSecondVar = f.number("rotatePerSecondVariance");
    int type = f.integer("positionType");
    // Unlike emitterType, an unknown position type is accepted and treated as Free.
    _positionType = type == 1   ? PositionType::Relative
                    : type == 2 ? PositionType::Grouped
                                : PositionType::Free;
    setBlendAdditive(f.integer("blendFuncDestination") == GL_ONE);
    double rate = f.number("emissionRate", -1);
    // Returns before the value checks, which assign `why` outright and would overwrite the first
    // reading problem.
    if (!why->empty()) return false;
    if (mode != 0 && mode != 1) *why = "unknown emitterType " + std::to_string(mode);
    if (count < 0) *why = "negative maxParticles";
    // Checked on the double, before the cast to int, so a huge count is refused instead of clamped
    // by setTotalParticles().
    if (count > MAX_PARTICLES) *why = "more than " + std::to_string(MAX_PARTICLES) + " particles";
    if (c.life < 0) *why = "negative particleLifespan";
    if (!why->empty()) return false;
    setTotalParticles(static_cast<int>(count));
    // A missing or negative rate is derived so that the system stays about full: 100 particles
    // living 2 seconds give 50 per second. It needs the total set just above. A life of 0 gives
    // rate 0, which emits nothing.
    c.emissionRate = rate >= 0 ? rate : c.life > 0 ? c.totalParticles / c.life : 0;

    Value texture = plist.get("textureFileName");
    if (!texture.isNull() && !texture.isText()) {
        *why = "\"textureFileName\" is not a text";
        return false;
    }
    // The embedded image wins; the named file is tried only when this gives null.
    _texture = embeddedTexture(plist, plistFile);
    std::string name = texture.asText();
    if (Graphics* g = Graphics::current(); g && !_texture && !name.empty()) {
        auto slash = plistFile.find_last_of('/');
        // The texture name is relative to the plist's folder: "fire.png" in "particle/fire.plist"
        // becomes "particle/fire.png".
        std::string folder = slash == std::string::npos ? "" : plistFile.substr(0, slash + 1);
        _texture = g->textures().addImage(folder + name);
    }
    return true;
}

RefPtr<Texture> ParticleSystem::embeddedTexture(const Value& plist, const std::string& plistFile) {
    Graphics* g = Graphics::current();
    Value data = plist.get("textureImageData");
    if (!g || !data.isText() || data.asText().empty()) return nullptr;
    std::string text;
    for (char ch : data.asText())
        if (!std::isspace(static_cast<unsigned char>(ch))) text += ch;  // wrapped in the XML
    std::optional<std::string> bytes = codec::base64Decode(text);
    // Decoded bytes that do not start as a PNG are taken as compressed, and inflating them is
    // bounded by the size limit.
    if (bytes && !bytes->starts_with(PNG_SIGNATURE))
        bytes = codec::inflate(*bytes, MAX_TEXTURE_DATA_BYTES);
    if (!bytes) {
        logError("particle file " + plistFile +
                 ": \"textureImageData\" is neither Base64 of an image nor of a compressed one");
        return nullptr;
    }
    // A decode failure is logged by the cache.
    return g->textures().addImageData(plistFile + "#textureImageData", *bytes);
}

void ParticleSystem::setTotalParticles(int v) {
    // Lowering the total does not remove live particles; update() just holds back new ones until
    // enough have died.
    _config.totalParticles = std::clamp(v, 0, MAX_PARTICLES);
    _particles.reserve(_config.totalParticles);
}

// The random generator is not reseeded, so a second run differs from the first, although the whole
// sequence repeats from one program start to the next.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

// The point that particle offsets are measured from, taken once at birth and again at each draw.
// Free uses the world position, Relative the position within the parent, and Grouped a constant
// zero, so a grouped particle follows every move of the emitter.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (_positionType) {
        case PositionType::Free: return convertToWorldSpace({0, 0});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

// All draws come from one seeded generator, so adding, removing or reordering a random11() call
// changes every particle that follows.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = _config;
    Particle p{};
    p.life = std::max(0.0, c.life + c.lifeVar * random11());
    p.pos = {c.sourcePosition.x + c.posVar.x * random11(),
             c.sourcePosition.y + c.posVar.y * random11()};
    auto colorOf = [this](const Color4F& base, const Color4F& var) {
        return Color4F(clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
                       clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11()));
    };
    Color4F start = colorOf(c.startColor, c.startColorVar);
    Color4F end = colorOf(c.endColor, c.endColorVar);
    p.color = start;
    // Guards the divisions below. A particle with no life gets finite rates and is removed by the
    // next ageing pass.
    double life = p.life > 0 ? p.life : 1;
    p.deltaColor = Color4F(
        static_cast<float>((end.r - start.r) / life), static_cast<float>((end.g - start.g) / life),
        static_cast<float>((end.b - start.b) / life), static_cast<float>((end.a - start.a) / life));
    p.size = std::max(0.0, c.startSize + c.startSizeVar * random11());
    // Tests the configured value, not the varied one, so -1 means a constant size whatever the
    // variance.
    if (c.endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        p.deltaSize = (std::max(0.0, c.endSize + c.endSizeVar * random11()) - p.size) / life;
    }
    p.rotation = c.startSpin + c.startSpinVar * random11();
    p.deltaRotation = (c.endSpin + c.endSpinVar * random11() - p.rotation) / life;
    p.startPos = emitterOrigin();
    double a = (c.angle + c.angleVar * random11()) * DEG;
    if (_mode == Mode::Gravity) {
        double speed = c.speed + c.speedVar * random11();
        p.dir = {std::cos(a) * speed, std::sin(a) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        // Replaces the spin drawn above with the flight direction at birth. The minus turns the
        // counter-clockwise angle into a clockwise rotation: flying straight up gives -90.
        // deltaRotation still applies afterwards.
        if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / DEG;
    } else {
        p.radius = c.startRadius + c.startRadiusVar * random11();
        double endRadius = c.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS
                               ? p.radius
                               : c.endRadius + c.endRadiusVar * random11();
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = a;
        // Holds radians per second despite its name, matching `angle`, which is also in radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * random11()) * DEG;
    }
    _particles.push_back(p);
}

void ParticleSystem::update(double dt) {
    const ParticleConfig& c = _config;
    if (_active && c.emissionRate > 0) {
        // Seconds per particle, not particles per second. At 50 per second this is 0.02, so a dt
        // of 0.05 emits two particles and carries about 0.01 over to the next call.
        double rate = 1.0 / c.emissionRate;
        int total = c.totalParticles;
        // The counter stands still while the system is full, so no backlog builds up to burst out
        // when places come free.
        if (getParticleCount() < total) _emitCounter += dt;
        while (getParticleCount() < total && _emitCounter > rate) {
            addParticle();
            _emitCounter -= rate;
        }
        _elapsed += dt;
        // Runs after emission, so the step that passes the duration still emits its share. Live
        // particles go on below.
        if (c.duration != DURATION_INFINITY && c.duration < _elapsed) stopSystem();
    }
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap and `i` stays put, so the moved one is aged in this
            // same pass. This makes removal cheap but does not keep the drawing order.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_mode == Mode::Gravity) {
            Vec2 radial;
            double len = std::hypot(p.pos.x, p.pos.y);
            // At the exact centre there is no outward direction, so both accelerations are zero
            // there instead of dividing by zero.
            if (len > 0) radial = {p.pos.x / len, p.pos.y / len};
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            Vec2 tangential = {-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            // Velocity changes before position, so the new speed already counts in this step.
            p.dir.x += (radial.x * p.radialAccel + tangential.x + c.gravity.x) * dt;
            p.dir.y += (radial.y * p.radialAccel + tangential.y + c.gravity.y) * dt;
            p.pos.x += p.dir.x * dt;
            p.pos.y += p.dir.y * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is computed afresh from angle and radius, so the one set at birth has
            // no effect in this mode.
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += static_cast<float>(p.deltaColor.r * dt);
        p.color.g += static_cast<float>(p.deltaColor.g * dt);
        p.color.b += static_cast<float>(p.deltaColor.b * dt);
        p.color.a += static_cast<float>(p.deltaColor.a * dt);
        p.size = std::max(0.0, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

void ParticleSystem::tick(const Value& dt) {
    RefPtr<ParticleSystem> hold(this);  // removal on finish releases the parent's reference
    update(dt.asReal());
    // Both conditions are needed: an active system may be empty between emissions, and a stopped
    // one may still have live particles.
    if (_autoRemove && !_active && _particles.empty() && getParent()) removeFromParent();
}

void ParticleSystem::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (_particles.empty()) return;
    // Without a texture the particles are drawn as plain coloured squares.
    Texture* texture = _texture ? _texture.get() : context.white();
    QuadUv uv = QuadUv::of(*texture, Rect(0, 0, texture->width(), texture->height()));
    Vec2 origin = emitterOrigin();
    for (const Particle& p : _particles) {
        // Shifts the particle by how far the origin has moved since birth. Born with the emitter
        // at x 100 and drawn with it at 130, it is placed 30 to the left and so appears to stay
        // behind.
        Vec2 at = {p.pos.x + p.startPos.x - origin.x, p.pos.y + p.startPos.y - origin.y};
        AffineTransform t = AffineTransform::rotation(p.rotation)
                                .concat(AffineTransform::translation(at.x, at.y))
                                .concat(toWindow);
        // The colour steps in update() are not clamped and may overshoot, so the channels are
        // limited here before the cast to a byte.
        Color3B rgb(static_cast<uint8_t>(clamp01(p.color.r) * 255),
                    static_cast<uint8_t>(clamp01(p.color.g) * 255),
                    static_cast<uint8_t>(clamp01(p.color.b) * 255));
        context.quad(texture, _blend, t, Rect(-p.size / 2, -p.size / 2, p.size, p.size), uv,
                     context.vertexColor(rgb, static_cast<uint8_t>(clamp01(p.color.a) * 255)));
    }
}

}  // namespace engine
