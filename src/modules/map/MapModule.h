#pragma once
// The world map screen: a free-level module on the second UI layer that
// opens over the HUD with the module-jump transition. It is the map's link
// to the server for module 8's tiles (80000, and 80016's world-changed push,
// answered with the tiles around the layer's requested tile: one such request
// is outstanding at a time, pushes meanwhile ask once more after its reply,
// or after WORLD_CHANGE_WAIT_S without one), spying
// (80002: the price asked, confirmed, then the report bought and opened as a
// mail), moving the city (80005) and the nearby search (80015). A spy, move
// or search reply acts on the tile it names, wherever the map looks by then.
//
// Opening asks for tiles, starts the world tune, closes the role bar, the
// city, the legion scene and the legion screen, in that order, and draws the
// marches and the bar's resources; hiding starts the city tune and opens the
// role bar again. Any screen centres the map with WATCH_WORLD_TILE {tileX,
// tileY}; a city moved by an item moves the mini map's mark and the map; a
// change of the bandit camps redraws the last tile list (and a fought camp
// closes the camp panel). A player card answer shows on the map's own card
// while none of the friends, ranking and chat windows is shown.
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class MapView;

class MapModule : public framework::BasicModule {
public:
    static constexpr int SPY_PRICE_TEXT = 307;
    static constexpr int SPY_PRICE = 1;
    static constexpr int SPY_BUY = 2;
    static constexpr double WORLD_CHANGE_WAIT_S = 10;

    explicit MapModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideModule() override;
    // Opens the module of an open record {moduleName, extraMsg} as it stands.
    void onShowOtherHandler(const engine::Value& record) override;

    MapView* getMapView() const;

    void onWorldTileInfosReq(const engine::Value& tile);
    void onSpyPriceReq(const engine::Value& request);
    void onMoveReq(const engine::Value& tile);
    void onSearchReq(const engine::Value& tile);
    void onWorldTileInfosResp(const engine::Value& reply);
    void onSpyResp(const engine::Value& reply);
    void onMoveResp(const engine::Value& reply);
    void onSearchResp(const engine::Value& reply);
    void onWorldChanged();
    void onRoleInfoUpdate();
    void onBuildingMove(const engine::Value& tile);
    void onBanditDungeonUpdate(const engine::Value& data);
    void onWatchWorldTile(const engine::Value& tile);
    // A player card: shown for the last tapped city unless a window that
    // shows cards itself is open.
    void onWatchPlayerInfo(const engine::Value& reply);
    void onTaskTeamUpdate();

private:
    void askWorldChanged();
    void sendMap(int64_t cmdId, const engine::Value& record);
    void moduleEvent(std::string_view event, const engine::Value& record);

    std::optional<double> _worldChangeAskedAt;  // monotonic seconds
    bool _worldChangedSince = false;
};

}  // namespace game
