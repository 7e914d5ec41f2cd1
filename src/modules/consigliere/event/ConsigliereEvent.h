#pragma once
// What the counsellor screen's view tells its module: close the screen,
// open the module named by the data, show the resolve confirmation with
// {type, data}.
namespace game {

struct ConsigliereEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SHOW_OTHER_VIEW = "show_other_view";
};

}  // namespace game
