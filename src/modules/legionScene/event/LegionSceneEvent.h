#pragma once
// What the legion base's panel asks of its module: close, or open the
// module its record names.
namespace game {

struct LegionSceneEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
