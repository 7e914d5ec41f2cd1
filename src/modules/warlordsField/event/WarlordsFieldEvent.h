#pragma once
// What the legion melee battlefield's view tells its module: close the
// screen, or open the module the event names.
namespace game {

struct WarlordsFieldEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
