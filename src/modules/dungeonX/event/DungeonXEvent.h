#pragma once
// What the legion dungeon's panels raise to their module. The map raises
// HIDE_SELF_EVENT from its exit button; ASKCHALLENGE_REQ (a sender whose
// `data` carries the event id) and OPEN_TEAMMODULE are handled by the
// module but raised by no panel of this screen.
namespace game {

struct DungeonXEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* OPEN_TEAMMODULE = "open_teammodule";
    static constexpr const char* ASKCHALLENGE_REQ = "askchallenge_req";
};

}  // namespace game
