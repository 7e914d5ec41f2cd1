#pragma once
// The frame's vertex list. Drawables append triangles; consecutive triangles
// of one texture, blend mode and clip merge into one batch. When drawn, a
// batch joins the latest earlier one of its texture, blend mode and clip if
// nothing drawn between them overlaps it, and each group becomes one draw
// call of the backend: pixels are those of the order appended (overlapping
// draws keep it), while a panel of one atlas page and its text draws in a
// call per page instead of one at every change of texture. Overlap is told
// by a batch's footprints: the bounds of runs of its triangles that lie
// close together, so the icons of a column are not one box across what lies
// between them. Geometry whose window bounds miss
// the output or the clip is dropped (culled) as it is appended. A clip of
// one rectangle is the backend's scissor; a clip of several (a stencil's
// mask) is applied on the CPU: each quad or triangle is cut to the
// rectangles it meets (looked up by bands of rows, not all tried), and the
// pieces join the unclipped vertex list, so a masked subtree costs no more
// draw calls than an unclipped one. A clip given with its outline (a mask of
// one convex shape, on a backend that fills by pixel centres) cuts along the
// outline instead, in a few slanted pieces rather than one per row. A batch
// wholly beneath a plain fill drawn later at full opacity (a screen's
// background over the one it hides) is not drawn at all.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/ClipOutline.h"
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
    int culled = 0;  // quads and triangle lists dropped wholly outside the output or clip
};

class VertexBatcher {
public:
    void clear();
    // The window's size; geometry wholly outside it is culled. 0 by 0 (the
    // default, and what a capture uses) culls nothing.
    void setOutput(int width, int height);
    // Moves upright quads to whole pixels, for a backend that truncates
    // rectangles; off by default, as the move costs every quad its share.
    void setSnapUpright(bool snap) { _snapUpright = snap; }
    // The texture of plain fills, one opaque texel: an upright quad of it at
    // full opacity hides what lies wholly beneath it. None by default.
    void setFillTexture(const Texture* fill) { _fill = fill; }
    // Clip for what follows; null draws everywhere. The outline, when given,
    // keeps the same pixels as the clip's rectangles, within their bounds.
    void setClip(std::shared_ptr<const ClipRegion> clip,
                 std::shared_ptr<const ClipOutline> outline = nullptr);

    // Corners in the order top-left, top-right, bottom-right, bottom-left.
    void addQuad(Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]);
    // Indices are relative to `vertices`.
    void addTriangles(Texture* texture, BlendMode blend, const RenderVertex* vertices,
                      int vertexCount, const int* indices, int indexCount);

    // Issues one draw call per group of batches; returns the frame's counts.
    FrameStats flush(RenderBackend& backend);
    // The counts flush() gives for what has been appended, without drawing.
    FrameStats stats() const;
    // Everything appended, as triangles with absolute indices, in the order appended.
    CapturedTriangles capture() const;

    // What has been appended since clear() (for tests of the vertex list).
    const std::vector<RenderVertex>& vertices() const { return _vertices; }
    std::size_t batchCount() const { return _batches.size(); }
    int quadCount() const { return _quads; }
    int culledCount() const { return _culled; }

