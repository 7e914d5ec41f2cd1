#pragma once
// The frame's vertex list. Drawables append triangles; consecutive triangles
// of one texture, blend mode and clip merge into one batch, and each batch
// becomes one draw call of the backend.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture;

// Window-pixel rectangles whose union is where drawing may happen.
using ClipRegion = std::vector<PixelRect>;

// Triangles taken out of the vertex list instead of drawn (stencils).
struct CapturedTriangles {
    struct Part {
        Texture* texture;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;  // into `vertices`
    std::vector<Part> parts;
};

struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int triangles = 0;
    int vertices = 0;
};

class VertexBatcher {
public:
    void clear();
    // Clip for what follows; null draws everywhere. A region of several
    // rectangles draws each batch once per rectangle.
    void setClip(std::shared_ptr<const ClipRegion> clip);

    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void addQuad(Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]);
    // Indices are relative to `vertices`.
    void addTriangles(Texture* texture, BlendMode blend, const RenderVertex* vertices,
                      int vertexCount, const int* indices, int indexCount);

    // Issues one draw call per batch (and clip rectangle); returns the frame's counts.
    FrameStats flush(RenderBackend& backend);
    // Everything appended, as triangles with absolute indices.
    CapturedTriangles capture() const;

    // What has been appended since clear() (for tests of the vertex list).
    const std::vector<RenderVertex>& vertices() const { return _vertices; }
    std::size_t batchCount() const { return _batches.size(); }
    int quadCount() const { return _quads; }

private:
    struct Batch {
        Texture* texture;
        BlendMode blend;
        std::shared_ptr<const ClipRegion> clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    Batch& batchFor(Texture* texture, BlendMode blend);

    std::vector<RenderVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::shared_ptr<const ClipRegion> _clip;
    int _quads = 0;
};

}  // namespace engine
