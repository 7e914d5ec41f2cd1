#pragma once
// What the warehouse screen's view tells its module: close the screen, open
// the module named by the data, or send an item request, {type 0, itemID,
// num} to use an owned item or {type 1, id, price} to buy and use one.
namespace game {

struct WarehouseEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* Item_Use_Req = "Item_Use_Req";
};

}  // namespace game
