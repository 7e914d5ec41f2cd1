#pragma once
// What the legion intelligence's panels ask of its module.
namespace game {

struct LegionAdviceEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the module name.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
