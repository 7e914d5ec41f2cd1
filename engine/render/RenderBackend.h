#pragma once
// The thin interface between the engine's renderer and a graphics library.
// The renderer hands it batches of textured, coloured triangles in window
// pixels (y down); the backend knows nothing of nodes. The SDL2 renderer
// implements it; tests and benchmarks use a recording backend.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

struct RenderVertex {
    float x, y;  // window pixels, y down
    std::uint8_t r, g, b, a;
    float u, v;  // 0..1 over the texture
};

enum class BlendMode { Normal, Additive };
enum class Sampling { Linear, Nearest };
// A hint for how a texture is stored; a backend that cannot store a format keeps RGBA8888.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565, RGB888 };

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

using BackendTextureId = std::uint32_t;  // 0 is no texture

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual BackendTextureId createTexture(const Image& image, Sampling sampling,
                                           PixelFormat format) = 0;
    virtual void setSampling(BackendTextureId texture, Sampling sampling) = 0;
    virtual void destroyTexture(BackendTextureId texture) = 0;
    // Writes `part`, which lies inside the texture, over its pixels at
    // (x, y); false when this backend cannot, and the texture is uploaded
    // whole instead.
    virtual bool updateTexture(BackendTextureId /*texture*/, int /*x*/, int /*y*/,
                               const Image& /*part*/) {
        return false;
    }

    // Size of the drawable area in pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    virtual void beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    // Scissor in window pixels; null draws everywhere.
    virtual void setClip(const PixelRect* clip) = 0;
    // One draw call: triangles (three indices each) from one texture.
    virtual void drawTriangles(BackendTextureId texture, BlendMode blend,
                               const RenderVertex* vertices, int vertexCount, const int* indices,
                               int indexCount) = 0;
    virtual void endFrame() = 0;

    // Offscreen drawing: a texture of this size that draws can go into, used
    // like any other; 0 when the backend has none.
    virtual BackendTextureId createTargetTexture(int /*width*/, int /*height*/) { return 0; }
    // Where the following draws go: a target texture, cleared to transparent
    // first, or the window again (0), with no scissor either way.
    virtual void setRenderTarget(BackendTextureId /*target*/) {}

    // True when a triangle fills exactly the pixels whose centres it covers
    // (a GPU's rule), as a stencil's mask counts them, so that a mask's
    // slanted edges may be cut as geometry; the software renderer's own
    // triangle filling differs, and a mask cuts as rows of rectangles there.
    virtual bool fillsByPixelCentres() const { return false; }

    // The frame drawn so far, as an image; null when it cannot be read.
    virtual std::optional<Image> readPixels() = 0;
    // True when readPixels() still gives the last frame after endFrame().
    virtual bool keepsFrameAfterPresent() const { return false; }
    // True when an upright rectangle is drawn from its truncated corner and
    // truncated size (SDL's software renderer): two pieces meeting at a
    // fractional edge then leave a seam unless both lie on whole pixels.
    virtual bool truncatesUprightRectangles() const { return false; }

    // Textures hold this weakly so that one outliving its backend does not
    // call into a backend that is gone.
    std::weak_ptr<void> lifeToken() const { return _life; }

private:
    std::shared_ptr<void> _life = std::make_shared<int>(0);
};

}  // namespace engine
