#pragma once
// Paths that come from outside (patch package entries, server data) are
// relative names that must stay inside the folder they are joined to. The
// check is lexical and strict: anything that could mean another place on some
// system is refused rather than interpreted.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The name in its normal form ("a/./b//c" -> "a/b/c", a trailing "/" dropped),
// or nothing when it is refused: empty or only separators; absolute ("/x");
// a ".." segment; any backslash; a drive prefix ("C:"); a control character;
// longer than 4096 bytes or a segment longer than 255.
std::optional<std::string> normalizeRelativePath(std::string_view name);

// folder + "/" + the normal form of the name, or nothing when the name is refused.
std::optional<std::string> safeJoin(std::string_view folder, std::string_view name);

}  // namespace engine
