#pragma once
// Keyed values that keep the first value inserted under a key. Walks go in
// key order, so runs repeat exactly.
#include <map>
#include <optional>
#include <utility>

#include "framework/structure/Element.h"

namespace framework {

template <class K, class V>
class Map {
public:
    bool insert(const K& k, V v) {
        if (isNothing(k)) return false;
        return m_map.emplace(k, std::move(v)).second;
    }
    void replace(const K& k, V v) {
        auto it = m_map.find(k);
        if (it != m_map.end()) it->second = std::move(v);
    }
    std::optional<V> find(const K& k) const {
        auto it = m_map.find(k);
        if (it == m_map.end()) return std::nullopt;
        return it->second;
    }
    void erase(const K& k) {
        if (!isNothing(k)) m_map.erase(k);
    }
    void clear() { m_map.clear(); }
    int size() const { return static_cast<int>(m_map.size()); }
    bool isEmpty() const { return m_map.empty(); }
    const std::map<K, V>& pairs() const { return m_map; }

private:
    std::map<K, V> m_map;
};

}  // namespace framework
