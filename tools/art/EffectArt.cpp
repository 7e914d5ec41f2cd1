/*
 * Renders an animation clip as one horizontal strip and writes it as a PNG with a plist that cuts
 * it back into frames. writeFrameClip draws the frames in order, and clipPlist computes the same
 * positions from the count and size alone, so both must keep to one row without gaps.
 */
#include "EffectArt.h"

#include <cstdio>
#include <fstream>

#include "ImageFiles.h"
#include "PlaceholderArt.h"

namespace art {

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
        // Frame i starts at i * width: with a width of 64, frame 3 is at x = 192.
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
                    const DrawPicture& draw, std::string* why) {
    const std::string picture = "effect/frame/" + name + ".png";
    engine::Image sheet(width * count, height);
    for (int i = 0; i < count; ++i) {
        Picture frame = draw(picture, width, height, {{"frame", std::to_string(i)}, {"frames", std::to_string(count)}});
        // Leaves before any file is written, and counts as success because an undrawn clip is
        // allowed.
        if (frame.outcome == Picture::Outcome::Undrawn) return true;
        if (frame.outcome == Picture::Outcome::Failed) {
            if (why) *why = frame.why;
            return false;
        }
        copyInto(sheet, frame.image, i * width, 0);
    }
    const std::string stem = root + "/effect/frame/" + name;
    // Has to come before the plist: writeImageFile creates the directory, which the stream below
    // does not do.
    if (!writeImageFile(sheet, stem + ".png", why)) return false;
    std::ofstream out(stem + ".plist", std::ios::binary);
    out << clipPlist(name, count, width, height);
    if (!out && why) *why = "cannot write " + stem + ".plist";
    return static_cast<bool>(out);
}

}  // namespace art
