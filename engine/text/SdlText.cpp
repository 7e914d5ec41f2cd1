// Fonts and text rendering through SDL_ttf and fontconfig; the only file that sees their headers.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextRasterizer.h"

namespace engine {
namespace {

constexpr const char* DEFAULT_FAMILY = "WenQuanYi Micro Hei";

bool fileExists(const std::string& path) { return !path.empty() && std::ifstream(path).good(); }

// A family fontconfig knows, or nothing: its best match for an unknown
// family is some other font, which must not pass for the one asked.
std::optional<FontFile> findFamily(FcConfig* config, const std::string& family, const char* lang) {
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    bool sameFamily = false;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0)
            sameFamily = true;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

// Splits UTF-8 into code points; a byte that starts no valid sequence is one of its own.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
        if (i + n > s.size()) n = 1;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// CJK and beyond: no spaces between words.
bool breaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

}  // namespace

// What a font says about one code point: where its image starts and ends
// from the pen, and how far the pen moves.
struct GlyphMetrics {
    int minX = 0, maxX = 0, maxY = 0, advance = 0;
};

// The pen's run along one line, as SDL_ttf sizes a line: from the leftmost
// image edge (or the start) to the rightmost edge (or the pen's end).
struct LineExtent {
    int pen = 0, minX = 0, maxX = 0;
    void add(const GlyphMetrics& g) {
        minX = std::min(minX, pen + g.minX);
        maxX = std::max(maxX, pen + g.maxX);
        pen += g.advance;
        maxX = std::max(maxX, pen);
    }
    int width() const { return maxX - minX; }
};

struct TextRasterizer::Impl {
    struct Layout;

    // One face of a font file, opened once for every size and outline its
    // texts ask: SDL_ttf reads a face's tables into memory for each font it
    // opens (a CJK face's glyph locations alone are 200 KB), so a font per
    // size would hold them a dozen times over. The face is set to the size
    // and outline of whichever use comes next.
    struct Face {
        TTF_Font* ttf = nullptr;  // null: the file cannot be opened
        int size = 0, outline = 0;
    };
    // A face at one size and outline, with what layouts read of it.
    struct SizedFont {
        Face* face = nullptr;
        int size = 0, outline = 0;
        int lineSkip = 0, ascent = 0;
        std::unordered_map<char32_t, GlyphMetrics> metrics;  // read on the plain font only
    };

    TextRasterizer* owner = nullptr;
    bool ttfReady = false;
    std::size_t renders = 0;
    // A configuration of our own rather than fontconfig's global one, so that
    // everything it holds goes with the rasterizer.
    FcConfig* fontconfig = FcInitLoadConfigAndFonts();
    std::map<std::string, FontFile> registered;
    FontFile defaultFont;
    std::map<std::tuple<std::string, int>, Face> faces;
    std::map<std::tuple<std::string, int, int, int>, std::unique_ptr<SizedFont>> fonts;
    std::set<std::string> reported;
    std::map<std::string, FontFile> resolved;  // by style font name, cleared when fonts change
    GlyphCache glyphs;
    std::function<std::string(const std::string&)> resolver = [](const std::string& name) {
        return name;
    };

    ~Impl() {
        for (auto& [key, face] : faces)
            if (face.ttf) TTF_CloseFont(face.ttf);
        if (ttfReady) TTF_Quit();
        if (fontconfig) FcConfigDestroy(fontconfig);
    }

    // The face set to the font's size and outline, for SDL_ttf to read; null
    // when the face has no such size (a bitmap font's strikes).
    static TTF_Font* use(SizedFont& font) {
        Face& face = *font.face;
        if (face.size != font.size) {
            if (TTF_SetFontSize(face.ttf, font.size) != 0) return nullptr;
            face.size = font.size;
        }
        if (face.outline != font.outline) {
            TTF_SetFontOutline(face.ttf, font.outline);
            face.outline = font.outline;
        }
        return face.ttf;
    }

