#pragma once
// What the region screen's maps raise to their module. SHOW_OTHER_EVENT
// carries an open request {name, type, id, index, info}: type 1 a chapter,
// 2 an adventure; id the chapter, the adventure number or 4 for the limited
// expedition; index the adventure number; info the design row. A request
// with only a name opens that module plainly.
namespace game {

struct RegionEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
};

}  // namespace game
