/*
 * Keeps a scrolling tile floor, and the tile nodes, edge fillers and march lines on it, in step
 * with the player's drags and the data handed in. A drag step or a jump runs setScenePosition,
 * refreshCurrentTileCoor and renderTopPos in that order, and once the centre is far enough from
 * _reqTile, that tile moves and a request goes to the panel. Tile lists enter through
 * loadAdornment; takeSlice compares their records with _oldWorldTileInfoMap and hands the changed
 * ones to addWorldBuilding by timer. Requests, fillers and the isFar test share _reqTile, so
 * moving it also changes which tiles are kept. March lines are matched separately against the team
 * and attack lists, and onEnter must have made the floor before anything is drawn.
 */
#include "modules/map/view/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/const/GlobalConfig.h"
#include "game/const/TextWords.h"
#include "game/const/WorldTileType.h"
#include "game/manager/access/BanditDungeonAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/WorldProxy.h"

namespace game {

using component::UIDottedLine;
using component::UIWorldBuilding;
using engine::Value;
using engine::Vec2;

namespace {

constexpr int EDGE_TEXT = 315;
constexpr int NEAR_EDGE = 5;
constexpr int RADIUS = 4;
constexpr int EDGE_RADIUS = 5;
constexpr double BADGE_FADE = 2;
constexpr double FADE_LONGEST = 0.5;
constexpr double FADE_STEP = 0.005;
constexpr const char* FILLER = "images/map/empty99.png";
constexpr const char* ATTACK_TARGET = "images/map/bg_Selected.png";
const engine::Color3B ATTACK_TINT{255, 90, 70};

// The picture a task team leaves on its target, by type; none for the types not drawn.
const char* targetPicture(int64_t type) {
    switch (type) {
        case 1: return "images/map/bg_Selected.png";
        case 2: return "images/gui/none.png";
        case 3: return "images/map/bg_collection.png";
        case 4: return "images/map/bg_gotogar.png";
        case 5: return "images/map/bg_Garrison.png";
        default: return nullptr;
    }
}

// Tile keys and the distance test are built from x and y, so a record must pass this test before
// either is read.
bool isTileRecord(const Value& record) {
    return record.isMap() && record["x"].isNumber() && record["y"].isNumber();
}

engine::Clock& clock() { return engine::Director::current()->getClock(); }

// isSameTile compares just these fields and the building fields below. A change in a field that is
// on neither list does not redraw the tile, so a field newly shown by the node has to be added
// here.
constexpr const char* SAME_FIELDS[] = {"tileType", "resType", "resId", "resLv", "resPointId",
                                       "legionName"};
constexpr const char* SAME_BUILDING_FIELDS[] = {"playerId", "name",   "level",     "buildIcon", "protect",
                                                "icon",     "degree", "degreemax", "pendant"};

}  // namespace

engine::RefPtr<WorldMap> WorldMap::create(component::UiServices& services, WorldMapOwner& mapPanel) {
    return engine::RefPtr<WorldMap>(new WorldMap(services, mapPanel));
}

WorldMap::WorldMap(component::UiServices& services, WorldMapOwner& mapPanel)
    : UIBaseMap("WorldMap"),
      _services(services),
      _mapPanel(mapPanel),
      _lineClock(component::UIDottedLineClock::create(services.timers)) {
    // The two "most" values are the lowest floor positions allowed, reached when the far edge of
    // the map meets the edge of the screen. With a screen 960 wide and a map 5000 wide, mostRightX
    // is -4040 and the floor's x stays within -4040 to 0.
    const engine::Size visible = getContentSize();
    halfWidth = visible.width / 2;
    halfHeight = visible.height / 2;
    visibleHeight = visible.height;
    mostTopY = visible.height - MapDef::mapSize.height;
    mostRightX = visible.width - MapDef::mapSize.width;
    std::pair<int64_t, int64_t> start{-1, -1};
    if (auto* world = _mapPanel.proxy<WorldProxy>()) start = world->getLastMoveTile();
    // A negative x stands for "no tile known". The tile last scrolled to wins, then the role's own
    // tile, then 0,0.
    if (start.first < 0) {
        auto* role = _mapPanel.proxy<RoleAccess>();
        start = role ? role->getWorldTilePos() : std::pair<int64_t, int64_t>{-1, -1};
    }
    if (start.first < 0) start = {0, 0};
    _reqTile = _currTile = {static_cast<int>(start.first), static_cast<int>(start.second)};
}

void WorldMap::onEnter() {
    UIBaseMap::onEnter();
    // The floor is made at the first entry only; a later entry keeps it with its nodes and just
    // centres it on the requested tile again.
    if (!_floor) {
        _floor = WorldMapFloor::create(MapRes::worldMapRes());
        addChild(_floor);
        _floor->setMapSize(MapDef::mapSize);
        _floor->setAlphaFloorVisible(false);
        scene = _floor;
    }
    setTileXY(_reqTile.x, _reqTile.y);
}

void WorldMap::initMap() { requestBuildingData(); }

component::UIWorldBuilding* WorldMap::getTileNode(int64_t x, int64_t y) const {
    auto it = _worldTileNode.find(MapDef::tileKey(x, y));
    return it == _worldTileNode.end() ? nullptr : it->second.get();
}

// The route is part of the key, so a team that gets another start or target gets another line, and
// its former line goes because its key is no longer listed. Id 7 from 1,2 to 3,4 gives "71-2-3-4".
std::string WorldMap::lineKey(int64_t id, const MapDef::Tile& start, const MapDef::Tile& target) {
    return std::to_string(id) + std::to_string(start.x) + "-" + std::to_string(start.y) + "-" +
           std::to_string(target.x) + "-" + std::to_string(target.y);
}

// ---- touches and scrolling

bool WorldMap::onTouchBegan(engine::Touch& touch) {
    // onTouchEnd uses _floor without a test of its own, so a touch must be refused here while
    // there is no floor.
    if (!_mapPanel.isModuleVisible() || !_floor) return false;
    UIBaseMap::onTouchBegan(touch);
    _floor->setAlphaFloorVisible(true);
    return true;
}

void WorldMap::onTouchEnd(engine::Touch& touch) {
    UIBaseMap::onTouchEnd(touch);
    // Either axis is enough. With 10,10 requested, ending on 12,10 asks again and ending on 11,11
    // does not.
    if (std::abs(_currTile.x - _reqTile.x) >= REQUEST_DISTANCE ||
        std::abs(_currTile.y - _reqTile.y) >= REQUEST_DISTANCE) {
        // Moved now rather than when the timer fires: requestBuildingData reads _reqTile at that
        // moment, so a further drag within the delay changes what is asked for.
        _reqTile = _currTile;
        _services.timers.addOnce(REQUEST_DELAY_MS,
                                 engine::Callback::of<&WorldMap::requestBuildingData>(this), this);
    }
    _floor->setAlphaFloorVisible(false);
}

// The first tile node in child order whose tap box holds the point gets the click, and the search
// stops there. The box is centred on the node's origin: with a tap size of 100 by 60, a local
// point 50,-30 still hits.
void WorldMap::onSelectBuildingEvent(const Vec2& location) {
    if (!_floor) return;
    const auto children = _floor->getChildren();
    for (const auto& child : children) {
        auto* node = dynamic_cast<UIWorldBuilding*>(child.get());
        if (!node) continue;
        const Vec2 local = node->convertToNodeSpace(location);
        const engine::Size size = node->getTapSize();
        if (std::abs(local.x) <= size.width / 2 && std::abs(local.y) <= size.height / 2) {
            node->onClickEvent();
            return;
        }
    }
}

// Turns a floor position into the map point under the screen centre; setTileXY does the reverse.
// With halves of 480 and 320, a floor at -300,-200 has map point 780,520 in the centre.
Vec2 WorldMap::centrePointFor(const Vec2& floorPosition) const {
    return {halfWidth - floorPosition.x, halfHeight - floorPosition.y};
}

void WorldMap::onSceneMove(const Vec2& delta) {
    if (!_floor) return;
    const Vec2 candidate = _floor->getPosition() + delta;
    // The test is on the point under the screen centre, not on the floor's corners. A refused step
    // leaves the floor, the current tile and the label as they were.
    if (!MapDef::isInnerArea(centrePointFor(candidate))) {
        if (_showEnd) {
            _mapPanel.showSysMessage(std::string(TextWords::getTextWord(EDGE_TEXT).value_or("")));
            // Closed until reopenEdgeMessage runs, because a finger held against the edge would
            // otherwise raise the message at each move.
            _showEnd = false;
            _services.timers.addOnce(EDGE_MESSAGE_GAP_MS,
                                     engine::Callback::of<&WorldMap::reopenEdgeMessage>(this), this);
        }
        return;
    }
    setScenePosition(candidate);
    refreshCurrentTileCoor();
    renderTopPos();
}

void WorldMap::reopenEdgeMessage() { _showEnd = true; }

void WorldMap::setScenePosition(const Vec2& position) {
    if (!_floor) return;
    // std::clamp needs its low bound to be no higher than its high one, so the map must be at
    // least as large as the visible area on both axes.
    const Vec2 clamped{std::clamp(position.x, mostRightX, 0.0), std::clamp(position.y, mostTopY, 0.0)};
    _floor->setPosition(clamped);
    _floor->setMapPosition(clamped);
    // Taken after the floor has moved, since lineView reads the floor's position; the lines then
    // make their dots for the new part of the map.
    const engine::Rect view = lineView();
    for (auto& [key, line] : _worldLineMap) line->setView(view);
}

// Reads the floor's position, so it has to follow setScenePosition and come before renderTopPos,
// which shows and stores _currTile.
void WorldMap::refreshCurrentTileCoor() {
    if (!_floor) return;
    const Vec2 centre = centrePointFor(_floor->getPosition());
    _currTile = MapDef::screenToWorldTile(centre);
    _mapPanel.setWayDir(centre);
}

void WorldMap::renderTopPos() {
    const double now = clock().processorTime();
    // While _curRenderTime is empty the first call passes. A call inside the gap skips everything
    // below, including the store of the last tile.
    if (_curRenderTime && now - *_curRenderTime < POSITION_DISPLAY_GAP) return;
    _curRenderTime = now;
    if (auto* world = _mapPanel.proxy<WorldProxy>()) world->setLastMoveTile(_currTile.x, _currTile.y);
    engine::Text* label = _mapPanel.getPosTxt();
    if (!label) return;
    // The y shown is one less than the one held: a current tile of 12,31 reads "12,30".
    label->setString(std::to_string(std::abs(_currTile.x)) + "," +
                     std::to_string(std::abs(_currTile.y - 1)));
    engine::Node* badge = label->getParent();
    if (!badge) return;
    // Ends the fade of an earlier move; left running, it would go on dimming the badge and hide it
    // in the middle of this one.
    badge->stopAllActions();
    badge->setVisible(true);
    badge->setOpacity(255);
    badge->runAction(engine::Sequence::create(
        engine::FadeTo::create(BADGE_FADE, 0),
        engine::CallFunc::create(engine::Callback::of<&WorldMap::hidePositionBadge>(this))));
}

void WorldMap::hidePositionBadge() {
    // The label is asked for again because this runs after the fade, and the panel may have none
    // by then.
    if (engine::Text* label = _mapPanel.getPosTxt())
        if (engine::Node* badge = label->getParent()) badge->setVisible(false);
}

// ---- centring and requests

void WorldMap::setTileXY(int64_t x, int64_t y) {
    const Vec2 p = MapDef::worldTileToScreen(static_cast<double>(x), static_cast<double>(y));
    setScenePosition({halfWidth - p.x, halfHeight - p.y});
}

void WorldMap::gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) {
    if (!x || !y) return;
    const int64_t last = MapDef::PLAYABLE_TILES - 1;
    const int64_t tx = std::min(*x, last), ty = std::min(*y, last);
    // Measured before the move, because refreshCurrentTileCoor overwrites _currTile. From x 10, a
    // jump to 13 gives 3 and asks for tiles at once, while a jump to 12 does not.
    const int64_t dx = std::abs(_currTile.x - tx), dy = std::abs(_currTile.y - ty);
    setTileXY(tx, ty);
    refreshCurrentTileCoor();
    renderTopPos();
    if (dx > REQUEST_DISTANCE || dy > REQUEST_DISTANCE) {
        _reqTile = _currTile;
        requestBuildingData();
    }
}

