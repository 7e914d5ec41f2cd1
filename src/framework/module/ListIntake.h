#pragma once
// One list of the role data taken a share at a time, so that a list of any
// length costs a frame at most its share while the entries still arrive in
// the order sent.
//
// start() holds the list (a shared Value handle) and take() hands the next
// entries to the taker. A taker may start another list or clear() this one
// (a logout heard inside a notification): the call then ends at once, and
// only the take that hands over a list's last entry answers true.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"

namespace framework {

class ListIntake {
public:
    void start(const engine::Value& list) {
        _list = list;
        _next = 0;
        ++_generation;
    }
    void clear() { start(engine::Value()); }
    bool pending() const { return _next < _list.items().size(); }

    // True when this call finished the list: its last entry was handed over,
    // or the list started empty.
    template <class Taker>
    bool take(std::size_t share, Taker&& taker) {
        const engine::Value list = _list;  // stays alive while the taker runs
        const uint64_t generation = _generation;
        const std::vector<engine::Value>& entries = list.items();
        const std::size_t end = std::min(entries.size(), _next + share);
        while (_next < end) {
            taker(entries[_next++]);
            if (_generation != generation) return false;
        }
        return _next == entries.size();
    }

private:
    engine::Value _list;
    std::size_t _next = 0;
    uint64_t _generation = 0;
};

}  // namespace framework
