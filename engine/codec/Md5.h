#pragma once
// MD5 digests as lowercase hexadecimal text (request signatures, package checks).
#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

std::string md5Hex(std::string_view data);
// The digest of a file read in pieces; nothing when it cannot be read.
std::optional<std::string> md5HexOfFile(const std::string& path);

}  // namespace engine::codec
