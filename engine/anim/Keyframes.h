#pragma once
// Finding where a time falls among keys ordered by time: the key at or
// before it, the one after it, and how far between them. Before the first key
// the first one holds; after the last key the last one does.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

struct KeySpan {
    std::size_t from = 0;
    std::size_t to = 0;  // equal to `from` when the value holds
    double fraction = 0;
};

// K has a `time` member; `keys` is not empty.
template <class K>
KeySpan findKeySpan(const std::vector<K>& keys, double t) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](double time, const K& k) { return time < k.time; });
    if (next == keys.begin()) return {};
    std::size_t from = static_cast<std::size_t>(next - keys.begin()) - 1;
    if (next == keys.end()) return {from, from, 0};
    double span = next->time - keys[from].time;
    return {from, from + 1, span > 0 ? (t - keys[from].time) / span : 1};
}

}  // namespace engine
