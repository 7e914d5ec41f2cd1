#pragma once
// What the VIP chest's view tells its module: close the screen, or open the
// module named by the data (the screen itself sends no such event).
namespace game {

struct VipBoxEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
