#pragma once
// What the friends window's panels ask of its module.
namespace game {

struct FriendEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // {type 1, roleName}: finds a player by name.
    static constexpr const char* SEARCH_ROLE_REQ = "search_role_req";
};

}  // namespace game
