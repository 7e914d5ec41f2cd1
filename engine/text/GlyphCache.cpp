/*
 * Packs glyph coverage onto white texture pages and reports where each glyph sits. find only looks
 * up; add reserves a rectangle through place, then stores the same pixels twice: in the page's
 * coverage list, from which compose rebuilds the whole texture, and as a region upload to the
 * texture. The two must agree on pixels and position, or a recomposed page would differ from the
 * uploaded one. Nothing here evicts glyphs or pages.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int GAP = 1;  // transparent pixels between glyphs, so sampling never bleeds

}  // namespace

Image GlyphCache::PageGlyphs::compose() const {
    Image image(width, height);
    // White goes even where no glyph lies, so filtering at a glyph's edge blends only alpha and
    // adds no dark fringe.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (const PlacedCoverage& g : glyphs)
        for (int y = 0; y < g.rect.h; ++y)
            for (int x = 0; x < g.rect.w; ++x)
                image.pixel(g.rect.x + x, g.rect.y + y)[3] =
                    g.alpha[static_cast<std::size_t>(y) * g.rect.w + x];
    return image;
}

const CachedGlyph* GlyphCache::find(const GlyphPageKey& key, std::uint32_t glyph) const {
    auto set = _sets.find(key);
    if (set == _sets.end()) return nullptr;
    auto it = set->second.glyphs.find(glyph);
    return it == set->second.glyphs.end() ? nullptr : &it->second;
}

GlyphCache::Page GlyphCache::newPage(int w, int h) {
    auto glyphs = std::make_shared<PageGlyphs>();
    glyphs->width = w;
    glyphs->height = h;
    // The lambda shares the coverage list rather than copying it, so a later compose includes
    // glyphs added after the page was made.
    RefPtr<Texture> texture =
        Texture::createComposed(w, h, [glyphs] { return std::optional(glyphs->compose()); });
    return Page{std::move(texture), std::move(glyphs)};
}

// Returns a reference into set.pages, valid only until the next page is pushed. With 30 by 20
// glyphs on a 256 page each takes 31 by 21: eight fit across (248), and the ninth would reach 279,
// so it opens a shelf at y 21.
GlyphCache::Page& GlyphCache::place(PageSet& set, int w, int h, PixelRect& rect) {
    int needW = w + GAP, needH = h + GAP;
    if (needW > PAGE_SIDE || needH > PAGE_SIDE) {
        // shelfPage is left alone, so smaller glyphs go on filling the page they were on.
        set.pages.push_back(newPage(needW, needH));  // a page of its own
        rect = {0, 0, w, h};
        return set.pages.back();
    }
    if (set.shelfPage >= 0 && set.shelfX + needW > set.shelfSide) {
        set.shelfX = 0;
        set.shelfY += set.shelfHeight;
        set.shelfHeight = 0;
    }
    // Tested after the shelf wrap, because it needs the new shelfY. The width test sends a glyph
    // 300 wide past a 256 page to a new 512 one.
    if (set.shelfPage < 0 || set.shelfY + needH > set.shelfSide || needW > set.shelfSide) {
        set.shelfSide = set.shelfPage < 0 && needW <= FIRST_PAGE_SIDE && needH <= FIRST_PAGE_SIDE
                            ? FIRST_PAGE_SIDE
                            : PAGE_SIDE;
        set.pages.push_back(newPage(set.shelfSide, set.shelfSide));
        set.shelfPage = static_cast<int>(set.pages.size()) - 1;
        set.shelfX = set.shelfY = set.shelfHeight = 0;
    }
    rect = {set.shelfX, set.shelfY, w, h};
    set.shelfX += needW;
    set.shelfHeight = std::max(set.shelfHeight, needH);
    return set.pages[set.shelfPage];
}

const CachedGlyph& GlyphCache::add(const GlyphPageKey& key, std::uint32_t glyph,
                                   const Image& coverage, int offsetX, int offsetY) {
    PageSet& set = _sets[key];
    CachedGlyph& out = set.glyphs[glyph];
    out = CachedGlyph{nullptr, {}, offsetX, offsetY};
    // The entry stays with a null page, so find reports a blank glyph as known.
    if (coverage.empty()) return out;
    Page& page = place(set, coverage.width, coverage.height, out.rect);
    out.page = page.texture.get();
    PlacedCoverage placed{out.rect, std::vector<std::uint8_t>(
                                        static_cast<std::size_t>(coverage.width) * coverage.height)};
    Image part(coverage.width, coverage.height);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x) {
            std::uint8_t a = coverage.pixel(x, y)[3];
            placed.alpha[static_cast<std::size_t>(y) * coverage.width + x] = a;
            std::uint8_t* p = part.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        }
    page.glyphs->glyphs.push_back(std::move(placed));
    out.page->replaceRegion(part, out.rect.x, out.rect.y);
    return out;
}

std::size_t GlyphCache::pageCount() const {
    std::size_t n = 0;
    for (const auto& [key, set] : _sets) n += set.pages.size();
    return n;
}

std::size_t GlyphCache::glyphCount() const {
    std::size_t n = 0;
    for (const auto& [key, set] : _sets) n += set.glyphs.size();
    return n;
}

}  // namespace engine
