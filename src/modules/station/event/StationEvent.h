#pragma once
// What the garrison screen's view tells its module: close the screen, open
// the module the payload names, the parts and equipment screens (nothing in
// the garrison screen raises these three; the set-up component opens them
// itself) and the garrison request {team, x, y} of module 8.
namespace game {

struct StationEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* OPENPARTMODULE_EVENT = "open_parts_module";
    static constexpr const char* OPEN_EQUIPMODULE = "open_equip_module";
    static constexpr const char* STATION_REQ = "station_req";
};

}  // namespace game
