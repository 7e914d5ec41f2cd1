#pragma once
// What the activity ranking's view tells its module: close the screen, or
// open the module whose name it carries.
namespace game {

struct ActivityRankEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
