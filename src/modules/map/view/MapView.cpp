/*
 * Routes the module's replies to the panel that handles them and holds a plain pointer to the map
 * layer. Calls for the map go through getMapPanel and are subject to that panel's visibility
 * guard, while getReqTilePos uses the layer pointer directly and so still answers when the panel
 * is hidden.
 */
#include "modules/map/view/MapView.h"

#include "game/proxy/WorldProxy.h"
#include "modules/map/panel/BanditPanel.h"
#include "modules/map/panel/MapGoalInfoPanel.h"
#include "modules/map/panel/MapInfoPanel.h"
#include "modules/map/panel/MapPanel.h"
#include "modules/map/panel/MapSearchPanel.h"
#include "modules/map/panel/MiniMapPanel.h"
#include "modules/map/view/WorldMap.h"

namespace game {

namespace {

// Anything that is not a number becomes a missing coordinate, rather than being read as some tile.
std::optional<int64_t> coordinate(const engine::Value& v) {
    if (!v.isNumber()) return std::nullopt;
    return v.asInt();
}

}  // namespace

// The static casts further down rely on each name being registered here with its own class.
void MapView::registerPanels() {
    registerPanel<MapPanel>();
    registerPanel<MapInfoPanel>();
    registerPanel<MapGoalInfoPanel>();
    registerPanel<MapSearchPanel>();
    registerPanel<MiniMapPanel>();
    registerPanel<BanditPanel>();
}

void MapView::initView() {
    // The bar goes up before the map panel, which looks it up for the position label and the city
    // arrow.
    getPanel(MapInfoPanel::NAME)->show();
    getMapPanel()->show();
}

MapPanel* MapView::getMapPanel() { return static_cast<MapPanel*>(getPanel(MapPanel::NAME)); }

void MapView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    // The base show comes first because the map panel ignores gotoTileXY while it is hidden.
    BasicView::onShowView(data, isInit, refreshShown);
    if (data.isMap()) centreOn(data);
}

void MapView::centreOn(const engine::Value& tile) {
    gotoTileXY(coordinate(tile["tileX"]), coordinate(tile["tileY"]));
}

void MapView::initMap() { getMapPanel()->initMap(); }

void MapView::gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) {
    getMapPanel()->gotoTileXY(x, y);
}

void MapView::onGetWorldTileInfosResp(const engine::Value& worldTileInfos) {
    getMapPanel()->onGetWorldTileInfosResp(worldTileInfos);
}

void MapView::updateTeamInfos() { getMapPanel()->updateMarches(); }

void MapView::onWatchPlayerInfo(const engine::Value& reply) { getMapPanel()->onWatchPlayerInfo(reply); }

void MapView::updateTileInfos(const engine::Value& worldTileInfos) {
    static_cast<MapSearchPanel*>(getPanel(MapSearchPanel::NAME))->updateTileInfos(worldTileInfos);
}

void MapView::onRoleInfoUpdateResp() {
    auto* bar = static_cast<MapInfoPanel*>(getPanel(MapInfoPanel::NAME));
    // Changes that arrive while the bar is hidden are not passed on.
    if (bar->isVisible()) bar->onRoleInfoUpdateResp();
}

void MapView::setSelfPosition(int64_t x, int64_t y) {
    static_cast<MiniMapPanel*>(getPanel(MiniMapPanel::NAME))->setSelfPosition(x, y);
}

void MapView::onUpdateBanditDungeon(const engine::Value& data) {
    // The camp panel hides the map panel, and refreshMap does nothing on a hidden one, so the hide
    // has to precede the refresh.
    if (data == engine::Value(BATTLE)) getPanel(BanditPanel::NAME)->hide();
    getMapPanel()->refreshMap();
}

MapDef::Tile MapView::getReqTilePos() {
    if (_worldMap) return _worldMap->getReqTilePos();
    const auto* world = proxy<WorldProxy>();
    // With neither a layer nor a world proxy the result is (-1, -1), which callers must treat as
    // no tile.
    const auto last = world ? world->getLastMoveTile() : std::pair<int64_t, int64_t>{-1, -1};
    return {static_cast<int>(last.first), static_cast<int>(last.second)};
}

}  // namespace game
