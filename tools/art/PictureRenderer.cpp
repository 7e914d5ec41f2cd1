/*
 * Turns a picture name and a size into pixels. draw() checks that a source exists, has the sources
 * expand it to SVG text, and hashes that text into a cache key. A usable cache entry is returned
 * at once; otherwise the render function runs and its result is stored before it is handed back.
 * Faults come back as text in the picture's why field.
 */
#include "PictureRenderer.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {
namespace {

std::uint64_t fnv1a64(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A cache file: width and height as 32-bit little-endian words, then the RGBA rows.
void putWord(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
std::uint32_t getWord(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    // Going through unsigned char stops sign extension: a byte 0x80 held in a signed char would
    // widen to 0xffffff80 and spoil the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

}  // namespace

// The sources are held by reference, so they must outlive this object.
PictureRenderer::PictureRenderer(const ArtSources& sources, std::string cacheFolder, SvgRenderFunction render)
    : _sources(sources), _cacheFolder(std::move(cacheFolder)), _render(std::move(render)) {}

Picture PictureRenderer::draw(const std::string& picture, int width, int height, const TemplateParams& extra) {
    Picture out;
    // Past this check find() is known to return a source, which the render failure message below
    // relies on.
    if (!_sources.find(picture)) {
        if (_sources.isUndrawn(picture)) {
            out.outcome = Picture::Outcome::Undrawn;
        } else {
            out.why = "no source in art/pictures.txt draws " + picture + " and it is not on art/undrawn.txt";
        }
        return out;
    }
    std::string why;
    auto svg = _sources.svgFor(picture, width, height, extra, &why);
    if (!svg) {
        out.why = why + " (picture " + picture + ")";
        return out;
    }
    char key[32];
    // The key comes from the expanded text, so a changed template or parameter leads to a new file
    // name and the old entry is simply no longer found.
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(fnv1a64(*svg)));
    const std::string sized = std::string(key) + "-" + std::to_string(width) + "x" + std::to_string(height);
    if (auto kept = cached(sized)) {
        out.outcome = Picture::Outcome::Drawn;
        out.image = std::move(*kept);
        return out;
    }
    auto image = _render(*svg, width, height, &why);
    if (!image) {
        out.why = _sources.templatePath(_sources.find(picture)->templateName) + ": " + why + " (picture " + picture + ")";
        return out;
    }
    keep(sized, *image);
    out.outcome = Picture::Outcome::Drawn;
    out.image = std::move(*image);
    return out;
}

std::optional<engine::Image> PictureRenderer::cached(const std::string& key) const {
    if (_cacheFolder.empty()) return std::nullopt;
    std::ifstream in(_cacheFolder + "/" + key + ".rgba", std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 8) return std::nullopt;
    engine::Image image(static_cast<int>(getWord(bytes, 0)), static_cast<int>(getWord(bytes, 4)));
    // A file must hold exactly its header and pixels, 8 + 2 * 3 * 4 = 32 bytes for a 2x3 image.
    // Anything else counts as a miss, so the picture is rendered again.
    if (image.empty() || bytes.size() != 8 + image.rgba.size()) return std::nullopt;
    std::copy(bytes.begin() + 8, bytes.end(), image.rgba.begin());
    return image;
}

void PictureRenderer::keep(const std::string& key, const engine::Image& image) const {
    if (_cacheFolder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(_cacheFolder, ec);
    std::string bytes;
    putWord(bytes, static_cast<std::uint32_t>(image.width));
    putWord(bytes, static_cast<std::uint32_t>(image.height));
    bytes.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    const std::string path = _cacheFolder + "/" + key + ".rgba";
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        // The inner scope closes the stream, and so flushes it, before the rename gives the file
        // its final name.
        std::ofstream out(temporary, std::ios::binary);
        out << bytes;
        if (!out) return;
    }
    std::filesystem::rename(temporary, path, ec);
}

}  // namespace art
