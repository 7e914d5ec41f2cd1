/*
 * Collects image names by walking the JSON trees of layouts and effects and by scanning the cells
 * of design tables. Layouts and effects are judged by key, so any text under an image key counts,
 * whereas table cells are judged by their ending. The result follows sorted file order within each
 * folder, and an image named twice appears twice.
 */
#include "support/ShippedImageNames.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;
using engine::Value;

// Throws a filesystem error when the folder does not exist. Sorting is needed because directory
// iteration has no defined order.
std::vector<fs::path> filesUnder(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Gives a null value when the file cannot be read, which the caller uses to tell a bad file from
// an empty one.
Value readJson(const fs::path& file) {
    engine::FileUtils plain;
    auto text = plain.readText(file.string());
    return text ? engine::parseJson(*text) : Value();
}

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
            // Also reached when an image key holds a map, so {"file": {"file": "a.png"}} still
            // gives a.png.
            collectImages(value, source, out);
        }
    }
}

bool looksLikeImagePath(const std::string& text) {
    for (const std::string e : {".png", ".jpg", ".webp"}) {
        // The text must be longer than the ending, so "a.png" passes and a bare ".png" does not.
        // Case matters: "A.PNG" is no match.
        if (text.size() > e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

}  // namespace

std::vector<NamedImage> shippedImageNames(const std::string& resFolder, std::vector<std::string>* unreadable) {
    std::vector<NamedImage> images;
    for (const auto& [folder, extension] : {std::pair{"ui", ".ExportJson"}, std::pair{"ccb", ".ccbi"}}) {
        for (const fs::path& file : filesUnder(resFolder + "/" + folder, extension)) {
            const std::string source = fs::relative(file, resFolder).string();
            Value tree = readJson(file);
            // The caller may pass null to ignore bad files. A null tree then adds no images, as
            // collectImages skips whatever is neither list nor map.
            if (tree.isNull() && unreadable) unreadable->push_back(source);
            collectImages(tree, source, images);
        }
    }
    for (const fs::path& file : filesUnder(resFolder + "/excelConfig", ".json")) {
        const std::string source = fs::relative(file, resFolder).string();
        for (const Value& row : readJson(file)["rows"].items()) {
            for (const Value& cell : row.items()) {
                if (cell.isText() && looksLikeImagePath(cell.asText())) images.push_back({source, cell.asText()});
            }
        }
    }
    return images;
}

}  // namespace testsupport
