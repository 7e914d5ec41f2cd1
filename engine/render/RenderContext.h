#pragma once
// What a node sees while it draws: the displayed opacity and colour of the
// node being drawn (after cascading), helpers that append its triangles to
// the frame's vertex list in window pixels, and the clip stack.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/VertexBatcher.h"

namespace engine {

class Node;
class Renderer;
class Texture;

// Texture coordinates of a quad's corners in the order of its local corners
// bottom-left, bottom-right, top-right, top-left.
struct QuadUv {
    float u[4];
    float v[4];
    // The part (x, y, w, h) of a texture, in its pixels (y down); `rotated`
    // when the packer stored the image turned 90 degrees clockwise.
    static QuadUv of(const Texture& texture, const Rect& pixels, bool rotated = false);
    QuadUv flipped(bool x, bool y) const;
};

// An image stored in part of a texture, possibly turned clockwise by the packer.
struct TextureRegion {
    const Texture* texture;
    Rect rect;  // on the texture, in pixels, with the image's own (unturned) size
    bool rotated = false;

    // Texture coordinates of a point of the image, in image pixels from its top-left.
    Vec2 uvAt(double px, double py) const;
    // The quad over a part of the image (x, y, w, h in image pixels, y down).
    QuadUv quad(const Rect& part) const;
};

class RenderContext {
public:
    RenderContext(Renderer& renderer, VertexBatcher& batcher, Texture* white)
        : _renderer(renderer), _batcher(batcher), _white(white) {}

    std::uint8_t opacity() const { return _opacity; }
    const Color3B& color() const { return _color; }
    // The colour a plain drawable tints its vertices with: colour x `tint`, alpha opacity x
    // `alpha`.
    Color4B vertexColor(const Color3B& tint = Color3B::white(), std::uint8_t alpha = 255) const;
    // Multiplies the colour by `by` for the rest of the node's own drawing (a
    // disabled widget's grey); the walk sets it afresh for the next node.
    void tint(const Color3B& by);

    // A rectangle of the node (x, y, w, h in its own coordinates, y up).
    void quad(Texture* texture, BlendMode blend, const AffineTransform& toWindow, const Rect& local,
              const QuadUv& uv, const Color4B& color);
    // A rectangle of one colour.
    void solidQuad(const AffineTransform& toWindow, const Rect& local, const Color4B& color,
                   BlendMode blend = BlendMode::Normal);
    // Triangles in the node's coordinates; a null texture draws solid colour.
    void triangles(Texture* texture, BlendMode blend, const AffineTransform& toWindow,
                   const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                   const std::vector<Color4B>& colors, const std::vector<int>& indices);

    // Drawing from here on is limited to `region` intersected with the current
    // clip. `outline`, when given, keeps exactly the region's pixels within
    // its bounds; it is used where no clip or one rectangle is current.
    void pushClip(const ClipRegion& region, std::shared_ptr<const ClipOutline> outline = nullptr);
    void popClip();
    // The current clip, or null when drawing is unlimited.
    const ClipRegion* currentClip() const { return _clips.empty() ? nullptr : _clips.back().get(); }

    // Walks a subtree (a stencil) into triangles without drawing it.
    CapturedTriangles capture(Node& node, const AffineTransform& parentToWindow);
    // Draws the node's children, in its own coordinates (y up, its origin at
    // the target's bottom-left), into the render target at once; false when
    // the backend has no target textures.
    bool renderInto(Texture& target, Node& node);

    // Whether a clip's outline is worth giving (RenderBackend::fillsByPixelCentres).
    bool cutsAlongOutlines() const;
    int outputWidth() const;
    int outputHeight() const;
    Texture* white() const { return _white; }

private:
    friend class Renderer;

    Renderer& _renderer;
    VertexBatcher& _batcher;
    Texture* _white;
    std::uint8_t _opacity = 255;
    Color3B _color;
    std::vector<std::shared_ptr<const ClipRegion>> _clips;
    std::vector<std::shared_ptr<const ClipOutline>> _outlines;  // beside _clips
};

}  // namespace engine
