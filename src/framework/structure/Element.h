#pragma once
// What the containers and table utilities mean by "equal" and by "nothing".
// Records (Value lists and maps) are equal only to themselves, as shared
// records are; numbers, texts and booleans compare by value. Any other element
// type uses its own ==.
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Value.h"

namespace framework {

inline bool sameElement(const engine::Value& a, const engine::Value& b) {
    bool aRecord = a.isList() || a.isMap();
    bool bRecord = b.isList() || b.isMap();
    if (aRecord || bRecord) return aRecord && bRecord && a.sameStorage(b);
    return a == b;
}

template <class T>
bool sameElement(const T& a, const T& b) {
    return a == b;
}

// "Nothing": a null Value, a null pointer, an empty optional. Other types
// always hold something.
inline bool isNothing(const engine::Value& v) { return v.isNull(); }

template <class T>
bool isNothing(const T& v) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
        return v == nullptr;
    } else if constexpr (requires { v == nullptr; }) {
        return v == nullptr;
    } else if constexpr (requires { v.has_value(); }) {
        return !v.has_value();
    } else {
        return false;
    }
}

}  // namespace framework
