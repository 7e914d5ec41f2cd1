#pragma once
// zlib/gzip inflate of data from outside (compressed network frames, package
// contents), with a cap so a small input cannot expand without bound.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// Inflates a complete zlib or gzip stream (with its header and checksum). Nothing when
// the data is not one whole valid stream, when bytes follow its end, or when
// the output would exceed maxOutput bytes.
std::optional<std::string> inflate(std::string_view compressed, std::size_t maxOutput);

}  // namespace engine::codec
