#pragma once
// Asks for an object's first cache lines some steps before a loop reaches
// it: a walk over thousands of cold objects (freeing them, taking them out
// of a parent) then overlaps their misses instead of waiting for each.
#include <cstddef>

namespace engine {

inline constexpr std::size_t CACHE_LINE_BYTES = 64;

inline void prefetchObject(const void* object, std::size_t bytes) {
    const char* at = static_cast<const char*>(object);
    for (std::size_t line = 0; line < bytes; line += CACHE_LINE_BYTES) __builtin_prefetch(at + line);
}

}  // namespace engine
