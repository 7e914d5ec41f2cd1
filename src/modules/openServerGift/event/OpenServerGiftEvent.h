#pragma once
// What the open-server gift's view tells its module: close the screen, open
// the module named by the data, or claim the day {dayNum}.
namespace game {

struct OpenServerGiftEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SHOW_ALLVIEW_EVENT_REQ = "show_all_view_event";
};

}  // namespace game
