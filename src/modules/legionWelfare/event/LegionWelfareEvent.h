#pragma once
// What the legion welfare window's panels ask of its module: close, open
// another module, and the three requests the module sends itself.
namespace game {

struct LegionWelfareEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the module name.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // 220012 {}: the welfare record, the claim state and the members' activity.
    static constexpr const char* WELFARE_INFO_REQ = "welfare_info_req";
    // 220013 {type 2}: the leader raises the welfare level.
    static constexpr const char* WELFARE_UP_REQ = "welfare_up_req";
    // 220013 with the event's data {type 3, canGetId}: today's welfare.
    static constexpr const char* GET_WELFARE_REQ = "get_welfare_req";
    // 220015 {}: the activity's resources.
    static constexpr const char* GET_RESOURCE_REQ = "get_resource_req";
};

}  // namespace game