void WorldMap::requestBuildingData() {
    engine::logInfo("world tiles asked around " + std::to_string(_reqTile.x) + "," +
                    std::to_string(_reqTile.y));
    _mapPanel.onWorldTileInfosReq(Value::map({{"x", _reqTile.x}, {"y", _reqTile.y}}));
}

// ---- tile lists

void WorldMap::loadAdornment(const Value& worldTileInfos) {
    // A value that is not a list leaves the last list, and any load still under way, untouched.
    if (!worldTileInfos.isList()) {
        engine::logWarn("world tile list is not a list: " + worldTileInfos.toJson());
        return;
    }
    // Held separately from the argument, which is _lastWorldTileInfos itself when refreshMap
    // calls, and that member is assigned below.
    Value list = worldTileInfos;
    if (list.size() > MapDef::MAX_TILE_LIST) {
        engine::logWarn("world tile list of " + std::to_string(list.size()) + " records cut to " +
                        std::to_string(MapDef::MAX_TILE_LIST));
        std::vector<Value> kept = list.items();
        kept.resize(MapDef::MAX_TILE_LIST);
        list = Value::listOf(std::move(kept));
    }
    // The shortened list is what is kept, so refreshMap does not meet the oversized one again.
    _lastWorldTileInfos = list;
    // Replaces a load still under way, whose remaining records are then never taken. Fading
    // depends on whether _isFirstLoad holds anything, not on its value: it is empty until one list
    // has been taken to its end.
    _loading = Loading{list, 0, 1, _isFirstLoad.has_value()};
    addFillers();
    takeSlice();
}

