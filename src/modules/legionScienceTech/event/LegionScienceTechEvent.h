#pragma once
// What the legion science's panels ask of their module: close, or open another.
namespace game {

struct LegionScienceTechEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
