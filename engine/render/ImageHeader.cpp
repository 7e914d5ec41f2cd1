/*
 * Recognises an image format by its leading bytes and reads the size without decoding.
 * readImageHeader picks png, jpeg or webp by signature; each checks the length before it indexes
 * and reports trouble through fail. Sizes are not held against the caps here, and zero can come
 * back. unpremultiply stands apart and works on decoded pixels.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {
namespace {

std::uint32_t be32(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) {
        // Goes through unsigned char because a signed char of 0x80 or more would extend its sign
        // into the upper bits.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}
std::uint32_t be16(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return (u(0) << 8) | u(1);
}
std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Starts from the last byte, the most significant: 0x34 0x12 gives 0x1234.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::optional<ImageHeader> fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

std::optional<ImageHeader> png(std::string_view b, std::string* why) {
    // 24 bytes cover the signature, the chunk's length and type, and both sizes.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return fail(why, "PNG header cut short");
    // The mask clears the top bit, so the int cannot turn negative.
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(be32(b, 16) & 0x7fffffff),
                       static_cast<int>(be32(b, 20) & 0x7fffffff)};
}

std::optional<ImageHeader> jpeg(std::string_view b, std::string* why) {
    // Steps over the start-of-image marker, then goes from segment to segment until a frame
    // header.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return fail(why, "JPEG marker expected");
        unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // 0xFF may be repeated as fill before a marker, so only one byte is skipped.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        std::uint32_t length = be16(b, at + 2);
        // C4, C8 and CC fall in the range but are not frame headers.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) break;
            // The frame header holds the height before the width.
            return ImageHeader{ImageHeader::Format::Jpeg, static_cast<int>(be16(b, at + 7)),
                               static_cast<int>(be16(b, at + 5))};
        }
        // The length counts its own two bytes but not the marker's, so a length of 16 moves on by
        // 18.
        at += 2 + length;
    }
    return fail(why, "JPEG frame header not found");
}

std::optional<ImageHeader> webp(std::string_view b, std::string* why) {
    // 30 bytes reach the end of the furthest field read in any branch below.
    if (b.size() < 30) return fail(why, "WebP header cut short");
    std::string_view chunk = b.substr(12, 4);
    int w = 0, h = 0;
    if (chunk == "VP8 ") {
        if (b.substr(23, 3) != "\x9D\x01\x2A") return fail(why, "WebP start code missing");
        // The low 14 bits are the size; the two above them are a scaling hint.
        w = static_cast<int>(le(b, 26, 2) & 0x3fff);
        h = static_cast<int>(le(b, 28, 2) & 0x3fff);
    } else if (chunk == "VP8L") {
        if (static_cast<unsigned char>(b[20]) != 0x2F) return fail(why, "WebP signature missing");
        // Two 14-bit fields follow each other, each holding the size less one.
        std::uint32_t bits = le(b, 21, 4);
        w = static_cast<int>(bits & 0x3fff) + 1;
        h = static_cast<int>((bits >> 14) & 0x3fff) + 1;
    } else if (chunk == "VP8X") {
        // The canvas sizes are 24-bit and also stored less one.
        w = static_cast<int>(le(b, 24, 3)) + 1;
        h = static_cast<int>(le(b, 27, 3)) + 1;
    } else {
        return fail(why, "WebP chunk unknown");
    }
    return ImageHeader{ImageHeader::Format::Webp, w, h};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes, std::string* why) {
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return png(bytes, why);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return jpeg(bytes, why);
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP")
        return webp(bytes, why);
    return fail(why, bytes.empty() ? "empty file" : "unknown image format");
}

void unpremultiply(Image& image) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        unsigned a = image.rgba[i + 3];
        // Alpha 0 would divide by zero, and 255 leaves the colour as it is.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
            // colour above its alpha would pass 255, hence the clamp.
            unsigned v = (image.rgba[i + c] * 255u + a / 2) / a;
            image.rgba[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

}  // namespace engine
