#pragma once
// What the combat centre's panels ask of its module: close, or open another
// module with {moduleName, info}, `info` going on as the opened module's
// extraMsg {info}.
namespace game {

struct LegionCombatCenterEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
