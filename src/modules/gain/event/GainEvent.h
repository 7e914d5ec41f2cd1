#pragma once
// What the buffs screen's view tells its module: close the screen, open the
// module it names, or send a resource item list's choice ({type 0, itemID,
// num} or {type 1, id, price}).
namespace game {

struct GainEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SEND_BUY_EVENT = "send_buy_event";
};

}  // namespace game
