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

#include "engine/core/Log.h"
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

// Splits UTF-8 into code points with their byte offsets.
struct Glyph {
    std::size_t begin, end;
    char32_t cp;
};

std::vector<Glyph> codePoints(const std::string& s) {
    std::vector<Glyph> out;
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
        out.push_back({i, i + n, cp});
        i += n;
    }
    return out;
}

// CJK and beyond: no spaces between words.
bool breaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

// Breaks one paragraph into lines no wider than `maxWidth`: after a space, or
// before or after a character of a script written without spaces (Chinese).
// A single character wider than the width gets a line of its own.
void wrapParagraph(const std::string& para, float maxWidth,
                   const std::function<int(const std::string&)>& width,
                   std::vector<std::string>& lines) {
    auto glyphs = codePoints(para);
    std::size_t lineBegin = 0, lastBreak = 0;
    bool haveBreak = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        std::string candidate =
            para.substr(glyphs[lineBegin].begin, glyphs[i].end - glyphs[lineBegin].begin);
        if (width(candidate) > maxWidth && i > lineBegin) {
            std::size_t cut = haveBreak ? lastBreak : i;  // break before glyph `cut`
            std::string line =
                para.substr(glyphs[lineBegin].begin, glyphs[cut].begin - glyphs[lineBegin].begin);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            lineBegin = cut;
            while (lineBegin < glyphs.size() && glyphs[lineBegin].cp == ' ') ++lineBegin;
            haveBreak = false;
            i = lineBegin > 0 ? lineBegin - 1 : 0;
            if (lineBegin >= glyphs.size()) break;
            continue;
        }
        char32_t cp = glyphs[i].cp;
        if (cp == ' ' || breaksAnywhere(cp)) {
            lastBreak = i + 1;
            haveBreak = lastBreak < glyphs.size();
        }
        if (i + 1 < glyphs.size() && breaksAnywhere(glyphs[i + 1].cp)) {
            lastBreak = i + 1;
            haveBreak = true;
        }
    }
    if (lineBegin < glyphs.size())
        lines.push_back(para.substr(glyphs[lineBegin].begin));
    else if (glyphs.empty())
        lines.push_back("");
}

void blendOver(Image& dst, int dx, int dy, SDL_Surface* coverage, Color4B color) {
    SDL_LockSurface(coverage);
    for (int y = 0; y < coverage->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= dst.height) continue;
        const auto* row = static_cast<const std::uint8_t*>(coverage->pixels) + y * coverage->pitch;
        for (int x = 0; x < coverage->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= dst.width) continue;
            unsigned cov = row[x * 4 + 3];  // ARGB8888 little-endian: alpha is the 4th byte
            unsigned sa = cov * color.a / 255;
            if (!sa) continue;
            std::uint8_t* p = dst.pixel(tx, ty);
            unsigned da = p[3];
            unsigned oa = sa + da * (255 - sa) / 255;
            const std::uint8_t src[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>((src[c] * sa + p[c] * da * (255 - sa) / 255) /
                                                 (oa ? oa : 1));
            p[3] = static_cast<std::uint8_t>(oa);
        }
    }
    SDL_UnlockSurface(coverage);
}

}  // namespace

struct TextRasterizer::Impl {
    struct Layout;

    TextRasterizer* owner = nullptr;
    bool ttfReady = false;
    std::size_t renders = 0;
    // A configuration of our own rather than fontconfig's global one, so that
    // everything it holds goes with the rasterizer.
    FcConfig* fontconfig = FcInitLoadConfigAndFonts();
    std::map<std::string, FontFile> registered;
    FontFile defaultFont;
    std::map<std::tuple<std::string, int, int, int>, TTF_Font*> fonts;
    std::set<std::string> reported;
    std::function<std::string(const std::string&)> resolver = [](const std::string& name) {
        return name;
    };

    ~Impl() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (ttfReady) TTF_Quit();
        if (fontconfig) FcConfigDestroy(fontconfig);
    }

    TTF_Font* open(const FontFile& file, int size, int outline) {
        auto key = std::make_tuple(file.path, file.face, size, outline);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), size, file.face);
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        if (!font && reported.insert(file.path).second)
            logError("font \"" + file.path + "\" cannot be opened: " + TTF_GetError());
        fonts[key] = font;
        return font;
    }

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
}

bool TextRasterizer::isRegistered(const std::string& name) const {
    return _impl->registered.count(name) != 0;
}

void TextRasterizer::setPathResolver(std::function<std::string(const std::string&)> resolver) {
    _impl->resolver = std::move(resolver);
}

void TextRasterizer::setDefaultFont(const FontFile& file) { _impl->defaultFont = file; }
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
    for (auto& [key, font] : _impl->fonts) n += font != nullptr;
    return n;
}

// The lines of a text, their widths and the image's geometry; everything
// rendering needs but the pixels. Sizes are summed in 64 bits and checked
// against the image caps before anything is allocated.
struct TextRasterizer::Impl::Layout {
    TTF_Font* font = nullptr;
    TTF_Font* outlineFont = nullptr;
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineSkip = 0, textWidth = 0, outline = 0, shadowX = 0, shadowY = 0;
    int contentW = 0, contentH = 0, boxW = 0, boxH = 0;
    bool noFont = false;
    std::string refused;  // why the text passes the caps; empty when it fits
};

