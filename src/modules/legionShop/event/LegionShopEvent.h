#pragma once
// What the legion shop's panels ask of its module.
namespace game {

struct LegionShopEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    // The data is the module name; nothing in the shop raises it.
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    // {id, opt, type}: sent as 220002 through the legion store.
    static constexpr const char* SHOW_SHOP_INFO_EVENT_REQ = "show_shop_info_event_req";
};

}  // namespace game
