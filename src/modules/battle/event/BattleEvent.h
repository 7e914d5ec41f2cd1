#pragma once
// What the battle screen's view tells its module: close the replay screen,
// or open the module its data names.
namespace game {

struct BattleEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
