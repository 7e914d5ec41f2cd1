#pragma once
// Glyph images on shared pages: one set of pages per font, size and outline,
// each page one texture kept for the cache's life, so that texts of one
// style draw from the same texture and batch into one draw call, and a
// changed text re-lays glyphs already on a page instead of rasterising. A
// page is white with the glyph's coverage as alpha: the vertex colour gives
// each layer (text, outline, shadow) its colour. Glyphs are packed on
// shelves with a pixel of space around each; a full page opens the next, and
// a glyph larger than a page gets a page of its own size. A set's first page
// is a quarter of the others: most styles show a few dozen glyphs, and every
// page is a texture held whole by the backend. The cache keeps
// each glyph's coverage, a byte a pixel, and a page's texture is composed
// from them: once uploaded it holds no pixels of its own, and a new glyph
// goes up as its own region.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

struct GlyphPageKey {
    std::string font;  // the font file
    int face = 0;
    int size = 0;
    int outline = 0;
    friend auto operator<=>(const GlyphPageKey&, const GlyphPageKey&) = default;
};

struct CachedGlyph {
    Texture* page = nullptr;  // null: the glyph draws nothing (a space)
    PixelRect rect;           // on the page
    // Where the image's top-left goes from the pen position on the line's top.
    int offsetX = 0, offsetY = 0;
};

class GlyphCache {
public:
    static constexpr int PAGE_SIDE = 512;
    static constexpr int FIRST_PAGE_SIDE = 256;

    // Null when the glyph is not on a page yet.
    const CachedGlyph* find(const GlyphPageKey& key, std::uint32_t glyph) const;
    // Puts a glyph's coverage (the alpha of `coverage`) on a page of the key's set.
    const CachedGlyph& add(const GlyphPageKey& key, std::uint32_t glyph, const Image& coverage,
                           int offsetX, int offsetY);

    std::size_t pageCount() const;
    std::size_t glyphCount() const;

private:
    struct PlacedCoverage {
        PixelRect rect;
        std::vector<std::uint8_t> alpha;  // rect.w by rect.h, rows top to bottom
    };
    // What a page's texture is composed from; shared with the texture's
    // source, which may outlive the cache.
    struct PageGlyphs {
        int width = 0, height = 0;
        std::vector<PlacedCoverage> glyphs;
        Image compose() const;
    };
    struct Page {
        RefPtr<Texture> texture;
        std::shared_ptr<PageGlyphs> glyphs;
    };
    struct PageSet {
        std::vector<Page> pages;
        int shelfPage = -1;  // the index of the page glyphs are packed on
        int shelfSide = 0;   // that page's width and height
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::unordered_map<std::uint32_t, CachedGlyph> glyphs;
    };
    static Page newPage(int w, int h);
    Page& place(PageSet& set, int w, int h, PixelRect& rect);

    std::map<GlyphPageKey, PageSet> _sets;
};

}  // namespace engine
