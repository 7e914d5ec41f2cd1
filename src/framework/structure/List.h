#pragma once
// A sequence with positions from 1 that refuses "nothing" as an element.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/structure/Element.h"

namespace framework {

template <class T>
class List {
public:
    void pushBack(T e) {
        if (!isNothing(e)) m_list.push_back(std::move(e));
    }
    void pushFront(T e) {
        if (!isNothing(e)) m_list.insert(m_list.begin(), std::move(e));
    }
    // Past the end appends; 0 or below puts e first.
    void insert(int p, T e) {
        if (isNothing(e)) return;
        if (p > size()) {
            m_list.push_back(std::move(e));
        } else if (p <= 0) {
            m_list.insert(m_list.begin(), std::move(e));
        } else {
            m_list.insert(m_list.begin() + (p - 1), std::move(e));
        }
    }
    void erase(int p) {
        if (inRange(p)) m_list.erase(m_list.begin() + (p - 1));
    }
    std::optional<T> at(int p) const {
        if (!inRange(p)) return std::nullopt;
        return m_list[static_cast<std::size_t>(p - 1)];
    }
    void replace(int p, T e) {
        if (!isNothing(e) && inRange(p)) m_list[static_cast<std::size_t>(p - 1)] = std::move(e);
    }
    std::optional<T> front() const { return at(1); }
    std::optional<T> back() const { return at(size()); }
    std::optional<T> popFront() {
        if (m_list.empty()) return std::nullopt;
        T e = std::move(m_list.front());
        m_list.erase(m_list.begin());
        return e;
    }
    std::optional<T> popBack() {
        if (m_list.empty()) return std::nullopt;
        T e = std::move(m_list.back());
        m_list.pop_back();
        return e;
    }

    int size() const { return static_cast<int>(m_list.size()); }
    bool isEmpty() const { return m_list.empty(); }
    void clear() { m_list.clear(); }

    // comp(a, b) is true when a comes before b. Callers pass comparisons such
    // as <=, which std::sort may walk past the range on; the stable merge sort
    // stays within it.
    template <class Comp = std::less<T>>
    void sort(Comp comp = Comp()) {
        std::stable_sort(m_list.begin(), m_list.end(), comp);
    }
    void merge(const List& other) {
        // Copy first: merging a list into itself appends its old elements once.
        std::vector<T> add = other.m_list;
        m_list.insert(m_list.end(), add.begin(), add.end());
    }
    void mergeTable(const std::vector<T>& sequence) {
        m_list.insert(m_list.end(), sequence.begin(), sequence.end());
    }
    const std::vector<T>& getTable() const { return m_list; }
    void reverse() { std::reverse(m_list.begin(), m_list.end()); }
    std::vector<std::pair<int, T>> indexedPairs() const {
        std::vector<std::pair<int, T>> pairs;
        pairs.reserve(m_list.size());
        for (std::size_t i = 0; i < m_list.size(); ++i)
            pairs.emplace_back(static_cast<int>(i + 1), m_list[i]);
        return pairs;
    }
    int getIndex(const T& e) const {
        if (isNothing(e)) return 0;
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            if (sameElement(m_list[i], e)) return static_cast<int>(i + 1);
        }
        return 0;
    }
    void remove(const T& e) { erase(getIndex(e)); }

private:
    bool inRange(int p) const { return p >= 1 && p <= static_cast<int>(m_list.size()); }

    std::vector<T> m_list;
};

}  // namespace framework
