#pragma once
// What the daily login gift's view tells its module: close the screen, open
// the module named by the data, or ask the server {type}: 0 today's state,
// 1 the draw.
namespace game {

struct TigerMachineEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SHOW_ALL_PANEL_EVENT_REQ = "show_all_panel_event_req";
};

}  // namespace game
