#pragma once
// What the ordnance warehouse's view tells its module, and the store's events
// the module hears while it is shown.
namespace game {

struct PartsWarehouseEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // Carries a whole module-open record {moduleName, extraMsg}.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* PARTS_EVENT_UPDATE_WHPARTS = "parts_event_update_whparts";
    static constexpr const char* PARTS_EVENT_UPDATE_WHPIECE = "parts_event_update_whpiece";
    // Heard, though the store raises it nowhere: the materials are drawn when their tab shows.
    static constexpr const char* PARTS_EVENT_UPDATE_WHMATERIAL = "parts_event_update_whmaterial";
};

}  // namespace game
