#include "engine/render/VertexBatcher.h"

#include "engine/render/Texture.h"

namespace engine {

void VertexBatcher::clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
    _quads = 0;
}

void VertexBatcher::setClip(std::shared_ptr<const ClipRegion> clip) { _clip = std::move(clip); }

VertexBatcher::Batch& VertexBatcher::batchFor(Texture* texture, BlendMode blend) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != blend ||
        _batches.back().clip != _clip)
        _batches.push_back({texture, blend, _clip, _vertices.size(), _indices.size(), 0});
    return _batches.back();
}

void VertexBatcher::addQuad(Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]) {
    Batch& batch = batchFor(texture, blend);
    int base = static_cast<int>(_vertices.size() - batch.firstVertex);
    _vertices.insert(_vertices.end(), corners, corners + 4);
    ++_quads;
    if (corners[0].v == corners[1].v) {
        const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        _indices.insert(_indices.end(), quad, quad + 6);
        batch.indexCount += 6;
        return;
    }
    // A quarter-turned image (a frame the packer rotated): SDL's software
    // renderer draws any two-triangle rectangle as a plain copy and would
    // lose the turn, so it goes as four triangles around its centre.
    RenderVertex centre = corners[0];
    centre.x = (corners[0].x + corners[2].x) / 2;
    centre.y = (corners[0].y + corners[2].y) / 2;
    centre.u = (corners[0].u + corners[2].u) / 2;
    centre.v = (corners[0].v + corners[2].v) / 2;
    _vertices.push_back(centre);
    const int fan[12] = {base,     base + 1, base + 4, base + 1, base + 2, base + 4,
                         base + 2, base + 3, base + 4, base + 3, base,     base + 4};
    _indices.insert(_indices.end(), fan, fan + 12);
    batch.indexCount += 12;
}

void VertexBatcher::addTriangles(Texture* texture, BlendMode blend, const RenderVertex* vertices,
                                 int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Batch& batch = batchFor(texture, blend);
    int base = static_cast<int>(_vertices.size() - batch.firstVertex);
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) _indices.push_back(base + indices[i]);
    batch.indexCount += static_cast<std::size_t>(indexCount);
}

FrameStats VertexBatcher::flush(RenderBackend& backend) {
    FrameStats stats;
    bool clipped = false;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const Batch& b = _batches[i];
        std::size_t vertexEnd =
            i + 1 < _batches.size() ? _batches[i + 1].firstVertex : _vertices.size();
        BackendTextureId id = b.texture ? b.texture->bind(backend) : 0;
        auto draw = [&] {
            backend.drawTriangles(id, b.blend, _vertices.data() + b.firstVertex,
                                  static_cast<int>(vertexEnd - b.firstVertex),
                                  _indices.data() + b.firstIndex, static_cast<int>(b.indexCount));
            ++stats.drawCalls;
        };
        if (!b.clip) {
            if (clipped) backend.setClip(nullptr);
            clipped = false;
            draw();
        } else {
            for (const PixelRect& rect : *b.clip) {
                backend.setClip(&rect);
                clipped = true;
                draw();
            }
        }
        stats.triangles += static_cast<int>(b.indexCount / 3);
    }
    if (clipped) backend.setClip(nullptr);
    stats.quads = _quads;
    stats.vertices = static_cast<int>(_vertices.size());
    return stats;
}

CapturedTriangles VertexBatcher::capture() const {
    CapturedTriangles out;
    out.vertices = _vertices;
    for (const Batch& b : _batches) {
        out.parts.push_back({b.texture, out.indices.size(), b.indexCount});
        for (std::size_t i = 0; i < b.indexCount; ++i)
            out.indices.push_back(static_cast<int>(b.firstVertex) + _indices[b.firstIndex + i]);
    }
    return out;
}

}  // namespace engine
