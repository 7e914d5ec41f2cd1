#pragma once
// The programs of the shader files a sprite can be drawn with, run on the
// CPU over the sprite's image and baked like its effects (again whenever a
// uniform changes), since the software renderer runs no shaders. A program
// is chosen by its fragment file's name:
// - "example_ColorBars": seven vertical bars (white, yellow, cyan, green,
//   magenta, red, blue) across the image, times its colour, its alpha kept;
// - "tiled_sprite": an image of "size" whose area "sizeTiled" repeats the
//   image's top-left "realTiled" pixels, the rest transparent (each vec2,
//   in pixels; unset, the image's own size).
// Any other name is a plain program: the sprite draws as it is (one line
// logged).
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class SpriteProgram : public Ref {
public:
    static RefPtr<SpriteProgram> createWithFiles(const std::string& vertexFile,
                                                 const std::string& fragmentFile);

    const std::string& getName() const { return _name; }
    bool isPlain() const { return _kind == Kind::Plain; }
    void setUniform(const std::string& name, const Vec2& value);
    // Unset uniforms read as `fallback`.
    Vec2 getUniform(const std::string& name, const Vec2& fallback) const;
    // Grows with every uniform change, so a sprite knows to bake again.
    std::uint64_t getVersion() const { return _version; }

    // The image the program draws from the sprite's image.
    Image run(const Image& source) const;

private:
    enum class Kind { Plain, ColorBars, TiledSprite };
    SpriteProgram(std::string name, Kind kind);

    std::string _name;
    Kind _kind;
    std::map<std::string, Vec2> _uniforms;
    std::uint64_t _version = 0;
};

}  // namespace engine
