#include "engine/render/WebpDecode.h"

#include <webp/decode.h>

#include <cstring>

namespace engine {

std::optional<Image> decodeWebp(std::string_view bytes, std::string* why) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    std::uint8_t* pixels = WebPDecodeRGBA(data, bytes.size(), &width, &height);
    if (!pixels) {
        if (why) *why = "decoding failed: not a valid WebP image";
        return std::nullopt;
    }
    Image image(width, height);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    WebPFree(pixels);
    return image;
}

}  // namespace engine
