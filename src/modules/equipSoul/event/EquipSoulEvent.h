#pragma once
// What the general's soul screen tells its module: close the screen, or
// open the module named by the data.
namespace game {

struct EquipSoulEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
