#pragma once
// What the role bar's view tells its module: close it (nothing raises it
// today), or open another module, the data being the bare module name.
namespace game {

struct RoleInfoEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
