#pragma once
// What the ordnance improvement screen's view tells its module, and the
// ordnance store's events the module hears while it is shown.
namespace game {

struct PartsStrengthenEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // Carries the changed part after a strengthen, remould or evolve; nothing after a wear or take-off.
    static constexpr const char* PARTS_EVENT_EQUIP_PARTS = "parts_event_equip_parts";
    static constexpr const char* PARTS_EVENT_STREN_FAILED = "parts_event_stren_failed";
};

}  // namespace game
