#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int GAP = 1;  // transparent pixels between glyphs, so sampling never bleeds

Image blankPage(int w, int h) {
    Image image(w, h);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    return image;
}

}  // namespace

const CachedGlyph* GlyphCache::find(const GlyphPageKey& key, std::uint32_t glyph) const {
    auto set = _sets.find(key);
    if (set == _sets.end()) return nullptr;
    auto it = set->second.glyphs.find(glyph);
    return it == set->second.glyphs.end() ? nullptr : &it->second;
}

Texture* GlyphCache::place(PageSet& set, int w, int h, PixelRect& rect) {
    int needW = w + GAP, needH = h + GAP;
    if (needW > PAGE_SIDE || needH > PAGE_SIDE) {
        set.pages.push_back(Texture::create(blankPage(needW, needH)));  // a page of its own
        rect = {0, 0, w, h};
        return set.pages.back().get();
    }
    if (set.shelfPage && set.shelfX + needW > PAGE_SIDE) {
        set.shelfX = 0;
        set.shelfY += set.shelfHeight;
        set.shelfHeight = 0;
    }
    if (!set.shelfPage || set.shelfY + needH > PAGE_SIDE) {
        set.pages.push_back(Texture::create(blankPage(PAGE_SIDE, PAGE_SIDE)));
        set.shelfPage = set.pages.back().get();
        set.shelfX = set.shelfY = set.shelfHeight = 0;
    }
    rect = {set.shelfX, set.shelfY, w, h};
    set.shelfX += needW;
    set.shelfHeight = std::max(set.shelfHeight, needH);
    return set.shelfPage;
}

const CachedGlyph& GlyphCache::add(const GlyphPageKey& key, std::uint32_t glyph,
                                   const Image& coverage, int offsetX, int offsetY) {
    PageSet& set = _sets[key];
    CachedGlyph& out = set.glyphs[glyph];
    out = CachedGlyph{nullptr, {}, offsetX, offsetY};
    if (coverage.empty()) return out;
    out.page = place(set, coverage.width, coverage.height, out.rect);
    Image alpha(coverage.width, coverage.height);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x) {
            std::uint8_t* p = alpha.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = coverage.pixel(x, y)[3];
        }
    out.page->replaceRegion(alpha, out.rect.x, out.rect.y);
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
