#pragma once
// What the fighting-capacity screen's panel tells its module: close the
// screen, or open another ({moduleName, extraMsg}) that returns here.
namespace game {

struct FightingCapEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
