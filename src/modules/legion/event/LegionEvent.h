#pragma once
// What the legion window's panels ask of its module: close, open another
// module, and the requests the module sends itself.
namespace game {

struct LegionEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the module name.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // {name}: 220104.
    static constexpr const char* LEGION_SEARCH_REQ = "legion_search_req";
    // 220400 {}; its answer changes nothing.
    static constexpr const char* LEGION_RECRUIT_REQ = "legion_recruit_req";
};

}  // namespace game
