#include "engine/render/WebpDecode.h"

#include <webp/decode.h>


namespace engine {

std::optional<Image> decodeWebp(std::string_view bytes, std::string* why) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    // Straight into the image's own pixels: a page is decoded once, into
    // the one buffer that is uploaded from.
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) {
        if (why) *why = "decoding failed: not a valid WebP image";
        return std::nullopt;
    }
    if (width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
        static_cast<std::int64_t>(width) * height > MAX_IMAGE_PIXELS) {
        if (why) *why = "decoded size is refused";
        return std::nullopt;
    }
    Image image(width, height);
    if (!WebPDecodeRGBAInto(data, bytes.size(), image.rgba.data(), image.rgba.size(),
                            width * 4)) {
        if (why) *why = "decoding failed: not a valid WebP image";
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