// Runs the last list through the same comparison, so only tiles whose legion mark or bandit camp
// changed since then are drawn again.
void WorldMap::refreshMap() {
    if (_lastWorldTileInfos.isList()) loadAdornment(_lastWorldTileInfos);
}

void WorldMap::takeSlice() {
    if (!_loading) return;
    Loading& load = *_loading;
    // A list of 600 records is taken as 0 to 255, 256 to 511 and 512 to 599. The first slice runs
    // inside loadAdornment's own call, the others by timer.
    const std::size_t end = std::min(load.list.size(), load.next + SLICE);
    for (std::size_t i = load.next; i < end; ++i) {
        const Value record = load.list.at(i);
        if (!isTileRecord(record)) {
            _faults.note("a record without a tile", Value::map());
            continue;
        }
        const int64_t x = record["x"].asInt(), y = record["y"].asInt();
        // Measured from _reqTile as it is now, which a drag may have moved since the list began to
        // load.
        if (isFar(x, y)) {
            // Kept, a list spread over the whole map would fill the floor.
            const bool onMap = x >= 0 && y >= 0 && x < MapDef::PLAYABLE_TILES && y < MapDef::PLAYABLE_TILES;
            _faults.note(onMap ? "a record out of reach" : "outside the map", record);
            continue;
        }
        const std::string key = MapDef::tileKey(x, y);
        auto stored = _oldWorldTileInfoMap.find(key);
        auto drawn = _worldTileNode.find(key);
        UIWorldBuilding* node = drawn == _worldTileNode.end() ? nullptr : drawn->second.get();
        // Both tests run for every record: the first one keeps the legion marks.
        const bool same =
            isSameTile(record, stored == _oldWorldTileInfoMap.end() ? Value() : stored->second);
        const bool banditChanged = isUpdateBandit(node, x, y);
        if (!same || banditChanged) {
            if (node) removeTileNode(key);
            // The counter runs on across slices and serves twice: as the timer delay that spreads
            // the new nodes out, and as the measure of how short their fade is.
            const int creation = load.creation++;
            const bool fade = load.fade;
            // Record, creation and fade are captured by value because load refers into _loading,
            // which may be reset or replaced before the timer fires.
            _services.timers.addOnce(
                creation,
                engine::Callback::bind(this, [this, record, creation, fade] {
                    addWorldBuilding(record, creation, fade);
                }),
                this);
        }
        // Must be stored before the timer fires, since addWorldBuilding draws only a record equal
        // to the stored one. When a list holds two different records for one tile, the earlier one
        // is dropped there and the later one is drawn.
        _oldWorldTileInfoMap[key] = record;
    }
    load.next = end;
    if (end < load.list.size()) {
        _services.timers.addOnce(0, engine::Callback::of<&WorldMap::takeSlice>(this), this);
        return;
    }
    // Reached only after the last slice. Pruning here walks the caches once per list rather than
    // once per slice.
    _loading.reset();
    pruneFarTiles();
    // From here on the optional holds a value, which is what makes later lists fade in.
    _isFirstLoad = false;
}

