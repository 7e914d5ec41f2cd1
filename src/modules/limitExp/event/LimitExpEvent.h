#pragma once
// What the limited expedition's panels raise to their module:
// AGAINBTN_REQ {battleId} (a pass replayed), BACKFIGHT_REQ {id} (the reset),
// BEGIN_FIGHT_REQ and STOP_FIGHT_REQ (the sweep). FLUSH_FIGHT_REQ and
// OPEN_TEAMMODULE ({moduleName}) are handled but raised by no panel.
namespace game {

struct LimitExpEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* AGAINBTN_REQ = "againbtn_req";
    static constexpr const char* BACKFIGHT_REQ = "backfight_req";
    static constexpr const char* BEGIN_FIGHT_REQ = "begin_fight_req";
    static constexpr const char* STOP_FIGHT_REQ = "stop_back_req";
    static constexpr const char* FLUSH_FIGHT_REQ = "flush_back_req";
    static constexpr const char* OPEN_TEAMMODULE = "open_teammodule";
};

}  // namespace game
