#pragma once
// What the overlay's view may raise to its module. The overlay itself raises neither.
namespace game {

struct GuideEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
