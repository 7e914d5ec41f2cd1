/*
 * Makes pictures directly in pixel buffers. drawPlaceholder() hashes the name into a body colour,
 * paints the frame colour over the whole box, covers all but the border with the body, and blends
 * the label on top if there is a rasterizer and enough room. copyInto() stands apart from that and
 * pastes one image into another. The pixel loops clip to the destination.
 */
#include "PlaceholderArt.h"

#include <algorithm>
#include <cstdint>

namespace art {
namespace {

std::uint32_t fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

void fill(engine::Image& img, int x0, int y0, int x1, int y1, const std::uint8_t rgba[4]) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) std::copy(rgba, rgba + 4, img.pixel(x, y));
}

// Straight-alpha "over" of the glyph image, centred in the box.
void blendCentred(engine::Image& dst, const engine::Image& src) {
    // Negative when the text is larger than the box: 16 columns over 10 give ox = -3, and three
    // columns are cut on each side.
    int ox = (dst.width - src.width) / 2, oy = (dst.height - src.height) / 2;
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            int dx = ox + x, dy = oy + y;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            const std::uint8_t* s = src.pixel(x, y);
            std::uint8_t* d = dst.pixel(dx, dy);
            // The destination's alpha is left alone, which suits the opaque box. White at alpha
            // 128 over 100 gives (255 * 128 + 100 * 127) / 255 = 177.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
        }
    }
}

}  // namespace

engine::Image drawPlaceholder(const std::string& name, int width, int height, engine::TextRasterizer* text) {
    engine::Image img(width, height);
    std::uint32_t h = fnv1a(name);
    // Each channel takes seven bits from its own hash byte and so lies in 60 to 187, darker than
    // the frame and the white label.
    const std::uint8_t body[4] = {static_cast<std::uint8_t>(60 + (h & 0x7f)),
                                  static_cast<std::uint8_t>(60 + ((h >> 8) & 0x7f)),
                                  static_cast<std::uint8_t>(60 + ((h >> 16) & 0x7f)), 255};
    const std::uint8_t frame[4] = {240, 240, 240, 255};
    int border = std::max(1, std::min(width, height) / 24);
    fill(img, 0, 0, width, height, frame);
    fill(img, border, border, width - border, height - border, body);
    if (!text || width < 12 || height < 10) return img;

    std::string label = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    engine::TextStyle style;
    // A 96x64 box gives min(16, 16) = 16.
    style.size = std::clamp(std::min(height / 4, width / 6), 8, 24);
    style.color = {255, 255, 255, 255};
    style.maxWidth = static_cast<float>(width - 2 * border - 2);
    style.hAlign = engine::TextHAlign::Center;
    engine::RenderedText rendered = text->render(label, style);
    if (!rendered.image.empty()) blendCentred(img, rendered.image);
    return img;
}

void copyInto(engine::Image& dst, const engine::Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int dy = y + row;
        if (dy < 0 || dy >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            int dx = x + col;
            if (dx < 0 || dx >= dst.width) continue;
            // Overwrites all four channels, alpha included, without blending.
            std::copy(src.pixel(col, row), src.pixel(col, row) + 4, dst.pixel(dx, dy));
        }
    }
}

}  // namespace art
