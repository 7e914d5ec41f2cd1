#pragma once
// An unordered map keyed by text that is searched with a string_view, so a
// lookup by name never builds a std::string.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class T>
using TextKeyMap = std::unordered_map<std::string, T, TextKeyHash, std::equal_to<>>;

}  // namespace game