namespace {

bool fitsSide(std::int64_t v) { return v >= 0 && v <= MAX_IMAGE_SIDE; }

std::string sizeText(std::int64_t w, std::int64_t h) {
    return std::to_string(w) + " x " + std::to_string(h);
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
    FontFile file = owner->resolve(style.font);
    out.font = open(file, style.size, 0);
    if (!out.font && file.path != defaultFont.path) out.font = open(defaultFont, style.size, 0);
    if (!out.font) {
        out.noFont = true;
        return out;
    }
    out.outline = static_cast<int>(outline);
    out.outlineFont = outline ? open(file, style.size, out.outline) : nullptr;
    out.shadowX = static_cast<int>(dx);
    out.shadowY = static_cast<int>(dy);

    TTF_Font* font = out.font;
    auto width = [font](const std::string& s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };

    // Lines: paragraphs split at '\n', then at break opportunities within the width.
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t nl = utf8.find('\n', start);
        std::string para =
            utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (style.maxWidth <= 0) {
            out.lines.push_back(para);
        } else {
            wrapParagraph(para, style.maxWidth, width, out.lines);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (utf8.empty()) return out;

    out.lineSkip = TTF_FontLineSkip(font);
    for (const auto& line : out.lines) {
        out.widths.push_back(width(line));
        out.textWidth = std::max(out.textWidth, out.widths.back());
    }
    std::int64_t contentW = std::int64_t{out.textWidth} + 2 * outline + std::abs(out.shadowX);
    std::int64_t contentH = std::int64_t{out.lineSkip} * static_cast<std::int64_t>(out.lines.size()) +
                            2 * outline + std::abs(out.shadowY);
    std::int64_t boxW = style.boxWidth > 0 ? static_cast<std::int64_t>(style.boxWidth) : contentW;
    std::int64_t boxH = style.boxHeight > 0 ? static_cast<std::int64_t>(style.boxHeight) : contentH;
    if (!fitsSide(contentW) || !fitsSide(contentH) || !fitsSide(boxW) || !fitsSide(boxH) ||
        boxW * boxH > MAX_IMAGE_PIXELS) {
        out.refused = "image " + sizeText(boxW, boxH);
        out.lines.clear();
        return out;
    }
    out.contentW = static_cast<int>(contentW);
    out.contentH = static_cast<int>(contentH);
    out.boxW = static_cast<int>(boxW);
    out.boxH = static_cast<int>(boxH);
    return out;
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

RenderedText TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    RenderedText out;
    Impl::Layout l = _impl->layout(utf8, style);
    if (!l.refused.empty()) {
        logWarn("text of " + std::to_string(utf8.size()) + " bytes not rendered: its " +
                l.refused + " passes the image caps (" + std::to_string(MAX_IMAGE_SIDE) +
                " a side, " + std::to_string(MAX_IMAGE_PIXELS) + " pixels)");
        return out;
    }
    if (utf8.empty() || l.noFont || l.boxW <= 0 || l.boxH <= 0) return out;
    ++_impl->renders;
    const int outline = l.outline, shadowX = l.shadowX, shadowY = l.shadowY;
    const int boxW = l.boxW, boxH = l.boxH, contentW = l.contentW, contentH = l.contentH;
    Image image(boxW, boxH);

    int top = style.vAlign == TextVAlign::Top      ? 0
              : style.vAlign == TextVAlign::Bottom ? boxH - contentH
                                                   : (boxH - contentH) / 2;
    int originX = outline + std::max(0, -shadowX);
    int originY = top + outline + std::max(0, -shadowY);
    SDL_Color white{255, 255, 255, 255};
    auto lineX = [&](int w) {
        int inner = boxW - (contentW - l.textWidth);
        int room = (style.boxWidth > 0 ? inner : l.textWidth) - w;
        return originX + (style.hAlign == TextHAlign::Left    ? 0
                          : style.hAlign == TextHAlign::Right ? room
                                                              : room / 2);
    };
    // Layers from the back: shadow, outline, text.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0 && !style.shadow) continue;
        if (pass == 1 && !l.outlineFont) continue;
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            if (l.lines[i].empty()) continue;
            int x = lineX(l.widths[i]);
            int y = originY + l.lineSkip * static_cast<int>(i);
            TTF_Font* f = pass == 1 || (pass == 0 && l.outlineFont) ? l.outlineFont : l.font;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.lines[i].c_str(), white);
            if (!s) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!argb) continue;
            int grow = f == l.outlineFont ? outline : 0;
            if (pass == 0)
                blendOver(image, x - grow + shadowX, y - grow + shadowY, argb, style.shadowColor);
            else if (pass == 1)
                blendOver(image, x - outline, y - outline, argb, style.outlineColor);
            else
                blendOver(image, x, y, argb, style.color);
            SDL_FreeSurface(argb);
        }
    }
    out.image = std::move(image);
    out.lines = static_cast<int>(l.lines.size());
    return out;
}

}  // namespace engine
