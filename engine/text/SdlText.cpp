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
    bool ttfReady = false;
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
};

TextRasterizer::TextRasterizer() : _impl(std::make_unique<Impl>()) {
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

RenderedText TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    RenderedText out;
    if (!_impl->ttfReady) return out;
    FontFile file = resolve(style.font);
    TTF_Font* font = _impl->open(file, style.size, 0);
    if (!font && file.path != _impl->defaultFont.path)
        font = _impl->open(_impl->defaultFont, style.size, 0);
    if (!font) return out;
    int outline = std::max(0, style.outline);
    TTF_Font* outlineFont = outline ? _impl->open(file, style.size, outline) : nullptr;

    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };

    // Lines: paragraphs split at '\n', then at break opportunities within the width.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t nl = utf8.find('\n', start);
        std::string para =
            utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (style.maxWidth <= 0) {
            lines.push_back(para);
        } else {
            wrapParagraph(para, style.maxWidth, width, lines);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (utf8.empty()) return out;

    int lineSkip = TTF_FontLineSkip(font);
    int textWidth = 0;
    std::vector<int> widths;
    for (const auto& line : lines) {
        widths.push_back(width(line));
        textWidth = std::max(textWidth, widths.back());
    }
    int shadowX = style.shadow ? static_cast<int>(std::lround(style.shadowDx)) : 0;
    int shadowY = style.shadow ? static_cast<int>(std::lround(-style.shadowDy)) : 0;
    int contentW = textWidth + 2 * outline + std::abs(shadowX);
    int contentH = lineSkip * static_cast<int>(lines.size()) + 2 * outline + std::abs(shadowY);
    int boxW = style.boxWidth > 0 ? static_cast<int>(style.boxWidth) : contentW;
    int boxH = style.boxHeight > 0 ? static_cast<int>(style.boxHeight) : contentH;
    if (boxW <= 0 || boxH <= 0) return out;
    Image image(boxW, boxH);

    int top = style.vAlign == TextVAlign::Top      ? 0
              : style.vAlign == TextVAlign::Bottom ? boxH - contentH
                                                   : (boxH - contentH) / 2;
    int originX = outline + std::max(0, -shadowX);
    int originY = top + outline + std::max(0, -shadowY);
    SDL_Color white{255, 255, 255, 255};
    auto lineX = [&](int w) {
        int inner = boxW - (contentW - textWidth);
        int room = (style.boxWidth > 0 ? inner : textWidth) - w;
        return originX + (style.hAlign == TextHAlign::Left    ? 0
                          : style.hAlign == TextHAlign::Right ? room
                                                              : room / 2);
    };
    // Layers from the back: shadow, outline, text.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 0 && !style.shadow) continue;
        if (pass == 1 && !outlineFont) continue;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            int x = lineX(widths[i]);
            int y = originY + lineSkip * static_cast<int>(i);
            TTF_Font* f = pass == 1 || (pass == 0 && outlineFont) ? outlineFont : font;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white);
            if (!s) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (!argb) continue;
            int grow = f == outlineFont ? outline : 0;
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
    out.lines = static_cast<int>(lines.size());
    return out;
}

}  // namespace engine
