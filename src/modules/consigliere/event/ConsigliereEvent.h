#pragma once
// What the counsellor screen's view tells its module: close the screen,
// open the module named by the data, show the resolve confirmation with
// {type, data}, place the chosen counsellors (entry number -> type) in the
// advance's slots.
namespace game {

struct ConsigliereEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SHOW_OTHER_VIEW = "show_other_view";
    static constexpr const char* CHOOSE_OVER_CALL = "choose_over_call";
};

}  // namespace game