    SizedFont* open(const FontFile& file, int size, int outline) {
        auto key = std::make_tuple(file.path, file.face, size, outline);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second.get();
        auto [known, added] = faces.try_emplace(std::make_tuple(file.path, file.face));
        Face& face = known->second;
        if (added) {
            face.ttf = TTF_OpenFontIndex(file.path.c_str(), size, file.face);
            face.size = size;
            if (!face.ttf && reported.insert(file.path).second)
                logError("font \"" + file.path + "\" cannot be opened: " + TTF_GetError());
        }
        std::unique_ptr<SizedFont>& font = fonts[key];
        if (!face.ttf) return nullptr;
        font = std::make_unique<SizedFont>();
        font->face = &face;
        font->size = size;
        font->outline = outline;
        TTF_Font* ttf = use(*font);
        if (!ttf) {
            font.reset();
            return nullptr;
        }
        font->lineSkip = TTF_FontLineSkip(ttf);
        font->ascent = TTF_FontAscent(ttf);
        return font.get();
    }

    const GlyphMetrics& metricsOf(SizedFont& font, char32_t cp) {
        auto it = font.metrics.find(cp);
        if (it != font.metrics.end()) return it->second;
        GlyphMetrics m;
        int minY = 0;
        if (TTF_GlyphMetrics32(use(font), cp, &m.minX, &m.maxX, &minY, &m.maxY, &m.advance) != 0)
            m = GlyphMetrics{};
        return font.metrics.emplace(cp, m).first->second;
    }

    // The glyph's image from the page set, rasterised and added when missing
    // (`ring`: the outline font's image, else the plain one).
    const CachedGlyph& glyph(const GlyphPageKey& key, const Layout& l, char32_t cp, bool ring,
                             bool& added);

