// Every image the shipped layouts, timeline effects and design tables name
// resolves on its own: through its folder's atlas index, else as a file on the
// search path. A name that only shows because the texture service falls back
// to its default image is a missing piece of art, listed here by file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "game/manager/AtlasIndex.h"

using engine::Value;

namespace {

namespace fs = std::filesystem;

const std::string RES = std::string(GC_SOURCE_DIR) + "/res";

struct NamedImage {
    std::string source;  // the resource file naming it, relative to res/
    std::string name;
};

// The resource files under res/<folder> with the extension, sorted.
std::vector<fs::path> filesUnder(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(RES + "/" + folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

Value readJson(const fs::path& file) {
    engine::FileUtils plain;
    auto text = plain.readText(file.string());
    return text ? engine::parseJson(*text) : Value();
}

// Layouts write images as {"file": ...} or {"frame": ...}; effect nodes carry
// the same keys directly, and an effect's "frame" track keys name frames as
// their values. Any text under those keys anywhere in the tree is an image.
void collectImages(const Value& node, const std::string& source, std::vector<NamedImage>& out) {
    if (node.isList()) {
        for (const Value& item : node.items()) collectImages(item, source, out);
        return;
    }
    if (!node.isMap()) return;
    for (const auto& [key, value] : node.entries()) {
        const bool imageKey = key == "file" || key == "frame";
        if (imageKey && value.isText()) {
            out.push_back({source, value.asText()});
        } else if (key == "frame" && value.isList()) {
            for (const Value& frameKey : value.items()) {
                if (frameKey["value"].isText()) out.push_back({source, frameKey["value"].asText()});
            }
        } else {
            collectImages(value, source, out);
        }
    }
}

bool looksLikeImagePath(const std::string& text) {
    for (const char* ending : {".png", ".jpg", ".webp"}) {
        const std::string e = ending;
        if (text.size() > e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

std::vector<NamedImage> namedImages() {
    std::vector<NamedImage> images;
    for (const auto& [folder, extension] :
         {std::pair{"ui", ".ExportJson"}, std::pair{"ccb", ".ccbi"}}) {
        for (const fs::path& file : filesUnder(folder, extension)) {
            const std::string source = fs::relative(file, RES).string();
            Value tree = readJson(file);
            EXPECT_FALSE(tree.isNull()) << source << " is not readable JSON";
            collectImages(tree, source, images);
        }
    }
    // No design table names an image path yet: the icon columns hold display
    // names and icons are found by row id. Any cell that becomes a path is
    // checked like the layouts' images.
    for (const fs::path& file : filesUnder("excelConfig", ".json")) {
        const std::string source = fs::relative(file, RES).string();
        for (const Value& row : readJson(file)["rows"].items()) {
            for (const Value& cell : row.items()) {
                if (cell.isText() && looksLikeImagePath(cell.asText()))
                    images.push_back({source, cell.asText()});
            }
        }
    }
    return images;
}

TEST(ImageResolutionTest, EveryImageNamedInLayoutsEffectsAndTablesResolvesWithoutTheFallback) {
    engine::FileUtils files;
    files.setSearchPaths({GC_BINARY_DIR "/generated-res", RES});
    game::AtlasIndex atlases(files);

    const std::vector<NamedImage> images = namedImages();
    ASSERT_FALSE(images.empty()) << "no image names found under " << RES;

    std::string unresolved;
    for (const NamedImage& image : images) {
        if (atlases.find(image.name)) continue;
        const std::string onDisk = files.fullPathForName(image.name);
        if (onDisk.empty() || files.isFolder(onDisk))
            unresolved += "\n  " + image.source + ": " + image.name;
    }
    EXPECT_TRUE(unresolved.empty()) << "images that would show the fallback:" << unresolved;
}

}  // namespace
