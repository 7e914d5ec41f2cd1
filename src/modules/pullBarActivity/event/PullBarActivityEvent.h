#pragma once
// What the slot machine's view tells its module: close the screen, open the
// module named by the data, or pull {activityId, type}.
namespace game {

struct PullBarActivityEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* DRAW_EVENT_REQ = "draw_event_req";
};

}  // namespace game