void WorldMap::addFillers() {
    if (!_floor) return;
    // Near the rim the square grows from 9 by 9 tiles to 11 by 11. Only tiles outside the playable
    // area get a filler, and one already placed is kept.
    const bool nearEdge = _reqTile.x < NEAR_EDGE || _reqTile.x > MapDef::PLAYABLE_TILES - NEAR_EDGE ||
                          _reqTile.y < NEAR_EDGE || _reqTile.y > MapDef::PLAYABLE_TILES - NEAR_EDGE;
    const int r = nearEdge ? EDGE_RADIUS : RADIUS;
    for (int i = _reqTile.x - r; i <= _reqTile.x + r; ++i) {
        for (int j = _reqTile.y - r; j <= _reqTile.y + r; ++j) {
            if (MapDef::isPlayableTile(i, j)) continue;
            const std::string key = MapDef::tileKey(i, j);
            if (_fillers.count(key)) continue;
            auto filler = _services.textures.createSprite(FILLER);
            filler->setPosition(MapDef::worldTileToScreen(i, j));
            _floor->addChild(filler, 0, NODE_TAG);
            _fillers[key] = filler;
        }
    }
}

// Far on one axis is enough, so what stays is a square of 21 by 21 tiles. Around a requested
// 50,50, x 60 is kept and x 61 is far.
bool WorldMap::isFar(int64_t x, int64_t y) const {
    return std::abs(x - _reqTile.x) > PRUNE_DISTANCE || std::abs(y - _reqTile.y) > PRUNE_DISTANCE;
}

