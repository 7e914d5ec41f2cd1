#pragma once
// The version of the game's own data and code in this build; patch folders
// are named after it ("tmpdir4", "tmpres4").
namespace game {
inline constexpr int SCRIPT_VERSION = 4;
}
