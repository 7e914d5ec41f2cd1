#pragma once
// What the dungeon map's panels raise to their module. The panels raise
// only HIDE_SELF_EVENT, SHOW_OTHER_EVENT (a module name), BUYTIMES_REQ (1
// asks the price of the adventure's times, 2 buys) and GET_REWARD_REQ
// ({boxNum, dungeoId}); the other names are kept for the screens that
// share them and carry nothing here.
namespace game {

struct DungeonEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* SHOW_WHICHPANEL = "show_whichPanel";
    static constexpr const char* OPEN_TEAMMODULE = "open_teammodule";
    static constexpr const char* GET_REWARD_REQ = "get_reward_req";
    static constexpr const char* BUYTIMES_REQ = "buytimes_req";
    static constexpr const char* NEW_GOFIGHT = "new_gofight";
    static constexpr const char* BUY_ENERGY = "fb_buy_energy";
};

struct DungeonEventType {
    static constexpr int CAN_BUY_ENERGY = 1;
    static constexpr int BUY_ENERGY = 2;
};

}  // namespace game