void WorldMap::pruneFarTiles() {
    for (auto it = _oldWorldTileInfoMap.begin(); it != _oldWorldTileInfoMap.end();) {
        const std::string key = it->first;
        // Record, node and legion mark go together. A mark left behind would make updateLegionMark
        // see no change when the tile comes back.
        if (isFar(it->second["x"].asInt(), it->second["y"].asInt())) {
            removeTileNode(key);
            _myLegionPosMap.erase(key);
            it = _oldWorldTileInfoMap.erase(it);
        } else {
            ++it;
        }
    }
    // Fillers stay bounded the same way, however long the map's edge is followed.
    for (auto it = _fillers.begin(); it != _fillers.end();) {
        const Vec2 p = it->second->getPosition();
        const MapDef::Tile tile = MapDef::screenToWorldTile(p);
        // A filler's tile is worked out from its position, and screenToWorldTile answers with y
        // one higher, so the one is taken off before the distance is measured.
        if (isFar(tile.x, tile.y - 1)) {
            it->second->removeFromParentAndCleanup(true);
            it = _fillers.erase(it);
        } else {
            ++it;
        }
    }
}

bool WorldMap::isSameTile(const Value& record, const Value& old) {
    if (record.isNull()) return false;
    // The own-legion mark is kept for a first record too, or a city of the
    // player's legion would be drawn again at its second list.
    const bool markChanged = updateLegionMark(record);
    if (old.isNull() || markChanged) return false;
    for (const char* field : SAME_FIELDS)
        if (!(record[field] == old[field])) return false;
    const Value building = record["buildingInfo"], oldBuilding = old["buildingInfo"];
    for (const char* field : SAME_BUILDING_FIELDS)
        if (!(building[field] == oldBuilding[field])) return false;
    return true;
}

bool WorldMap::updateLegionMark(const Value& record) {
    const std::string key = MapDef::tileKey(record["x"].asInt(), record["y"].asInt());
    auto* role = _mapPanel.proxy<RoleAccess>();
    const std::string legion = role ? role->getLegionName() : "";
    const std::string recordLegion = record["legionName"].asText();
    // A tile that was marked loses its mark once the names differ, whether the city or the player
    // changed legion. If it was not marked, erase returns 0 and nothing changed.
    if (legion != recordLegion && _myLegionPosMap.erase(key)) return true;
    // The test for an empty name matters: a player without a legion would otherwise match each
    // building that has none. Once marked, the same record returns false the next time, so the
    // tile is redrawn once and not at every list.
    if (legion == recordLegion && !legion.empty() &&
        record["tileType"].asInt() == WorldTileType::Building && !_myLegionPosMap.count(key)) {
        _myLegionPosMap.insert(key);
        return true;
    }
    return false;
}

