// Any bytes either decode to an image within the size caps whose size is the
// one its header declares, or give nothing with a reason; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto image = engine::decodeImage(input, &why);
    if (!image) {
        if (why.empty()) std::abort();
        return 0;
    }
    auto header = engine::readImageHeader(input, nullptr);
    if (!header || header->width != image->width || header->height != image->height) std::abort();
    if (image->width > engine::MAX_IMAGE_SIDE || image->height > engine::MAX_IMAGE_SIDE)
        std::abort();
    if (image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        std::abort();
    return 0;
}
