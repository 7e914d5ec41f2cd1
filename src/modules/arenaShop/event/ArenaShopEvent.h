#pragma once
// What the points shop's view tells its module: close the screen, open the
// module the data names, or buy the goods {id}.
namespace game {

struct ArenaShopEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* CALL_BUY_REQ = "call_buy_req";
};

}  // namespace game