    Layout layout(const std::string& utf8, const TextStyle& style);
};

TextRasterizer::TextRasterizer() : _impl(std::make_unique<Impl>()) {
    _impl->owner = this;
    _impl->ttfReady = TTF_Init() == 0;
    if (!_impl->ttfReady) logError(std::string("text rendering unavailable: ") + TTF_GetError());
    if (auto found = findFamily(_impl->fontconfig, DEFAULT_FAMILY, "zh-cn"))
        _impl->defaultFont = *found;
    else
        logWarn("the default Chinese font \"" + std::string(DEFAULT_FAMILY) +
                "\" is not installed");
}

TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::registerFont(const std::string& name, const FontFile& file) {
    _impl->registered[name] = file;
    _impl->resolved.clear();
}

bool TextRasterizer::isRegistered(const std::string& name) const {
    return _impl->registered.count(name) != 0;
}

void TextRasterizer::setPathResolver(std::function<std::string(const std::string&)> resolver) {
    _impl->resolver = std::move(resolver);
    _impl->resolved.clear();
}

void TextRasterizer::setDefaultFont(const FontFile& file) {
    _impl->defaultFont = file;
    _impl->resolved.clear();
}
const FontFile& TextRasterizer::defaultFont() const { return _impl->defaultFont; }

FontFile TextRasterizer::resolve(const std::string& font) {
    if (font.empty()) return _impl->defaultFont;
    if (auto it = _impl->registered.find(font); it != _impl->registered.end()) return it->second;
    if (std::string path = _impl->resolver(font); fileExists(path)) return FontFile{path, 0};
    if (auto found = findFamily(_impl->fontconfig, font, nullptr)) return *found;
    if (_impl->reported.insert(font).second)
        logWarn("font \"" + font + "\" not found, using \"" + _impl->defaultFont.path + "\"");
    return _impl->defaultFont;
}

std::size_t TextRasterizer::openFonts() const {
    std::size_t n = 0;
    for (auto& [key, face] : _impl->faces) n += face.ttf != nullptr;
    return n;
}

// The lines of a text and the image's geometry: everything drawing needs
// but the glyph images. Sizes are summed in 64 bits and checked against the
// image caps before anything is rasterised.
struct TextRasterizer::Impl::Layout {
    struct Line {
        std::size_t begin = 0, end = 0;  // into `glyphs`
        int width = 0, startX = 0;       // the pen starts at startX from the line's left
    };
    FontFile file;
    SizedFont* font = nullptr;
    SizedFont* outlineFont = nullptr;
    std::vector<char32_t> glyphs;
    std::vector<const GlyphMetrics*> metrics;
    std::vector<Line> lines;
    int lineSkip = 0, ascent = 0, textWidth = 0, outline = 0, shadowX = 0, shadowY = 0;
    int contentW = 0, contentH = 0, boxW = 0, boxH = 0;
    bool noFont = false;
    std::string refused;  // why the text passes the caps; empty when it fits
};

namespace {

bool fitsSide(std::int64_t v) { return v >= 0 && v <= MAX_IMAGE_SIDE; }

std::string sizeText(std::int64_t w, std::int64_t h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

using Layout = TextRasterizer::Impl::Layout;

// Breaks the paragraph [begin, end) into lines no wider than `maxWidth`:
// after a space, or before or after a character of a script written without
// spaces (Chinese). A single character wider than the width gets a line of
// its own. Stops, false, once more than `maxLines` lines are made.
bool wrapParagraph(Layout& l, std::size_t begin, std::size_t end, float maxWidth,
                   std::size_t maxLines) {
    const auto& g = l.glyphs;
    std::size_t lineBegin = begin, lastBreak = begin;
    bool haveBreak = false;
    LineExtent run;
    for (std::size_t i = begin; i < end; ++i) {
        LineExtent next = run;
        next.add(*l.metrics[i]);
        if (next.width() > maxWidth && i > lineBegin) {
            std::size_t cut = haveBreak ? lastBreak : i;  // break before glyph `cut`
            std::size_t lineEnd = cut;
            while (lineEnd > lineBegin && g[lineEnd - 1] == ' ') --lineEnd;
            l.lines.push_back({lineBegin, lineEnd});
            if (l.lines.size() > maxLines) return false;
            lineBegin = cut;
            while (lineBegin < end && g[lineBegin] == ' ') ++lineBegin;
            haveBreak = false;
            run = LineExtent{};
            if (lineBegin >= end) break;
            i = lineBegin - 1;
            continue;
        }
        run = next;
        char32_t cp = g[i];
        if (cp == ' ' || breaksAnywhere(cp)) {
            lastBreak = i + 1;
            haveBreak = lastBreak < end;
        }
        if (i + 1 < end && breaksAnywhere(g[i + 1])) {
            lastBreak = i + 1;
            haveBreak = true;
        }
    }
    if (lineBegin < end || begin == end) l.lines.push_back({lineBegin, end});
    return l.lines.size() <= maxLines;
}

}  // namespace

TextRasterizer::Impl::Layout TextRasterizer::Impl::layout(const std::string& utf8,
                                                          const TextStyle& style) {
    Layout out;
    if (!ttfReady) {
        out.noFont = true;
        return out;
    }
    std::int64_t outline = std::max(0, style.outline);
    double dx = style.shadow ? std::round(style.shadowDx) : 0;
    double dy = style.shadow ? std::round(-style.shadowDy) : 0;
    if (style.size > MAX_IMAGE_SIDE || !fitsSide(style.size + 2 * outline) ||
        !(std::abs(dx) <= MAX_IMAGE_SIDE) || !(std::abs(dy) <= MAX_IMAGE_SIDE) ||
        !(style.boxWidth <= MAX_IMAGE_SIDE) || !(style.boxHeight <= MAX_IMAGE_SIDE)) {
        out.refused = "size " + std::to_string(style.size) + ", outline " +
                      std::to_string(outline) + ", shadow " + sizeText(dx, dy) + ", box " +
                      sizeText(std::llround(std::min(style.boxWidth, 1e15f)),
                               std::llround(std::min(style.boxHeight, 1e15f)));
        return out;
    }
    auto known = resolved.find(style.font);
    if (known == resolved.end()) known = resolved.emplace(style.font, owner->resolve(style.font)).first;
    out.file = known->second;
    out.font = open(out.file, style.size, 0);
    if (!out.font && out.file.path != defaultFont.path) {
        out.file = defaultFont;
        out.font = open(out.file, style.size, 0);
    }
    if (!out.font) {
        out.noFont = true;
        return out;
    }
    out.outline = static_cast<int>(outline);
    out.outlineFont = outline ? open(out.file, style.size, out.outline) : nullptr;
    out.shadowX = static_cast<int>(dx);
    out.shadowY = static_cast<int>(dy);
    out.lineSkip = std::max(1, out.font->lineSkip);
    out.ascent = out.font->ascent;
    if (utf8.empty()) return out;

    out.glyphs = codePoints(utf8);
    out.metrics.reserve(out.glyphs.size());
    for (char32_t cp : out.glyphs) out.metrics.push_back(&metricsOf(*out.font, cp));
    // Lines: paragraphs split at '\n', then at break opportunities within the
    // width; past the line count that fits the cap, the text is refused.
    std::size_t maxLines = static_cast<std::size_t>(MAX_IMAGE_SIDE / out.lineSkip);
    bool fits = true;
    for (std::size_t start = 0; fits && start <= out.glyphs.size();) {
        std::size_t nl = start;
        while (nl < out.glyphs.size() && out.glyphs[nl] != '\n') ++nl;
        if (style.maxWidth <= 0) {
            out.lines.push_back({start, nl});
            fits = out.lines.size() <= maxLines;
        } else {
            fits = wrapParagraph(out, start, nl, style.maxWidth, maxLines);
        }
        start = nl + 1;
    }
    for (auto& line : out.lines) {
        LineExtent run;
        for (std::size_t i = line.begin; i < line.end; ++i) run.add(*out.metrics[i]);
        line.width = run.width();
        line.startX = -run.minX;
        out.textWidth = std::max(out.textWidth, line.width);
    }
    std::int64_t contentW = std::int64_t{out.textWidth} + 2 * outline + std::abs(out.shadowX);
    std::int64_t contentH = std::int64_t{out.lineSkip} * static_cast<std::int64_t>(out.lines.size()) +
                            2 * outline + std::abs(out.shadowY);
    std::int64_t boxW = style.boxWidth > 0 ? static_cast<std::int64_t>(style.boxWidth) : contentW;
    std::int64_t boxH = style.boxHeight > 0 ? static_cast<std::int64_t>(style.boxHeight) : contentH;
    if (!fits || !fitsSide(contentW) || !fitsSide(contentH) || !fitsSide(boxW) ||
        !fitsSide(boxH) || boxW * boxH > MAX_IMAGE_PIXELS) {
        out.refused = fits ? "image " + sizeText(boxW, boxH)
                           : "image " + sizeText(boxW, boxH) + " or more";
        out.lines.clear();
        return out;
    }
    out.contentW = static_cast<int>(contentW);
    out.contentH = static_cast<int>(contentH);
    out.boxW = static_cast<int>(boxW);
    out.boxH = static_cast<int>(boxH);
    return out;
}

const CachedGlyph& TextRasterizer::Impl::glyph(const GlyphPageKey& key, const Layout& l,
                                               char32_t cp, bool ring, bool& added) {
    std::uint32_t id = static_cast<std::uint32_t>(cp) | (ring ? 0x80000000u : 0u);
    if (const CachedGlyph* found = glyphs.find(key, id)) return *found;
    added = true;
    // SDL_ttf draws one glyph as a one-character line: the pen starts right
    // of any part left of it and the line's top is the ascent above the
    // baseline; the outline font's image is the plain one grown by the
    // outline on every side.
    const GlyphMetrics& m = l.font->metrics[cp];
    int penX = std::max(0, -m.minX) + (ring ? l.outline : 0);
    int top = std::max(0, m.maxY - l.ascent) + (ring ? l.outline : 0);
    Image ink;
    int inkX = 0, inkY = 0;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(use(ring ? *l.outlineFont : *l.font), cp, white);
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (argb) {
        SDL_LockSurface(argb);
        auto alpha = [&](int x, int y) {
            // ARGB8888 little-endian: alpha is the 4th byte.
            return static_cast<const std::uint8_t*>(argb->pixels)[y * argb->pitch + x * 4 + 3];
        };
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            ink = Image(x1 - x0 + 1, y1 - y0 + 1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) ink.pixel(x - x0, y - y0)[3] = alpha(x, y);
            inkX = x0;
            inkY = y0;
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    return glyphs.add(key, id, ink, inkX - penX, inkY - top);
}

TextMetrics TextRasterizer::measure(const std::string& utf8, const TextStyle& style) {
    Impl::Layout l = _impl->layout(utf8, style);
    TextMetrics out;
    out.noFont = l.noFont;
    if (utf8.empty() || !l.refused.empty() || l.noFont) return out;
    out.size = Size(l.boxW, l.boxH);
    out.lines = static_cast<int>(l.lines.size());
    return out;
}

std::size_t TextRasterizer::renderCount() const { return _impl->renders; }
const GlyphCache& TextRasterizer::glyphCache() const { return _impl->glyphs; }

TextGlyphs TextRasterizer::layoutGlyphs(const std::string& utf8, const TextStyle& style) {
    TextGlyphs out;
    Impl::Layout l = _impl->layout(utf8, style);
    if (!l.refused.empty()) {
        logWarn("text of " + std::to_string(utf8.size()) + " bytes not drawn: its " + l.refused +
                " passes the image caps (" + std::to_string(MAX_IMAGE_SIDE) + " a side, " +
                std::to_string(MAX_IMAGE_PIXELS) + " pixels)");
        return out;
    }
    out.metrics.noFont = l.noFont;
    if (utf8.empty() || l.noFont) return out;
    out.metrics.size = Size(l.boxW, l.boxH);
    out.metrics.lines = static_cast<int>(l.lines.size());

    GlyphPageKey key{l.file.path, l.file.face, style.size, l.outline};
    const int outline = l.outline, shadowX = l.shadowX, shadowY = l.shadowY;
    const int boxW = l.boxW, boxH = l.boxH;
    int top = style.vAlign == TextVAlign::Top      ? 0
              : style.vAlign == TextVAlign::Bottom ? boxH - l.contentH
                                                   : (boxH - l.contentH) / 2;
    int originX = outline + std::max(0, -shadowX);
    int originY = top + outline + std::max(0, -shadowY);
    auto lineX = [&](int w) {
        int inner = boxW - (l.contentW - l.textWidth);
        int room = (style.boxWidth > 0 ? inner : l.textWidth) - w;
        return originX + (style.hAlign == TextHAlign::Left    ? 0
                          : style.hAlign == TextHAlign::Right ? room
                                                              : room / 2);
    };
    bool added = false;
    // Layers from the back: shadow (of the outlined shape when there is one), outline, text.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0 && !style.shadow) continue;
        if (pass == 1 && !l.outlineFont) continue;
        bool ring = pass == 1 || (pass == 0 && l.outlineFont);
        Color4B color = pass == 0 ? style.shadowColor : pass == 1 ? style.outlineColor : style.color;
        int dx = pass == 0 ? shadowX : 0, dy = pass == 0 ? shadowY : 0;
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            const auto& line = l.lines[i];
            int pen = lineX(line.width) + line.startX + dx;
            int y = originY + l.lineSkip * static_cast<int>(i) + dy;
            for (std::size_t k = line.begin; k < line.end; ++k) {
                const CachedGlyph& g = _impl->glyph(key, l, l.glyphs[k], ring, added);
                if (g.page)
                    out.quads.push_back({g.page, g.rect, pen + g.offsetX, y + g.offsetY, color});
                pen += l.metrics[k]->advance;
            }
        }
    }
    if (added) ++_impl->renders;
    for (const GlyphQuad& q : out.quads)
        if (out.pages.empty() || out.pages.back().get() != q.page) out.pages.emplace_back(q.page);
    return out;
}

RenderedText TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    RenderedText out;
    TextGlyphs glyphs = layoutGlyphs(utf8, style);
    if (glyphs.quads.empty()) return out;
    Image image(static_cast<int>(glyphs.metrics.size.width),
                static_cast<int>(glyphs.metrics.size.height));
    for (const GlyphQuad& q : glyphs.quads) {
        const Image& page = q.page->image();
        for (int y = 0; y < q.source.h; ++y) {
            int ty = q.y + y;
            if (ty < 0 || ty >= image.height) continue;
            for (int x = 0; x < q.source.w; ++x) {
                int tx = q.x + x;
                if (tx < 0 || tx >= image.width) continue;
                // Straight alpha "over": the glyph's coverage in the layer's colour.
                unsigned sa = page.pixel(q.source.x + x, q.source.y + y)[3] * q.color.a / 255;
                if (!sa) continue;
                std::uint8_t* p = image.pixel(tx, ty);
                unsigned da = p[3];
                unsigned oa = sa + da * (255 - sa) / 255;
                const std::uint8_t src[3] = {q.color.r, q.color.g, q.color.b};
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>((src[c] * sa + p[c] * da * (255 - sa) / 255) /
                                                     (oa ? oa : 1));
                p[3] = static_cast<std::uint8_t>(oa);
            }
        }
    }
    out.image = std::move(image);
    out.lines = glyphs.metrics.lines;
    return out;
}

}  // namespace engine
