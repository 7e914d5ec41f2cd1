#pragma once
// What the toolbar's view tells its module, and what the troop components
// raise on the toolbar's behalf (the garrison orders of the march list).
// SHOW_OTHER_EVENT carries an open record {moduleName, extraMsg}; the
// garrison orders carry {id}. The request
// names without a sender in the HUD (BUY_VIP_INFO_REQ, BEATTACTED_REQ,
// TEAM_INFO_REQ, HIDE_MAIN_BTN) are kept so other screens can raise them.
namespace game {

struct ToolbarEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* BUY_VIP_INFO_REQ = "buy_vip_info_req";
    static constexpr const char* BUY_VIP_INFO_SURE = "buy_vip_info_sure";
    static constexpr const char* SET_DEFEND_TEAM = "set_defend_team";
    static constexpr const char* SET_GO_HOME_TEAM = "set_go_home_team";
    static constexpr const char* BEATTACTED_REQ = "beAttacted_req";
    static constexpr const char* TEAM_INFO_REQ = "team_Info_req";
    static constexpr const char* HIDE_MAIN_BTN = "hide_main_btn";
};

}  // namespace game