bool WorldMap::isUpdateBandit(const UIWorldBuilding* node, int64_t x, int64_t y) const {
    // A tile with no node has no camp on show that could be out of date; a first drawing is
    // decided by isSameTile instead.
    if (!node) return false;
    auto* bandits = _mapPanel.proxy<BanditDungeonAccess>();
    const Value now = bandits ? bandits->getBanditDungeon(x, y) : Value();
    const Value& shown = node->getBanditDungeonInfo();
    // After this line and the next, both camps exist. That also means bandits is not null in the
    // last test, because without it now would be null.
    if (shown.isNull() != now.isNull()) return true;
    if (shown.isNull()) return false;
    if (!(shown["eventId"] == now["eventId"])) return true;
    // The node reads its camp's rest only when drawn: a camp beaten (or
    // replaced) under it would still show as ready to attack.
    return !(shown["id"] == now["id"]) || node->isBanditRest() != (bandits->getRemainRestTime(now["id"].asInt()) > 0);
}

// Does nothing for a key without a node, so callers need not look first. The map's reference is
// dropped last and keeps the node alive while it is taken off the floor.
void WorldMap::removeTileNode(const std::string& key) {
    auto it = _worldTileNode.find(key);
    if (it == _worldTileNode.end()) return;
    it->second->removeAllChildrenWithCleanup(true);
    it->second->removeFromParentAndCleanup(true);
    _worldTileNode.erase(it);
}

void WorldMap::addWorldBuilding(const Value& record, int creation, bool fade) {
    if (!_floor) return;
    const int64_t x = record["x"].asInt(), y = record["y"].asInt();
    const std::string key = MapDef::tileKey(x, y);
    // A record replaced or pruned before its turn is not drawn, and a tile
    // never holds two nodes.
    auto stored = _oldWorldTileInfoMap.find(key);
    // The whole record is compared here, not just the fields isSameTile looks at.
    if (stored == _oldWorldTileInfoMap.end() || !(stored->second == record)) return;
    removeTileNode(key);
    // The map moved away while the node waited.
    if (isFar(x, y)) {
        // The record is forgotten with the drawing. If it stayed, the next list would find the
        // tile unchanged and leave it without a node.
        _oldWorldTileInfoMap.erase(stored);
        _myLegionPosMap.erase(key);
        return;
    }
    auto node = UIWorldBuilding::create(_services, record, _mapPanel, _faults);
    const Vec2 at = MapDef::worldTileToScreen(static_cast<double>(x), static_cast<double>(y));
    node->setPosition(at);
    setBuildingScale(*node);
    _floor->addChild(node, 0, NODE_TAG);
    _worldTileNode[key] = node;
    // A line may have been drawn before its target's record was known, so its picture gets its
    // scale now. The at() throws for an unknown key, so _worldLinesByTarget may only name lines
    // that are in _worldLineMap.
    for (auto [it, end] = _worldLinesByTarget.equal_range(key); it != end; ++it)
        setTargetNodeScale(record, _worldLineMap.at(it->second)->getTargetNode());
    if (!fade) return;
    // Later nodes fade faster: number 1 takes 0.495, number 50 takes 0.25, and from number 100 on
    // the node appears at once.
    const double duration = std::max(0.0, FADE_LONGEST - FADE_STEP * creation);
    if (duration <= 0) return;
    // The fade runs on the node's children, so they are the ones that have to start out
    // transparent.
    for (const auto& child : node->getChildren()) child->setOpacity(0);
    node->runAllChildAction(engine::FadeTo::create(duration, 255));
}

