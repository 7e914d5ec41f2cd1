#pragma once
// What the emperor award's view tells its module: close the screen, open
// the module named by the data, or claim a tier with the record to send.
namespace game {

struct EmperorAwardEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* GET_EVNET = "get_evnet";
};

}  // namespace game
