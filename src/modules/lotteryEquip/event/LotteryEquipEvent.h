#pragma once
// What the equipment lottery's view tells its module: close the screen, open
// the module named by the data, or open the generals screen.
namespace game {

struct LotteryEquipEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* OPEN_EQUIP_MODULE = "open_equip_module";
    static constexpr const char* GET_ALLINFOS_REQ = "get_allinfos_req";
};

}  // namespace game