void WorldMap::setBuildingScale(UIWorldBuilding& node) const {
    const Value& record = node.getWorldTileInfo();
    // A resource tile with a bandit camp skips the level ranges and gets the building scale, as
    // does a resource whose level fits no range.
    if (node.getTileType() == WorldTileType::Resource && node.getBanditDungeonInfo().isNull()) {
        const int64_t level = record["resLv"].asInt();
        for (const auto& range : GlobalConfig::worldMapResScaleConf) {
            if (level < range.fromLevel || level > range.toLevel) continue;
            node.setScale(range.scale);
            // The inverse cancels the node's scale, so the text keeps its size: 0.8 on the node
            // and 1.25 on the text multiply to 1. The configured scale must therefore not be zero.
            node.setResTxtScale(1 / range.scale);
            node.setEffectScale(1 / range.scale);
            return;
        }
    }
    const double s = GlobalConfig::worldMapBuildScale;
    node.setScale(s);
    node.setResTxtScale(1 / s);
    node.setBuildTxtScale(1 / s);
}

// ---- march lines

engine::RefPtr<UIDottedLine> WorldMap::drawDottedLine(const MapDef::Tile& start,
                                                      const MapDef::Tile& target,
                                                      const std::string& picture) {
    const Vec2 s = MapDef::worldTileToScreen(start.x, start.y);
    const Vec2 e = MapDef::worldTileToScreen(target.x, target.y);
    auto targetNode = _services.textures.createSprite(picture);
    auto stored = _oldWorldTileInfoMap.find(MapDef::tileKey(target.x, target.y));
    // Works only when the target's record has already arrived; otherwise addWorldBuilding sets the
    // scale when it draws that tile.
    if (stored != _oldWorldTileInfoMap.end()) setTargetNodeScale(stored->second, targetNode.get());
    return UIDottedLine::create(_services, *_lineClock, s, e, _floor.get(), targetNode, lineView());
}

// Gives the visible part in the floor's own coordinates, and needs the floor to exist. With the
// floor at -300,-200, a screen of 960 by 640 and a tile width of 100, the result starts at 200,100
// and measures 1160 by 840.
engine::Rect WorldMap::lineView() const {
    // A tile of margin, so a dot half on screen is there.
    const Vec2 p = _floor->getPosition();
    const engine::Size visible = getContentSize();
    return {-p.x - MapDef::tileWidth, -p.y - MapDef::tileWidth,
            visible.width + 2 * MapDef::tileWidth, visible.height + 2 * MapDef::tileWidth};
}

// The field names are parameters so that one test serves both ends of a route. Callers run it
// before they read the same fields with asInt32, so the range is checked on the wider number.
bool WorldMap::isRouteOnMap(const Value& record, const char* x, const char* y) {
    const int64_t tx = record[x].asInt(), ty = record[y].asInt();
    return tx >= 0 && ty >= 0 && tx < MapDef::PLAYABLE_TILES && ty < MapDef::PLAYABLE_TILES;
}

void WorldMap::setTargetNodeScale(const Value& record, engine::Node* target) const {
    if (!target || record["tileType"].asInt() != WorldTileType::Resource) return;
    ConfigRow row = _services.configData.getConfigById("ResourcePointConfig", record["resPointId"]);
    // The configured size is a percentage: 150 gives a scale of 1.5. Without a row, or on a tile
    // that is not a resource, the picture keeps the scale it has.
    if (row) target->setScale(static_cast<double>(row.getInt("size")) / 100);
}

