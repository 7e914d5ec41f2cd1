/*
 * Answers image path lookups from per-folder JSON indexes, loaded lazily. Both queries cut the
 * folder out of the path and go through load, which caches the outcome, good or bad. The full
 * path, not the file name, is the key inside a folder's index.
 */
#include "game/manager/AtlasIndex.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace game {

std::string AtlasIndex::folderOf(std::string_view path) {
    std::size_t first = path.find('/');
    if (first == std::string_view::npos) return {};
    std::size_t second = path.find('/', first + 1);
    // For "images/hero/a.png" the slashes are at 6 and 11, so 4 characters from 7 give "hero".
    // Without a second slash the rest of the path is taken.
    return std::string(path.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
}

std::string AtlasIndex::pageStem(std::string_view folder, int page) {
    return "ui/" + std::string(folder) + "_ui_resouce_big_" + std::to_string(page);
}

const AtlasIndex::Folder& AtlasIndex::load(const std::string& folder) {
    auto it = _folders.find(folder);
    if (it != _folders.end()) return it->second;
    Folder loaded;
    std::string file = "ui/" + folder + "_ui_resouce_big_config.json";
    if (!folder.empty() && _files.exists(file)) {
        std::string why;
        engine::Value index = engine::parseJson(_files.readText(file).value_or(""), &why);
        if (index.isMap()) {
            loaded.emplace();
            for (const auto& [key, e] : index.entries()) {
                // A malformed entry is dropped alone; the folder still counts as indexed.
                if (!e.isList() || e.size() != 5) {
                    engine::logError("atlas index " + file + ": entry \"" + key + "\" is not five numbers");
                    continue;
                }
                loaded->emplace(key, AtlasEntry{e[0].asInt32(), engine::Rect(e[1].asReal(), e[2].asReal(),
                                                                             e[3].asReal(), e[4].asReal())});
            }
        } else {
            engine::logError("atlas index " + file + " not loaded: " + (why.empty() ? "not a map" : why));
        }
    }
    // A failed load is stored as null too, so the file is not tried again before clear(). Map
    // references survive later inserts, but not clear().
    return _folders.emplace(folder, std::move(loaded)).first->second;
}

bool AtlasIndex::hasFolder(std::string_view path) { return load(folderOf(path)).has_value(); }

std::optional<AtlasEntry> AtlasIndex::find(std::string_view path) {
    const Folder& folder = load(folderOf(path));
    if (!folder) return std::nullopt;
    auto it = folder->find(path);
    if (it == folder->end()) return std::nullopt;
    return it->second;
}

}  // namespace game
