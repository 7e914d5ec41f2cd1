#pragma once
// What the recharge share's view tells its module: close the screen, or
// open the module named by the data.
namespace game {

struct ChargeShareEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
