/*
 * Reads a whole file unaltered into a string; one that cannot be opened gives nullopt, an empty
 * one an empty string.
 */
#include "engine/render/FileBytes.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace engine