// Brings the drawn lines in step with the list: each accepted team's key goes into listed, missing
// lines are made, and lines whose key is not listed are released. An empty list therefore clears
// them all.
void WorldMap::updateTaskInfos(const Value& taskTeams) {
    if (!_floor) return;
    std::set<std::string> listed;
    const int64_t now = clock().wallSeconds();
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < taskTeams.size(); ++i) {
        Value team = taskTeams.at(i);
        const int64_t type = team["type"].asInt();
        const char* picture = targetPicture(type);
        if (!picture) continue;
        // These two types are drawn on the target alone, so their start fields are neither checked
        // nor read.
        const bool atTarget = type == 3 || type == 5;
        if (!isRouteOnMap(team, "x", "y") || (!atTarget && !isRouteOnMap(team, "startx", "starty"))) {
            _faults.note("a task team from or to outside the map", team);
            continue;
        }
        // The count is compared before it is raised, so exactly MAX_TASK_TEAMS teams pass. Those
        // after the break are not listed, and a line one of them already had is released below.
        if (drawn++ == SoldierAccess::MAX_TASK_TEAMS) {
            _faults.note("more task teams than a role fields", team);
            break;
        }
        const MapDef::Tile target{team["x"].asInt32(), team["y"].asInt32()};
        const MapDef::Tile start =
            atTarget ? target : MapDef::Tile{team["startx"].asInt32(), team["starty"].asInt32()};
        const std::string key = lineKey(team["id"].asInt(), start, target);
        listed.insert(key);
        // A line already drawn keeps running on its own time; making it again would restart it at
        // each update.
        if (_worldLineMap.count(key)) continue;
        auto line = drawDottedLine(start, target, picture);
        int64_t elapsed = team["alreadyTime"].asInt();
        // Adds the time passed since the team's data was stamped. With alreadyTime 40, updateTime
        // 970 and now 1000, the line starts at 70 of its total.
        if (team.has("updateTime")) elapsed += now - team["updateTime"].asInt();
        line->setMoveData(elapsed, team["totalTime"].asInt());
        _worldLineMap[key] = line;
        _worldLinesByTarget.emplace(MapDef::tileKey(target.x, target.y), key);
        team.set("updateTime", now);
    }
    // The index is cleared of dropped keys along with the lines, or addWorldBuilding would look up
    // a line that is gone.
    for (auto it = _worldLinesByTarget.begin(); it != _worldLinesByTarget.end();)
        it = listed.count(it->second) ? std::next(it) : _worldLinesByTarget.erase(it);
    for (auto it = _worldLineMap.begin(); it != _worldLineMap.end();) {
        if (listed.count(it->first)) {
            ++it;
            continue;
        }
        // Finalized while the map still holds its reference, then erased.
        it->second->finalize();
        it = _worldLineMap.erase(it);
    }
}

// Follows the same pattern as updateTaskInfos, with its own map and its own limit, so neither list
// releases the other's lines.
void WorldMap::updateAttackInfos(const Value& attacks) {
    if (!_floor) return;
    std::set<std::string> listed;
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        const Value attack = attacks.at(i);
        if (!isRouteOnMap(attack, "x", "y")) {
            _faults.note("an attack on a tile outside the map", attack);
            continue;
        }
        if (drawn++ == SoldierAccess::MAX_ATTACKS) {
            _faults.note("more attacks than the map shows", attack);
            break;
        }
        const MapDef::Tile target{attack["x"].asInt32(), attack["y"].asInt32()};
        // The tile is part of the key, so an attack that turns to another tile gets a new marker
        // and loses the former one.
        const std::string key = attack["key"].asText() + "@" + MapDef::tileKey(target.x, target.y);
        listed.insert(key);
        if (_attackLineMap.count(key)) continue;
        // Start and target are the same tile, so what is wanted here is the target picture and the
        // arrival time, not a path.
        auto line = drawDottedLine(target, target, ATTACK_TARGET);
        line->getTargetNode()->setColor(ATTACK_TINT);
        line->setArrivalTime(attack["time"].asInt());
        _attackLineMap[key] = line;
    }
    for (auto it = _attackLineMap.begin(); it != _attackLineMap.end();) {
        if (listed.count(it->first)) {
            ++it;
            continue;
        }
        it->second->finalize();
        it = _attackLineMap.erase(it);
    }
}

void WorldMap::updateMarches() {
    auto* soldiers = _mapPanel.proxy<SoldierAccess>();
    if (!soldiers) return;
    updateTaskInfos(soldiers->getTaskTeamInfo());
    updateAttackInfos(soldiers->getAttactionData());
}

// Releases both sets of lines and stops the pending request and the pending slice, so neither
// timer calls back later. The floor, its tile nodes and the cached records are left in place.
void WorldMap::finalize() {
    for (auto* lines : {&_worldLineMap, &_attackLineMap}) {
        for (auto& [key, line] : *lines) line->finalize();
        lines->clear();
    }
    // Has to be emptied along with _worldLineMap, because its entries are keys into that map.
    _worldLinesByTarget.clear();
    _loading.reset();
    _services.timers.remove(engine::Callback::of<&WorldMap::requestBuildingData>(this), this);
    _services.timers.remove(engine::Callback::of<&WorldMap::takeSlice>(this), this);
}

}  // namespace game
