#pragma once
// What the treasure screen's panels ask of its module.
namespace game {

struct TreasureEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the name of the module to open.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // The data is the purchase as it goes out: {type, num[, autoTenBuy]}.
    static constexpr const char* BUG_MONEY_REQ = "buy_money_req";
    // The data is the hunt as it goes out: {type, num}.
    static constexpr const char* EXPLORE_REQ = "explore_req";
};

}  // namespace game
