#pragma once
// What the activity hall's view tells its module: close the hall, open the
// module of a record, claim a row, redeem a gift code.
namespace game {

struct ActivityEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* ON_GET_REWARD = "on_get_reward";
    static constexpr const char* GET_CDK_REWARD = "get_cdk_reward";
};

}  // namespace game
