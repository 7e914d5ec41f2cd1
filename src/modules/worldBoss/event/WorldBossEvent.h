#pragma once
// What the world boss screen's view tells its module: close the screen, or
// open the module the event names (no panel of this screen asks for that).
namespace game {

struct WorldBossEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
