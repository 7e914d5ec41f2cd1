#pragma once
// The scrolling world map: a touch layer the size of the visible screen
// whose moving content is the floor (WorldMapFloor), and on it the tile
// nodes and the march lines. Drags scroll inside the playable diamond (a
// step that would leave it is refused whole, with a toast at most once a
// second), taps go to the tile node under the finger, and a drag that ends
// two tiles or more from the requested tile asks for tiles 500 ms later, so
// a quick series of drags asks once, for where it ended.
//
// Tile lists are taken in slices of SLICE records a frame, the first
// MapDef::MAX_TILE_LIST records of a longer one (with one line). Only records
// that changed (or whose legion mark or bandit camp changed) are redrawn, one
// new node a millisecond, fading in after the first list. The caches are
// bounded: a record more than PRUNE_DISTANCE tiles from the requested tile
// is not taken, nor drawn when its node is due, and at each list the
// records, nodes and fillers that are by then are dropped. A record the map
// cannot use (not a map, no coordinates) is skipped and logged once per
// kind.
//
// The current tile is in the map's y + 1 terms (MapDef); the position label
// shows y − 1. The map panel owns the layer; finalize releases the lines.
//
// March lines are drawn for at most MAX_TASK_TEAMS task teams and
// MAX_ATTACKS attacks (one warning for the rest), none for a route from or to
// a tile outside the map (logged once per kind), and each line makes its
// dots only on the part of the floor on screen, again as the floor scrolls.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "component/UIBaseMap.h"
#include "component/UIDottedLine.h"
#include "component/UIWorldBuilding.h"
#include "component/UiServices.h"
#include "component/WorldTileFaults.h"
#include "engine/core/Value.h"
#include "engine/ui/Text.h"
#include "modules/map/MapDef.h"
#include "modules/map/view/WorldMapFloor.h"

namespace game {

// What the map layer asks of the map panel, beyond what its tile nodes ask.
class WorldMapOwner : public component::UIWorldBuildingOwner {
public:
    virtual bool isModuleVisible() const = 0;
    // Raises WORLD_TILE_INFOS_REQ {x, y} on the panel's view.
    virtual void onWorldTileInfosReq(const engine::Value& tile) = 0;
    // The information bar's arrow towards the player's city, from the map
    // point under the screen centre.
    virtual void setWayDir(const engine::Vec2& centre) = 0;
    // The information bar's position label; null while there is none.
    virtual engine::Text* getPosTxt() = 0;
};

class WorldMap : public component::UIBaseMap {
public:
    static constexpr int REQUEST_DELAY_MS = 500;
    static constexpr int REQUEST_DISTANCE = 2;
    static constexpr int PRUNE_DISTANCE = 10;
    static constexpr int EDGE_MESSAGE_GAP_MS = 1000;
    static constexpr double POSITION_DISPLAY_GAP = 0.1;
    static constexpr std::size_t SLICE = 256;
    static constexpr int NODE_TAG = 999;

    static engine::RefPtr<WorldMap> create(component::UiServices& services, WorldMapOwner& mapPanel);

    void onEnter() override;
    void initMap();
    // Centres the map on the tile; asks for tiles at once when it moved more
    // than REQUEST_DISTANCE on either axis. Nothing without both numbers.
    void gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y);
    MapDef::Tile getReqTilePos() const { return _reqTile; }
    MapDef::Tile getCurTilePos() const { return _currTile; }
    void loadAdornment(const engine::Value& worldTileInfos);
    void refreshMap();
    // The task teams (own marches, collections, garrisons) as lines.
    void updateTaskInfos(const engine::Value& taskTeams);
    // The attacks on the player: a marker on the attacked tile with the time
    // left until the attack arrives.
    void updateAttackInfos(const engine::Value& attacks);
    // Both of the above from the soldiers' store; nothing without it.
    void updateMarches();
    void finalize();

