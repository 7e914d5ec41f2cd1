#pragma once
// What the role-creation view tells its module: close it, open another
// module (the data names it), or ask the server for the role {sex, name}.
namespace game {

struct CreateRoleEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* CREATE_ROLE_REQ = "create_role_req";
};

}  // namespace game
