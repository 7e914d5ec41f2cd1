#pragma once
// A growable sequence whose positions count from 1. Out-of-range positions and
// empty vectors give nothing (an empty optional) or -1 and change nothing.
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/structure/Element.h"

namespace framework {

template <class T>
class Vector {
public:
    void push_back(T e) { _vector.push_back(std::move(e)); }
    void pop_back() {
        if (!_vector.empty()) _vector.pop_back();
    }

    std::optional<T> front() const { return at(1); }
    std::optional<T> back() const { return at(static_cast<int>(_vector.size())); }
    std::optional<T> at(int p) const {
        if (!inRange(p)) return std::nullopt;
        return _vector[static_cast<std::size_t>(p - 1)];
    }
    void assignAt(int p, T e) {
        if (inRange(p)) _vector[static_cast<std::size_t>(p - 1)] = std::move(e);
    }
    void erase(int p) {
        if (inRange(p)) _vector.erase(_vector.begin() + (p - 1));
    }
    bool remove(const T& e) {
        int p = find(e);
        if (p < 0) return false;
        erase(p);
        return true;
    }
    int find(const T& e) const {
        for (std::size_t i = 0; i < _vector.size(); ++i) {
            if (sameElement(_vector[i], e)) return static_cast<int>(i + 1);
        }
        return -1;
    }

    // Calls fn(position, element) over a copy taken first, so listeners that
    // add or remove elements during the walk do not change what it visits.
    // A call that returns exactly false (a bool, or a Value holding false)
    // stops the walk.
    template <class F>
    void foreach (F&& fn) const {
        if (_vector.empty()) return;
        const std::vector<T> snapshot = _vector;
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            int p = static_cast<int>(i + 1);
            using R = std::invoke_result_t<F&, int, const T&>;
            if constexpr (std::is_void_v<R>) {
                fn(p, snapshot[i]);
            } else if constexpr (std::is_same_v<R, bool>) {
                if (!fn(p, snapshot[i])) return;
            } else {
                R r = fn(p, snapshot[i]);
                if (r.isBool() && !r.asBool()) return;
            }
        }
    }

    int size() const { return static_cast<int>(_vector.size()); }
    bool empty() const { return _vector.empty(); }
    void clear() { _vector.clear(); }

private:
    bool inRange(int p) const { return p >= 1 && p <= static_cast<int>(_vector.size()); }

    std::vector<T> _vector;
};

}  // namespace framework
