#pragma once
// Whole-file reads of resolved resource paths (safe on worker threads).
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace engine
