#include "EffectArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "ImageFiles.h"
#include "PlaceholderArt.h"

namespace art {

engine::Image drawClipFrame(int index, int count, int width, int height) {
    engine::Image img(width, height);
    const double cx = width / 2.0, cy = height / 2.0;
    const double outer = std::min(width, height) / 2.0 - 1, inner = outer * 0.6;
    const double lit = 2 * std::numbers::pi * index / count;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            if (r > outer || r < inner) continue;
            double a = std::atan2(dx, -dy) - lit;  // clockwise from the top
            a = std::remainder(a, 2 * std::numbers::pi);
            const bool bright = std::fabs(a) < std::numbers::pi / 6;
            std::uint8_t* p = img.pixel(x, y);
            p[0] = bright ? 255 : 90;
            p[1] = bright ? 220 : 110;
            p[2] = bright ? 80 : 150;
            p[3] = 255;
        }
    }
    return img;
}

std::string clipPlist(const std::string& name, int count, int width, int height) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    const std::string w = std::to_string(width), h = std::to_string(height);
    for (int i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "%04d", i);
        s += "<key>" + name + "/" + key + "</key>\n<dict>\n";
        s += "<key>frame</key><string>{{" + std::to_string(i * width) + ",0},{" + w + "," + h + "}}</string>\n";
        s += "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n";
        s += "<key>sourceColorRect</key><string>{{0,0},{" + w + "," + h + "}}</string>\n";
        s += "<key>sourceSize</key><string>{" + w + "," + h + "}</string>\n</dict>\n";
    }
    s += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    s += "<key>textureFileName</key><string>" + name + ".png</string>\n";
    s += "<key>size</key><string>{" + std::to_string(width * count) + "," + h + "}</string>\n</dict>\n</dict>\n</plist>\n";
    return s;
}

bool writeFrameClip(const std::string& name, int count, int width, int height, const std::string& root,
                    std::string* why) {
    engine::Image sheet(width * count, height);
    for (int i = 0; i < count; ++i) copyInto(sheet, drawClipFrame(i, count, width, height), i * width, 0);
    const std::string stem = root + "/effect/frame/" + name;
    if (!writeImageFile(sheet, stem + ".png", why)) return false;
    std::ofstream out(stem + ".plist", std::ios::binary);
    out << clipPlist(name, count, width, height);
    if (!out && why) *why = "cannot write " + stem + ".plist";
    return static_cast<bool>(out);
}

engine::Image drawDigitSheet(int cellWidth, int cellHeight, engine::TextRasterizer* text) {
    engine::Image sheet(cellWidth * 10, cellHeight);
    if (!text) return sheet;
    engine::TextStyle style;
    style.size = std::max(8, cellHeight * 4 / 5);
    style.color = {255, 236, 150, 255};
    style.outline = 1;
    for (int d = 0; d < 10; ++d) {
        engine::RenderedText glyph = text->render(std::string(1, static_cast<char>('0' + d)), style);
        if (glyph.image.empty()) continue;
        const int ox = d * cellWidth + (cellWidth - glyph.image.width) / 2;
        const int oy = (cellHeight - glyph.image.height) / 2;
        for (int y = 0; y < glyph.image.height; ++y) {
            for (int x = 0; x < glyph.image.width; ++x) {
                const int sx = ox + x, sy = oy + y;
                if (sx < d * cellWidth || sx >= (d + 1) * cellWidth || sy < 0 || sy >= cellHeight) continue;
                std::copy_n(glyph.image.pixel(x, y), 4, sheet.pixel(sx, sy));
            }
        }
    }
    return sheet;
}

}  // namespace art
