#pragma once
// What the troop screen's panels raise on its view; the module alone sends
// the requests:
// - HIDE_SELF_EVENT closes the screen, SHOW_OTHER_EVENT opens the module named;
// - GOFIGHT_REQ {type, id, infos}: a fight of the set-up tab;
// - KEEP_TEAM_REQ {info: {type, members}}: save a team (M7 C70001);
// - REPAIRE_REQ {typeid, type}: repair wounded soldiers (M4 C40002);
// - ADDSPEED_REQ {id}: speed up or call back a task team (M8 C80004);
// - SLEEP_REQ {type, id, infos}: one fight of a sweep (M6 C60005);
// - BUYTIMES_REQ 1 or 2: ask the price of challenge times, or buy them (M6 C60004).
namespace game {

struct TeamEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* GOFIGHT_REQ = "gofight_req";
    static constexpr const char* KEEP_TEAM_REQ = "keep_team_req";
    static constexpr const char* REPAIRE_REQ = "repaire_req";
    static constexpr const char* ADDSPEED_REQ = "addspeed_req";
    static constexpr const char* SLEEP_REQ = "sleep_req";
    static constexpr const char* BUYTIMES_REQ = "buy_times_req";
};

}  // namespace game
