#pragma once
// What the legion help list's panel asks of its module: close, or open another.
namespace game {

struct LegionHelpEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