private:
    struct Batch {
        Texture* texture;
        BlendMode blend;
        std::shared_ptr<const ClipRegion> clip;
        std::size_t firstVertex;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    struct Bounds {
        float x0, y0, x1, y1;
    };
    // Batches drawn as one call, linked in drawing order by _nextInGroup.
    struct Group {
        std::size_t first, last;
        Bounds area;  // of all its batches together
    };
    static Bounds boundsOf(const RenderVertex* vertices, int count);
    static bool overlaps(const Bounds& a, const Bounds& b);
    static Bounds unite(const Bounds& a, const Bounds& b);
    static float areaOf(const Bounds& b);
    std::size_t vertexEnd(std::size_t batch) const;
    // Sorts the batches into groups (_groups) for drawing, leaving out those hidden.
    void regroup() const;
    // Window pixels, [x0, x1) by [y0, y1).
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    // Marks in _hidden the batches wholly beneath an opaque fill drawn after them.
    void findHidden() const;
    // Adds the batch's opaque fill quads to _covers.
    void addCovers(std::size_t batch) const;
    // The frame's counts over the groups regroup() made.
    FrameStats counts() const;
    // Textures drawn for the first time that let their pixels go have them
    // read side by side before the draw calls: the largest on its texture
    // thread, the others here meanwhile, so the frame waits for the largest
    // decode rather than for them all.
    void readFirstDrawnPixels() const;
    // The group a batch may join, or none (a new group at the end).
    std::size_t groupToJoin(std::size_t batch) const;
    // Whether two batches' footprints meet; true too once `tests` run out.
    bool footprintsMeet(std::size_t a, std::size_t b, int& tests) const;
    // The batch's footprints, found at first use: [first, last) of _footprints.
    std::pair<std::size_t, std::size_t> footprints(std::size_t batch) const;
    Batch& batchFor(Texture* texture, BlendMode blend,
                    const std::shared_ptr<const ClipRegion>& clip);
    // False (and counted) when the bounds miss the output or the clip.
    bool visible(const Bounds& b);
    // Appends a quad to the batch of its texture, blend and clip.
    void appendQuad(Texture* texture, BlendMode blend,
                    const std::shared_ptr<const ClipRegion>& clip, const RenderVertex (&corners)[4],
                    bool turned);
    // The indices, in order, of the clip's rectangles in the bands of rows
    // the bounds reach: the only ones a quad there can meet.
    const std::vector<int>& clipRectsNear(const Bounds& b);
    // Cuts an upright quad to each clip rectangle it meets and appends the
    // pieces; false when it meets none.
    bool addClippedRectangle(Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]);
    // Cuts a convex polygon to each clip rectangle it meets and appends the
    // pieces; false when it meets none.
    bool addClipped(Texture* texture, BlendMode blend, const RenderVertex* polygon, int count,
                    bool turned);
    // Cuts a convex polygon (a quad: `quad` set) to the clip's bounds and
    // outline and appends what is kept; false when nothing is.
    bool addOutlined(Texture* texture, BlendMode blend, const RenderVertex* polygon, int count,
                     bool quad, bool turned);
    // Appends a convex polygon, unclipped, as a fan of triangles.
    void appendPolygon(Texture* texture, BlendMode blend, const RenderVertex* polygon, int count);

    std::vector<RenderVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::shared_ptr<const ClipRegion> _clip;
    std::shared_ptr<const ClipOutline> _outline;
    ClipOutline::Work _outlineWork;
    std::vector<RenderVertex> _outlineParts;  // scratch of addOutlined
    std::vector<int> _outlinePartCounts;
    Bounds _clipBounds{};         // of the clip's rectangles together
    std::vector<Bounds> _pieces;  // scratch of addClippedRectangle
    // The clip's rectangles by bands of rows from its top (when it has
    // several): band k's are _bandRects[_bandStart[k]] up to
    // _bandRects[_bandStart[k + 1]].
    std::vector<std::size_t> _bandStart;
    std::vector<int> _bandRects;
    std::vector<int> _near;  // scratch of clipRectsNear
    // Scratch of regroup() and flush(), kept between frames for their capacity.
    mutable std::vector<Group> _groups;
    mutable std::vector<std::size_t> _nextInGroup;
    mutable std::vector<Bounds> _batchBounds;
    mutable std::vector<Bounds> _footprints;
    mutable std::vector<std::pair<std::size_t, std::size_t>> _footprintsOf;  // by batch
    mutable std::vector<char> _hidden;                                        // by batch
    mutable std::vector<PixelBox> _covers;  // scratch of findHidden
    const Texture* _fill = nullptr;
    std::vector<RenderVertex> _joinedVertices;
    std::vector<int> _joinedIndices;
    int _width = 0, _height = 0;
    bool _snapUpright = false;
    int _quads = 0;
    int _culled = 0;
};

}  // namespace engine
