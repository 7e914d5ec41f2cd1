/*
 * Runs a sprite's shader program as plain pixel loops that build a new image from the sprite's
 * own. The fragment file's name fixes the kind at creation, while uniforms can be set at any later
 * time and are read when run() is called. The version counter lets a caller that keeps a finished
 * picture tell when it is stale.
 */
#include "engine/draw/SpriteProgram.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The file's name without its folder and extension.
std::string programName(const std::string& file) {
    std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    // Looked for after the folder is cut off, so a dot in a folder name cannot shorten the result:
    // "v1.2/bars" gives "bars".
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

Image colorBars(const Image& source) {
    static const std::uint8_t bars[7][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255},
                                            {0, 255, 0},     {255, 0, 255}, {255, 0, 0},
                                            {0, 0, 255}};
    Image out(source.width, source.height);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            // Scales x to a bar index: at width 70, x = 9 gives 0 and x = 10 gives 1. An image
            // narrower than seven pixels skips bars: at width 3 the indices are 0, 2 and 4.
            const std::uint8_t* bar = bars[std::min(6, x * 7 / source.width)];
            const std::uint8_t* s = source.pixel(x, y);
            std::uint8_t* o = out.pixel(x, y);
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(bar[c] * s[c] / 255);
            o[3] = s[3];
        }
    return out;
}

// Clamps before rounding, so a negative size becomes 0 and a huge one still fits an int.
int pixels(double value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0, double(MAX_IMAGE_SIDE))));
}

Image tiled(const Image& source, const SpriteProgram& program) {
    const Vec2 own(source.width, source.height);
    Vec2 size = program.getUniform("size", own);
    Vec2 area = program.getUniform("sizeTiled", own);
    Vec2 tile = program.getUniform("realTiled", own);
    int w = pixels(size.x), h = pixels(size.y);
    // Cutting the area to the output and the tile to the source keeps the pixel access below in
    // bounds. With a size of 100, an area of 64 and a tile of 32 across, column 40 copies source
    // column 8 and columns 64 to 99 stay transparent.
    int areaW = std::min(w, pixels(area.x)), areaH = std::min(h, pixels(area.y));
    int tileW = std::min(source.width, pixels(tile.x)),
        tileH = std::min(source.height, pixels(tile.y));
    if (static_cast<std::int64_t>(w) * h > MAX_IMAGE_PIXELS) {
        logError("shader program \"tiled_sprite\": a size of " + std::to_string(w) + " x " +
                 std::to_string(h) + " is too large: drawn plain");
        return source;
    }
    Image out(w, h);
    // An empty tile would make the modulo below divide by zero.
    if (tileW <= 0 || tileH <= 0) return out;
    for (int y = 0; y < areaH; ++y)
        for (int x = 0; x < areaW; ++x) {
            const std::uint8_t* s = source.pixel(x % tileW, y % tileH);
            std::copy(s, s + 4, out.pixel(x, y));
        }
    return out;
}

}  // namespace

RefPtr<SpriteProgram> SpriteProgram::createWithFiles(const std::string& /*vertexFile*/,
                                                     const std::string& fragmentFile) {
    std::string name = programName(fragmentFile);
    Kind kind = name == "example_ColorBars" ? Kind::ColorBars
                : name == "tiled_sprite"    ? Kind::TiledSprite
                                            : Kind::Plain;
    if (kind == Kind::Plain)
        logWarn("shader program \"" + fragmentFile + "\" unknown: drawn plain");
    return RefPtr<SpriteProgram>(new SpriteProgram(std::move(name), kind));
}

SpriteProgram::SpriteProgram(std::string name, Kind kind)
    : Ref("SpriteProgram"), _name(std::move(name)), _kind(kind) {}

void SpriteProgram::setUniform(const std::string& name, const Vec2& value) {
    // The version rises even when the value is unchanged or the program does not read that name.
    _uniforms[name] = value;
    ++_version;
}

Vec2 SpriteProgram::getUniform(const std::string& name, const Vec2& fallback) const {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? fallback : it->second;
}

Image SpriteProgram::run(const Image& source) const {
    switch (_kind) {
        case Kind::ColorBars: return colorBars(source);
        case Kind::TiledSprite: return tiled(source, *this);
        case Kind::Plain: break;
    }
    return source;
}

}  // namespace engine
