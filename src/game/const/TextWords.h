#pragma once
// The client's catalogue of display texts, by number. Some are printf-style
// formats that the caller fills ("%d", "%s", "%.2f", "%2d", "%%").
#include <optional>
#include <string_view>

namespace game::TextWords {

// The text stored under the id; nothing when there is none.
std::optional<std::string_view> getTextWord(int id);

}  // namespace game::TextWords