    // What is drawn, for the tests and the benchmark.
    WorldMapFloor* getFloor() const { return _floor.get(); }
    // The floor on screen, where march lines make their dots.
    engine::Rect lineView() const;
    // What steps the march lines' times.
    component::UIDottedLineClock& lineClock() const { return *_lineClock; }
    std::size_t getTileNodeCount() const { return _worldTileNode.size(); }
    std::size_t getTileRecordCount() const { return _oldWorldTileInfoMap.size(); }
    std::size_t getFillerCount() const { return _fillers.size(); }
    component::UIWorldBuilding* getTileNode(int64_t x, int64_t y) const;
    const std::map<std::string, engine::RefPtr<component::UIDottedLine>>& getLines() const {
        return _worldLineMap;
    }
    const std::map<std::string, engine::RefPtr<component::UIDottedLine>>& getAttackLines() const {
        return _attackLineMap;
    }
    // Whether a list is still being taken in slices.
    bool isLoading() const { return _loading.has_value(); }
    const component::WorldTileFaults& getFaults() const { return _faults; }

    static std::string lineKey(int64_t id, const MapDef::Tile& start, const MapDef::Tile& target);

protected:
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnd(engine::Touch& touch) override;
    void onSelectBuildingEvent(const engine::Vec2& location) override;
    void onSceneMove(const engine::Vec2& delta) override;
    void setScenePosition(const engine::Vec2& position) override;

private:
    struct Loading {
        engine::Value list;
        std::size_t next = 0;
        int creation = 1;
        bool fade = false;
    };

    WorldMap(component::UiServices& services, WorldMapOwner& mapPanel);

    engine::Vec2 centrePointFor(const engine::Vec2& floorPosition) const;
    void setTileXY(int64_t x, int64_t y);
    void refreshCurrentTileCoor();
    void renderTopPos();
    void hidePositionBadge();
    void requestBuildingData();
    void reopenEdgeMessage();
    void takeSlice();
    void addFillers();
    void pruneFarTiles();
    bool isSameTile(const engine::Value& record, const engine::Value& old);
    // Marks or unmarks the tile as a city of the player's legion; true when that changed.
    bool updateLegionMark(const engine::Value& record);
    bool isUpdateBandit(const component::UIWorldBuilding* node, int64_t x, int64_t y) const;
    void removeTileNode(const std::string& key);
    void addWorldBuilding(const engine::Value& record, int creation, bool fade);
    void setBuildingScale(component::UIWorldBuilding& node) const;
    engine::RefPtr<component::UIDottedLine> drawDottedLine(const MapDef::Tile& start,
                                                           const MapDef::Tile& target,
                                                           const std::string& picture);
    void setTargetNodeScale(const engine::Value& record, engine::Node* target) const;
    static bool isRouteOnMap(const engine::Value& record, const char* x, const char* y);
    bool isFar(int64_t x, int64_t y) const;

    component::UiServices& _services;
    WorldMapOwner& _mapPanel;
    engine::RefPtr<WorldMapFloor> _floor;
    engine::RefPtr<component::UIDottedLineClock> _lineClock;
    double halfWidth = 0, halfHeight = 0, visibleHeight = 0;
    double mostTopY = 0, mostRightX = 0;
    MapDef::Tile _reqTile, _currTile;
    std::map<std::string, engine::Value> _oldWorldTileInfoMap;
    std::map<std::string, engine::RefPtr<component::UIWorldBuilding>> _worldTileNode;
    std::set<std::string> _myLegionPosMap;
    std::map<std::string, engine::RefPtr<engine::Node>> _fillers;
    engine::Value _lastWorldTileInfos;
    std::optional<bool> _isFirstLoad;
    std::optional<Loading> _loading;
    bool _showEnd = true;
    std::optional<double> _curRenderTime;
    std::map<std::string, engine::RefPtr<component::UIDottedLine>> _worldLineMap;
    // The keys of the march lines by the key of the tile they lead to, so a
    // tile drawn finds its lines without a walk over all of them.
    std::multimap<std::string, std::string> _worldLinesByTarget;
    std::map<std::string, engine::RefPtr<component::UIDottedLine>> _attackLineMap;
    component::WorldTileFaults _faults;
};

}  // namespace game
