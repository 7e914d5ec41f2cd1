/*
 * Encodes an image as lossless WebP or PNG and creates the directories above it first.
 */
#include "ImageFiles.h"

#include <webp/encode.h>

#include <cstdio>
#include <filesystem>

namespace art {

bool writeImageFile(const engine::Image& image, const std::string& path, std::string* why) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!path.ends_with(".webp")) return engine::savePng(image, path, why);

    std::uint8_t* encoded = nullptr;
    // The stride is in bytes, four per RGBA pixel; a returned size of 0 means failure.
    std::size_t size = WebPEncodeLosslessRGBA(image.rgba.data(), image.width, image.height, image.width * 4, &encoded);
    if (size == 0) {
        if (why) *why = "the WebP encoder refused the image";
        return false;
    }
    std::FILE* out = std::fopen(path.c_str(), "wb");
    bool ok = out && std::fwrite(encoded, 1, size, out) == size;
    // fclose flushes buffered data, so its result counts too; it stands first to run even after a
    // short write.
    if (out) ok = std::fclose(out) == 0 && ok;
    WebPFree(encoded);
    if (!ok && why) *why = "cannot write " + path;
    return ok;
}

}  // namespace art
