#pragma once
// What the legion melee lobby's view tells its module: close the lobby, or
// open the module the event names (the rankings).
namespace game {

struct WarlordsEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
