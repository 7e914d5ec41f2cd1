#pragma once
// Text to glyphs: fonts by name or file, one open face per font file and
// face index whatever sizes and outlines its texts use, line breaking within
// a width (at spaces, and between any two characters of Chinese text),
// alignment, shadow and outline. A text is
// laid out as quads over glyph pages shared by every text of its font, size
// and outline (the GlyphCache); only glyphs not yet on a page are rasterised.
// Measuring lays the text out the same way but touches no glyph image, so a
// label knows its size at every change and lays out glyphs only when drawn.
// A text whose image would pass the decoded-image caps (MAX_IMAGE_SIDE a
// side, MAX_IMAGE_PIXELS in all) is refused: it measures as nothing and its
// layout logs one line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
    std::string
        font;  // a registered name, a font file, or a family fontconfig knows; empty: default
    int size = 24;
    Color4B color;
    float maxWidth = 0;  // 0: no wrapping
    float boxWidth = 0;  // 0: the measured size
    float boxHeight = 0;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    float shadowDx = 2, shadowDy = -2;  // y up, as on screen
    int outline = 0;                    // pixels; 0 is none
    Color4B outlineColor{0, 0, 0, 255};
};

class GlyphCache;

struct TextMetrics {
    Size size;  // the text's box: its own size, or the one the style gives
    int lines = 0;
    bool noFont = false;  // no font at all could be opened
};

// One glyph image of a laid-out text: the part of its page, where its
// top-left goes (pixels from the box's top-left, y down), and its colour.
struct GlyphQuad {
    Texture* page;
    PixelRect source;
    int x, y;
    Color4B color;
};

// A text as one image (for tools that bake text into pictures).
struct RenderedText {
    Image image;
    int lines = 0;
};

// A text as glyph quads, back layers first (shadow, outline, text).
struct TextGlyphs {
    std::vector<GlyphQuad> quads;
    std::vector<RefPtr<Texture>> pages;  // keeps the quads' pages alive
    TextMetrics metrics;
};

struct FontFile {
    std::string path;
    int face = 0;
};

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Maps a font file name to the file to open (search paths); identity by default.
    void setPathResolver(std::function<std::string(const std::string&)> resolver);

    // The game's font factory registers its fonts under names.
    void registerFont(const std::string& name, const FontFile& file);
    bool isRegistered(const std::string& name) const;
    // The font used when a style names none or names one that cannot be found:
    // a setting, else the CJK font fontconfig finds.
    void setDefaultFont(const FontFile& file);
    const FontFile& defaultFont() const;

    // Where a style's font resolves to; a font that cannot be found logs one
    // line and falls back to the default font.
    FontFile resolve(const std::string& font);

    // The size and line count layoutGlyphs() gives, touching no glyph image.
    TextMetrics measure(const std::string& utf8, const TextStyle& style);
    // The text's glyph quads, rasterising the glyphs not yet on a page. No
    // quads when no font at all can be opened (metrics.noFont: the caller
    // draws the placeholder) or when the text passes the image caps.
    TextGlyphs layoutGlyphs(const std::string& utf8, const TextStyle& style);
    // The glyph quads composed into one image of the measured size; null
    // when there are no quads.
    RenderedText render(const std::string& utf8, const TextStyle& style);
    // How many renders so far: layouts that had to rasterise glyphs.
    std::size_t renderCount() const;
    const GlyphCache& glyphCache() const;
    // How many font faces are open (one per file and face index).
    std::size_t openFonts() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
