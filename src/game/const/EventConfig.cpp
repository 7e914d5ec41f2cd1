/*
 * Resolves three module names, compared case-sensitively, to their step codes 102 to 104; an empty
 * name gives nullopt too.
 */
#include "game/const/EventConfig.h"

namespace game::EventConfig {

std::optional<int> getPreLoadModuleId(std::string_view moduleName) {
    if (moduleName == "RoleInfoModule") return PreLoadRoleInfoModule;
    if (moduleName == "ToolbarModule") return PreLoadToolbarModule;
    if (moduleName == "MainSceneModule") return PreLoadMainSceneModule;
    return std::nullopt;
}

}  // namespace game::EventConfig
