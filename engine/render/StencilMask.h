#pragma once
// Masks built on the CPU, so that stencil clipping works on every renderer
// (the software one included) with nothing but scissor rectangles: the
// stencil's triangles are rasterised into a coverage bitmap at window
// resolution, and the covered pixels are cut into rectangles, rows with the
// same runs merged.
#include <optional>

#include "engine/render/ClipOutline.h"
#include "engine/render/VertexBatcher.h"

namespace engine {

// A pixel belongs to the mask when a triangle covers its centre and, with
// `alphaThreshold` below 1, the stencil's alpha there is above the threshold
// (at 1 or more the shape alone counts). `inverted` keeps the other pixels.
// With `outline` given, it is set to the stencil's convex hull when the hull
// covers the very pixels the stencil does (a stencil of one convex shape
// drawn whole), else reset: a hollow, a cut-out or a texture's transparent
// parts have none.
ClipRegion rasterizeStencil(const CapturedTriangles& stencil, int width, int height,
                            float alphaThreshold, bool inverted,
                            std::optional<ClipOutline>* outline = nullptr);

// The pixels rasterizeStencil would cover (not inverted), when the stencil is
// two triangles filling an upright rectangle that counts whole: the shape
// alone (a threshold of 1 or more), or drawn in `opaque` or untextured with
// every vertex's alpha above the threshold. Such a stencil needs no mask: its
// rectangle is a scissor. Null for any other stencil.
std::optional<PixelRect> uprightRectangleOf(const CapturedTriangles& stencil, int width, int height,
                                            float alphaThreshold, const Texture* opaque);

}  // namespace engine
