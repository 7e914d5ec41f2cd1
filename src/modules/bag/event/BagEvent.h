#pragma once
// What the bag's panels tell its module through the view: close the bag,
// open another screen (for the world map, the tile to watch comes in
// `extraMsg`), use an item {typeId, num[, costType]}, ask which appearance is
// in effect, use a relocation item, or use a legion-contribution item
// {typeId, num}.
namespace game {

struct BagEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* ITEM_USE = "item_use";
    static constexpr const char* SURFACEGOODSUSE_REQ = "surfaceGoodsUse";
    static constexpr const char* CHANGEPOINTGOODSUSE_REQ = "chatPointGoodsUse";
    static constexpr const char* LEGIONCONTRIBUTEGOODSUSE_REQ = "leigonContributeGoodsUse";
};

}  // namespace game
