/*
 * Wraps a deque so that positions count from 1 on the way in and out, and a read or pop that finds
 * nothing gives an empty optional.
 */
#pragma once
// First in, first out; `at` counts from the front, starting at 1.
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "framework/structure/Element.h"

namespace framework {

template <class T>
class Queue {
public:
    void push(T e) { _queue.push_back(std::move(e)); }
    std::optional<T> pop() {
        if (_queue.empty()) return std::nullopt;
        T e = std::move(_queue.front());
        _queue.pop_front();
        return e;
    }
    std::optional<T> front() const { return at(1); }
    // On an empty queue size() is 0, and at(0) is out of range, so this gives nothing.
    std::optional<T> back() const { return at(size()); }
    std::optional<T> at(int i) const {
        if (i < 1 || i > size()) return std::nullopt;
        return _queue[static_cast<std::size_t>(i - 1)];
    }
    // Gives the first match by sameElement as a position that at() accepts, or -1.
    int find(const T& e) const {
        for (std::size_t i = 0; i < _queue.size(); ++i) {
            if (sameElement(_queue[i], e)) return static_cast<int>(i + 1);
        }
        return -1;
    }
    // Every queued item, for callers that walk them all.
    const std::deque<T>& getList() const { return _queue; }

    int size() const { return static_cast<int>(_queue.size()); }
    bool empty() const { return _queue.empty(); }
    void clear() { _queue.clear(); }

private:
    std::deque<T> _queue;
};

}  // namespace framework
