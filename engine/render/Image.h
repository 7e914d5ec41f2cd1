#pragma once
// A decoded image in memory: 8-bit RGBA, rows top to bottom, no padding.
// Textures keep their image on the CPU so that masks and baked effects can
// read it, and so that a texture can be uploaded again to another backend.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// What an image file says about itself before any decoding.
struct ImageHeader {
    enum class Format { Png, Jpeg, Webp };
    Format format;
    int width;
    int height;
};

// Images larger than this are refused from their header: a file can declare
// any size, and the decoder would allocate it.
constexpr int MAX_IMAGE_SIDE = 8192;
constexpr std::int64_t MAX_IMAGE_PIXELS = 4096LL * 4096LL;
// An image file is not read past this: the largest image allowed, stored
// uncompressed, fits in it.
constexpr std::size_t MAX_IMAGE_FILE_BYTES = 64u << 20;

// Reads the format and size from the first bytes; null with `why` set when
// the format is unknown or the header is cut short.
std::optional<ImageHeader> readImageHeader(std::string_view bytes, std::string* why);

// Checks the header and the size caps, then decodes. Never throws; null with
// `why` set on any failure. Safe to call from a worker thread.
std::optional<Image> decodeImage(std::string_view bytes, std::string* why);

// Writes a PNG file; false with `why` set on failure.
bool savePng(const Image& image, const std::string& path, std::string* why);

// Straight alpha from premultiplied alpha, in place.
void unpremultiply(Image& image);

}  // namespace engine
