#pragma once
// What the generals screen's panels tell its module. The module sends each
// request with the record raised: POS_EXCHANGE_REQ {posione, positwo},
// WEAR_EQUIP_REQ {type 1, id, position, upproperty} or {type 2, position},
// PUTOFF_EQUIP_REQ {id}, UP_EQUIP_REQ {id, useids}, BIG_HOUSE_REQ {},
// CHANGGE_HERO {generalId, position}, LV_UP_HERO {id, useId},
// EQUIP_SALE_REQ. The last four are wired for callers outside the screen:
// GOTO_INSTANCE and GOTO_LOTTERY_MODULE leave for those screens and
// GENGXIN_RAD_COUNT has the red dots counted again.
namespace game {

struct EquipEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* POS_EXCHANGE_REQ = "pos_exchange_req";
    static constexpr const char* WEAR_EQUIP_REQ = "wear_equip_req";
    static constexpr const char* PUTOFF_EQUIP_REQ = "putoff_equip_req";
    static constexpr const char* UP_EQUIP_REQ = "up_equip_req";
    static constexpr const char* BIG_HOUSE_REQ = "big_house_req";
    static constexpr const char* CHANGGE_HERO = "changge_hero";
    static constexpr const char* LV_UP_HERO = "lv_up_hero";
    static constexpr const char* EQUIP_SALE_REQ = "equip_sale_req";
    static constexpr const char* GOTO_INSTANCE = "goto_instance";
    static constexpr const char* GOTO_LOTTERY_MODULE = "goto_lottery_module";
    static constexpr const char* GENGXIN_RAD_COUNT = "gengxin_rad_count";
};

}  // namespace game
