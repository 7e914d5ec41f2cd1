/*
 * Draws the frames of a packed atlas onto page images and writes each page with its plist, then
 * one JSON index for the folder. writeAtlas first draws everything, noting which frames came back
 * undrawn, and then builds a reduced copy of the atlas from which both the plists and the index
 * are made, so the two agree on what exists. No file is touched until every picture has been
 * drawn.
 */
#include "AtlasWriter.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "ImageFiles.h"
#include "PlaceholderArt.h"
#include "engine/core/Value.h"

namespace art {
namespace {

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Drops the directory from the stem, because the plist lies beside its page:
// "ui/shop_ui_resouce_big_0" becomes "shop_ui_resouce_big_0.webp".
std::string pageFileName(const std::string& folder, int page) {
    std::string stem = atlasPageStem(folder, page);
    return stem.substr(stem.find('/') + 1) + ".webp";
}

bool writeText(const std::string& path, const std::string& text, std::string* why) {
    std::error_code ec;
    // The error code is not read: if the directory cannot be made, the open below fails and the
    // stream reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out && why) *why = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace

// The page must be an index into pageSizes. Offsets are zero and the source size equals the frame
// size because frames are stored untrimmed and unrotated.
std::string atlasPagePlist(const PackedAtlas& atlas, int page) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const PackedFrame& f : atlas.frames) {
        if (f.page != page) continue;
        std::string w = std::to_string(f.width), h = std::to_string(f.height);
        s += "<key>" + xmlEscape(f.key) + "</key>\n<dict>\n";
        s += "<key>frame</key><string>{{" + std::to_string(f.x) + "," + std::to_string(f.y) + "},{" + w + "," + h +
             "}}</string>\n";
        s += "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n";
        s += "<key>sourceColorRect</key><string>{{0,0},{" + w + "," + h + "}}</string>\n";
        s += "<key>sourceSize</key><string>{" + w + "," + h + "}</string>\n</dict>\n";
    }
    const auto& size = atlas.pageSizes[page];
    s += "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    s += "<key>textureFileName</key><string>" + xmlEscape(pageFileName(atlas.folder, page)) + "</string>\n";
    s += "<key>size</key><string>{" + std::to_string(size.first) + "," + std::to_string(size.second) +
         "}</string>\n</dict>\n</dict>\n</plist>\n";
    return s;
}

std::string atlasIndexJson(const PackedAtlas& atlas) {
    engine::Value index = engine::Value::map();
    for (const PackedFrame& f : atlas.frames) {
        engine::Value entry = engine::Value::list();
        for (int n : {f.page, f.x, f.y, f.width, f.height}) entry.push(engine::Value(n));
        index.set(f.key, entry);
    }
    return index.toJson(true) + "\n";
}

bool writeAtlas(const PackedAtlas& atlas, const std::string& root, const DrawPicture& draw, std::string* why) {
    // Keeps the folder and page sizes; only the frame list is rebuilt, so a page with undrawn
    // frames keeps its full size.
    PackedAtlas shown = atlas;
    shown.frames.clear();
    std::set<std::pair<int, std::pair<int, int>>> undrawnCorners;  // page and corner of each undrawn frame
    std::vector<engine::Image> pages;
    for (const auto& [width, height] : atlas.pageSizes) pages.emplace_back(width, height);
    for (const PackedFrame& f : atlas.frames) {
        // Its pixels are drawn by the entry that owns the rectangle.
        if (f.shared) continue;
        Picture picture = draw(f.key, f.width, f.height, {});
        if (picture.outcome == Picture::Outcome::Failed) {
            if (why) *why = picture.why;
            return false;
        }
        if (picture.outcome == Picture::Outcome::Undrawn) {
            undrawnCorners.insert({f.page, {f.x, f.y}});
            continue;
        }
        copyInto(pages[f.page], picture.image, f.x, f.y);
    }
    for (const PackedFrame& f : atlas.frames) {
        // Matching by corner also removes the shares of an undrawn frame, which have the same page
        // and corner. Distinct frames never overlap, so a corner stands for one rectangle.
        if (!undrawnCorners.count({f.page, {f.x, f.y}})) shown.frames.push_back(f);
    }
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        std::string stem = root + "/" + atlasPageStem(atlas.folder, page);
        if (!writeImageFile(pages[page], stem + ".webp", why)) return false;
        if (!writeText(stem + ".plist", atlasPagePlist(shown, page), why)) return false;
    }
    // Written last, so the index is not renewed when a page fails.
    return writeText(root + "/" + atlasIndexStem(atlas.folder) + ".json", atlasIndexJson(shown), why);
}

}  // namespace art
