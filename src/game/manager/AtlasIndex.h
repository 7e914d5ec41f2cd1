#pragma once
// The atlas indexes of the image folders: for each logical image path
// "images/<folder>/<file>.png", the page of the folder's atlas that holds it
// and its rectangle there. A folder's index is the file
// "ui/<folder>_ui_resouce_big_config.json" on the search path, read on first
// use and kept until clear() (a reload after a patch). Keys match byte for
// byte, blanks and doubled endings included.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/io/FileUtils.h"

namespace game {

struct AtlasEntry {
    int page = 0;
    engine::Rect rect;  // pixels, origin at the page's top-left corner
};

class AtlasIndex {
public:
    explicit AtlasIndex(const engine::FileUtils& files) : _files(files) {}

    // The second "/"-separated component of the path; empty when there is none.
    static std::string folderOf(std::string_view path);
    // "ui/<folder>_ui_resouce_big_<page>" (the page files add ".webp" and ".plist").
    static std::string pageStem(std::string_view folder, int page);

    // False when the path's folder has no index.
    bool hasFolder(std::string_view path);
    // Null when the folder has no index or the index lacks the path.
    std::optional<AtlasEntry> find(std::string_view path);
    // Forgets every loaded index.
    void clear() { _folders.clear(); }

private:
    using Folder = std::optional<std::map<std::string, AtlasEntry, std::less<>>>;
    const Folder& load(const std::string& folder);

    const engine::FileUtils& _files;
    std::map<std::string, Folder, std::less<>> _folders;  // null: no index for the folder
};

}  // namespace game
