#pragma once
// Operations on Value records: lists (counted from 0, as every Value list) and
// maps (walked in insertion order). Records compare by identity, scalars by
// value. A Value is a handle, so the operations that change a record take it
// by value and change the record it shares. Keyed data whose keys are numbers
// lives in C++ maps; maxKey serves it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace framework {

class TableUtils {
public:
    using Value = engine::Value;
    // fn(value, key): the key is the list index or the map key.
    using EntryFn = std::function<Value(const Value& value, const Value& key)>;
    using Less = std::function<bool(const Value& a, const Value& b)>;

    // The place of the first entry equal to v in walking order; -1 when none.
    static int64_t indexOf(const Value& t, const Value& v);
    // The first index from `from` on holding v; nothing when none.
    static std::optional<std::size_t> indexofList(const Value& list, const Value& v,
                                                  std::size_t from = 0);
    // The first key (index or map key) whose value equals v; null when none.
    static Value keyof(const Value& t, const Value& v);
    static bool isIntersect(const Value& a, const Value& b);
    static std::size_t size(const Value& t) { return t.isList() || t.isMap() ? t.size() : 0; }
    static std::size_t nums(const Value& t) { return size(t); }
    // The largest key, starting from 0.
    template <class KeyedMap>
    static auto maxKey(const KeyedMap& keyed) {
        typename KeyedMap::key_type top{};
        for (const auto& [k, v] : keyed) top = std::max(top, k);
        return top;
    }
    static Value keys(const Value& t);
    static Value values(const Value& t);
    static void addAll(Value list, const Value& src);
    // dst[k] = v for every entry of src (maps by key, lists by index).
    static void merge(Value dst, const Value& src);
    // Copies src over dst from `start` on, overwriting; no start appends.
    static void insertto(Value dst, const Value& src, std::optional<std::size_t> start);
    static void removeValue(Value list, const Value& v);
    static int removebyvalue(Value list, const Value& v, bool every = false);
    static void map(Value t, const EntryFn& fn);
    static void walk(const Value& t, const std::function<void(const Value&, const Value&)>& fn);
    // Removes the entries for which fn gives false or null: map keys go, list
    // slots become null so the other elements keep their places.
    static void filter(Value t, const EntryFn& fn);
    // Each distinct value once, the first met winning: as a list in the order
    // met, or under the key where it was first met.
    static Value unique(const Value& t, bool asList = false);

    // Sorts items lo..hi (inclusive) in place: pivot at lo moved to hi, Lomuto
    // partition. Recursion goes into the smaller part only, so sorted input of
    // any length cannot exhaust the stack; the order is the same as the plain
    // recursive sort's. That sort leaves a range in ascending order as it is
    // and can only turn a strictly descending one around, so such ranges are
    // settled in one pass: sorted, reversed and equal items take linear time
    // instead of one partition per item.
    template <class T, class LessFn>
    static void quicksort(std::vector<T>& list, std::ptrdiff_t lo, std::ptrdiff_t hi, LessFn less) {
        auto at = [&list](std::ptrdiff_t i) -> T& { return list[static_cast<std::size_t>(i)]; };
        while (lo < hi) {
            std::ptrdiff_t rising = lo, falling = lo;
            while (rising < hi && !less(at(rising + 1), at(rising))) ++rising;
            if (rising == hi) return;
            while (falling < hi && less(at(falling + 1), at(falling))) ++falling;
            if (falling == hi) {
                std::reverse(list.begin() + lo, list.begin() + hi + 1);
                return;
            }
            std::swap(at(lo), at(hi));
            const T& pivot = at(hi);
            std::ptrdiff_t store = lo;
            for (std::ptrdiff_t i = lo; i < hi; ++i) {
                if (less(at(i), pivot)) {
                    std::swap(at(i), at(store));
                    ++store;
                }
            }
            std::swap(at(store), at(hi));
            if (store - lo < hi - store) {
                quicksort(list, lo, store - 1, less);
                lo = store + 1;
            } else {
                quicksort(list, store + 1, hi, less);
                hi = store - 1;
            }
        }
    }
    static void quicksort(Value list, std::ptrdiff_t lo, std::ptrdiff_t hi, const Less& less);

    static Value map2list(const Value& t, bool flag = false);
    // Swaps each element with one drawn from the whole list.
    template <class Rng>
    static void shuffleList(Value list, Rng& random) {
        const std::size_t n = list.size();
        if (!list.isList() || n == 0) return;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
            Value a = list.at(i);
            list.setAt(i, list.at(j));
            list.setAt(j, a);
        }
    }

    // The tree text of a record, back references shown by path; print_r logs it.
    static std::string treeText(const Value& t);
    static void print_r(const Value& t);
};

}  // namespace framework
