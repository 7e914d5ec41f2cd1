#pragma once
// What the shop's view tells its module: close the screen, open the module
// named by the data, or buy goods {id: the ShopConfig row, num}.
namespace game {

struct ShopEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SEND_MESSAGE_BUY_GOODS = "send_message_buy_goods";
};

}  // namespace game
