#pragma once
// What the ordnance screen's view tells its module, and the store's events
// the module hears while it is shown.
namespace game {

struct PartsEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // Carries the record MODULE_OPEN_EVENT sends on unchanged.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* PARTS_EVENT_UPDATE_RAD = "parts_event_update_rad";
    static constexpr const char* PARTS_EVENT_EQUIP_PARTS = "parts_event_equip_parts";
    // Heard like PARTS_EVENT_EQUIP_PARTS, though the store raises it nowhere.
    static constexpr const char* PARTS_EVENT_UPDATE_PAGEVIEW = "parts_event_update_pageView";
    static constexpr const char* PARTS_EVENT_UPDATE_WHNUM = "parts_event_update_whnum";
    static constexpr const char* PARTS_EVENT_UPDATE_PARTSENABLE = "parts_event_update_partsenable";
};

}  // namespace game
