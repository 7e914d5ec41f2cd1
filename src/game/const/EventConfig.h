#pragma once
// The steps of a player's first entry into the game, reported to the server as
// they happen; three of them mark the preloading of a module.
#include <optional>
#include <string_view>

namespace game::EventConfig {

inline constexpr int ReqRoleInfo = 101;
inline constexpr int PreLoadRoleInfoModule = 102;
inline constexpr int PreLoadToolbarModule = 103;
inline constexpr int PreLoadMainSceneModule = 104;
inline constexpr int EnterScene = 105;

// The step marking the preloading of a module; nothing for any other module.
std::optional<int> getPreLoadModuleId(std::string_view moduleName);

}  // namespace game::EventConfig
