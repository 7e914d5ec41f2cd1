#include "engine/core/ValueStorage.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::value_storage {

namespace {
template <class Word>
Word load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
}  // namespace

// Keys are short names. Up to sixteen bytes a key is read in two loads, one
// from each end (overlapping when shorter), which with its length take in
// every byte; a longer key folds in eight bytes a step. The words are then
// mixed by multiplication, and the high half folded into the low bits the
// slots are taken from. A byte at a time, hashing was most of the work of
// building a decoded message's map.
std::size_t hashKey(std::string_view key) {
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t a = 0, b = 0;
    if (n > 16) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            a = (a ^ load<std::uint64_t>(p + i)) * 0x9E3779B97F4A7C15ull;
        }
        b = load<std::uint64_t>(p + n - 8);
    } else if (n >= 8) {
        a = load<std::uint64_t>(p);
        b = load<std::uint64_t>(p + n - 8);
    } else if (n >= 4) {
        a = load<std::uint32_t>(p);
        b = load<std::uint32_t>(p + n - 4);
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
    }
    std::uint64_t h = (a ^ 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ std::rotl(b, 32) ^ n) * 0x94D049BB133111EBull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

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

void Map::clearSlots() {
    _slots.clear();
    if (entries.size() > INDEX_FROM) {
        std::size_t size = 16;
        while (size < entries.size() * 4) size *= 2;
        _slots.assign(size, 0);
    }
}

void Map::assignDistinct(std::vector<Value::Entry> given, const std::size_t* hashes) {
    entries = std::move(given);
    clearSlots();
    if (_slots.empty()) return;
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t s = hashes[i] & mask;
        while (_slots[s] != 0) s = (s + 1) & mask;
        _slots[s] = static_cast<uint32_t>(i + 1);
    }
}

void Map::assign(std::vector<Value::Entry> given) {
    entries = std::move(given);
    clearSlots();
    const std::size_t mask = _slots.empty() ? 0 : _slots.size() - 1;
    // Entries [0, kept) have distinct keys and, past a few, their slots.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::ptrdiff_t at = -1;
        std::size_t s = 0;
        if (_slots.empty()) {
            for (std::size_t j = 0; j < kept && at < 0; ++j) {
                if (entries[j].first == entries[i].first) at = static_cast<std::ptrdiff_t>(j);
            }
        } else {
            for (s = hashKey(entries[i].first) & mask; _slots[s] != 0; s = (s + 1) & mask) {
                if (entries[_slots[s] - 1].first == entries[i].first) {
                    at = _slots[s] - 1;
                    break;
                }
            }
        }
        if (at >= 0) {
            entries[static_cast<std::size_t>(at)].second = std::move(entries[i].second);
            continue;
        }
        if (kept != i) entries[kept] = std::move(entries[i]);
        if (!_slots.empty()) _slots[s] = static_cast<uint32_t>(kept + 1);
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    if (entries.size() <= INDEX_FROM) _slots.clear();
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
    clearSlots();
    for (std::size_t i = 0; i < entries.size(); ++i) indexPosition(i);
}

void Map::indexPosition(std::size_t position) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t s = hashKey(entries[position].first) & mask;
    while (_slots[s] != 0) s = (s + 1) & mask;
    _slots[s] = static_cast<uint32_t>(position + 1);
}

}  // namespace engine::value_storage
