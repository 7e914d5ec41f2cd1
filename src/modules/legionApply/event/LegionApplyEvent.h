#pragma once
// What the join-or-create window's panels ask of its module: close, open
// another module, and the four requests the module sends itself.
namespace game {

struct LegionApplyEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* LEGION_DETAIL_REQ = "legion_detail_req";
    static constexpr const char* LEGION_SEARCH_REQ = "legion_search_req";
    static constexpr const char* LEGION_APPLY_REQ = "legion_apply_req";
    static constexpr const char* LEGION_CREATE_REQ = "legion_create_req";
};

}  // namespace game
