#pragma once
// Base64 (the standard alphabet, with padding) for bytes carried in text.
#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

std::string base64Encode(std::string_view bytes);
// Nothing when the text is not valid Base64: a length that is not a
// multiple of four, a character outside the alphabet, misplaced padding.
// Line breaks are not accepted.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine::codec
