#pragma once
// What the world map's view tells its module: close the map, open the
// module of an open record {moduleName, extraMsg}, and the tile, spy
// ({x, y, type} 1 the price, 2 the report), move and nearby-search requests
// ({x, y}) of module 8. Nothing raises BUY_ENERGY_REQ.
namespace game {

struct MapEvent {
    static constexpr const char* HIDE_SELF_EVENT = "hide_self_event";
    static constexpr const char* SHOW_OTHER_EVENT = "show_other_event";
    static constexpr const char* WORLD_TILE_INFOS_REQ = "world_tile_infos_req";
    static constexpr const char* WORLD_TILE_SPY_PRICE_REQ = "world_tile_spy_price_req";
    static constexpr const char* WORLD_TILE_MOVE_REQ = "world_tile_move_req";
    static constexpr const char* WORLD_NEAR_SEARCH_REQ = "world_near_search_req";
    static constexpr const char* BUY_ENERGY_REQ = "world_buy_energy_req";
};

}  // namespace game
