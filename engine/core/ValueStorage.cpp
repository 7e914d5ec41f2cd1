#include "engine/core/ValueStorage.h"

#include <functional>

namespace engine::value_storage {

namespace {
std::size_t hashKey(std::string_view key) { return std::hash<std::string_view>()(key); }
}  // namespace

std::ptrdiff_t Map::find(std::string_view key) const {
    if (_slots.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t s = hashKey(key) & mask;; s = (s + 1) & mask) {
        const uint32_t slot = _slots[s];
        if (slot == 0) return -1;
        if (entries[slot - 1].first == key) return static_cast<std::ptrdiff_t>(slot - 1);
    }
}

void Map::add(std::string key, Value v) {
    entries.emplace_back(std::move(key), std::move(v));
    if (entries.size() <= INDEX_FROM) return;
    // Keep the table at most half full.
    if (_slots.size() < entries.size() * 2) {
        rebuildIndex();
    } else {
        indexPosition(entries.size() - 1);
    }
}

void Map::eraseAt(std::size_t position) {
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Positions after the erased entry moved: rebuild rather than patch.
    if (entries.size() <= INDEX_FROM) {
        _slots.clear();
    } else {
        rebuildIndex();
    }
}

void Map::rebuildIndex() {
    std::size_t size = 16;
    while (size < entries.size() * 4) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) indexPosition(i);
}

void Map::indexPosition(std::size_t position) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t s = hashKey(entries[position].first) & mask;
    while (_slots[s] != 0) s = (s + 1) & mask;
    _slots[s] = static_cast<uint32_t>(position + 1);
}

}  // namespace engine::value_storage
