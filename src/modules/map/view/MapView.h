#pragma once
// The world map's view: the map panel with the map layer and the panels laid
// over it (the information bar, the goal panel, the search list, the mini
// map and the bandit camp panel). It hands the module's replies and the soldiers' marches to the map
// panel, the search results to the search list, the role's changes to the
// bar while it shows and the city's new tile to the mini map; it answers the
// layer's requested tile even while the map panel is hidden, and centres the
// map on the tile an opening names.
#include <optional>

#include "framework/module/BasicView.h"
#include "modules/map/MapDef.h"

namespace game {

class MapPanel;
class WorldMap;

class MapView : public framework::BasicView {
public:
    static constexpr const char* BATTLE = "battle";

    explicit MapView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "MapView") {}

    MapPanel* getMapPanel();

    // The base show, then the map centred on {tileX, tileY} when given.
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;
    void initMap();
    void gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y);
    // Centres on {tileX, tileY}; nothing without both numbers.
    void centreOn(const engine::Value& tile);
    void onGetWorldTileInfosResp(const engine::Value& worldTileInfos);
    void updateTeamInfos();
    void updateTileInfos(const engine::Value& worldTileInfos);
    void onRoleInfoUpdateResp();
    void onWatchPlayerInfo(const engine::Value& reply);
    void setSelfPosition(int64_t x, int64_t y);
    // A camp fought ("battle") closes the camp panel; the map redraws its last list.
    void onUpdateBanditDungeon(const engine::Value& data);
    // The map layer's requested tile, also while the map panel is hidden;
    // the last centred tile before the layer exists.
    MapDef::Tile getReqTilePos();
    // The map panel's layer, set while it lives.
    void setWorldMap(WorldMap* map) { _worldMap = map; }
    WorldMap* getWorldMap() const { return _worldMap; }

protected:
    void registerPanels() override;
    void initView() override;

private:
    WorldMap* _worldMap = nullptr;
};

}  // namespace game
