#pragma once
// The world map's layer on the UI kit's rendered stage, owned by a stand-in
// of the map panel that journals what the layer and its tile nodes ask of it
// ("req 120,81", "toast <text>", "player 3,4" ...), with stand-ins of the
// role (legion name, city tile) and the bandit camps, and the real store of
// the last centred tile. Tile records are built with tile(), resource() and
// city(); drag() moves one finger in frames of 10 ms.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/UiKitFixture.h"
#include "framework/module/BasicProxy.h"
#include "game/const/WorldTileType.h"
#include "game/manager/access/BanditDungeonAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/WorldProxy.h"
#include "modules/map/view/WorldMap.h"

namespace modulestest {

using engine::Value;
using engine::Vec2;

class MapRole : public framework::BasicProxy, public game::RoleAccess {
public:
    MapRole() : BasicProxy("MapRole") { proxyName = "Role"; }
    int64_t getRoleAttrValue(int) const override { return 0; }
    void showSysMessage(std::string_view) override {}
    bool isInitInfo() const override { return true; }
    bool hasLegion() const override { return !legionName.empty(); }
    Value getActorInfo() const override { return {}; }
    std::string getLegionName() const override { return legionName; }
    std::pair<int64_t, int64_t> getWorldTilePos() const override { return cityTile; }

    std::string legionName;
    std::pair<int64_t, int64_t> cityTile{-1, -1};
};

class MapBandits : public framework::BasicProxy, public game::BanditDungeonAccess {
public:
    MapBandits() : BasicProxy("MapBandits") { proxyName = "BanditDungeon"; }
    Value getBanditDungeon(int64_t x, int64_t y) const override {
        auto it = camps.find({x, y});
        return it == camps.end() ? Value() : it->second;
    }
    std::optional<std::pair<int64_t, int64_t>> getOneBanditPosition() const override {
        if (camps.empty()) return std::nullopt;
        return camps.begin()->first;
    }
    int64_t getRemainRestTime(int64_t id) const override {
        auto it = rest.find(id);
        return it == rest.end() ? 0 : it->second;
    }
    void place(int64_t id, int64_t x, int64_t y, int64_t eventId) {
        camps[{x, y}] = Value::map({{"id", id}, {"x", x}, {"y", y}, {"eventId", eventId}});
    }

    std::map<std::pair<int64_t, int64_t>, Value> camps;
    std::map<int64_t, int64_t> rest;
};

class MapPanelStandIn : public game::WorldMapOwner {
public:
    MapPanelStandIn() {
        badge->addChild(posTxt);
        proxies["Role"] = role.get();
        proxies["World"] = world.get();
        proxies["BanditDungeon"] = bandits.get();
    }
    framework::BasicProxy* getProxy(const std::string& key) const override {
        auto it = proxies.find(key);
        return it == proxies.end() ? nullptr : it->second;
    }
    void showSysMessage(const std::string& text) override { calls.push_back("toast " + text); }
    void onWatchPlayerInfoTouch(const Value& t) override { note("player", t); }
    void onWatchResourceTouch(const Value& t) override { note("resource", t); }
    void onEmptyTileTouch(const Value& t) override { note("empty", t); }
    void onBanditDungeonBattleTouch(const Value& camp) override { note("bandit", camp); }
    void setSelfBuilding(component::UIWorldBuilding* node) override { selfBuilding = node; }
    void setBanditDungeon(component::UIWorldBuilding* node) override { banditDungeon = node; }
    bool isModuleVisible() const override { return visible; }
    void onWorldTileInfosReq(const Value& t) override { note("req", t); }
    void setWayDir(const Vec2& centre) override { wayDir = centre; }
    engine::Text* getPosTxt() override { return posTxt.get(); }

    // The calls of one kind ("req", "toast" ...), in order.
    std::vector<std::string> callsOf(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(kind + " ", 0) == 0) out.push_back(c);
        return out;
    }

    engine::RefPtr<MapRole> role = engine::make<MapRole>();
    engine::RefPtr<game::WorldProxy> world = engine::make<game::WorldProxy>();
    engine::RefPtr<MapBandits> bandits = engine::make<MapBandits>();
    std::map<std::string, framework::BasicProxy*> proxies;
    engine::RefPtr<engine::Node> badge = engine::Node::create();
    engine::RefPtr<engine::Text> posTxt = engine::Text::create();
    std::vector<std::string> calls;
    bool visible = true;
    Vec2 wayDir;
    component::UIWorldBuilding* selfBuilding = nullptr;
    component::UIWorldBuilding* banditDungeon = nullptr;

private:
    void note(const std::string& kind, const Value& t) {
        calls.push_back(kind + " " + std::to_string(t["x"].asInt()) + "," + std::to_string(t["y"].asInt()));
    }
};

inline Value tile(int64_t x, int64_t y, int type = game::WorldTileType::Empty) {
    return Value::map({{"x", x}, {"y", y}, {"tileType", type}, {"legionName", ""}});
}

inline Value resource(int64_t x, int64_t y, int64_t resType, int64_t level, int64_t pointId) {
    Value r = tile(x, y, game::WorldTileType::Resource);
    r.set("resType", resType);
    r.set("resLv", level);
    r.set("resPointId", pointId);
    r.set("resId", x * 1000 + y);
    return r;
}

inline Value city(int64_t x, int64_t y, const std::string& name, int64_t level = 10,
                  const std::string& legion = "", int64_t protect = 0) {
    Value r = tile(x, y, game::WorldTileType::Building);
    r.set("legionName", legion);
    r.set("buildingInfo", Value::map({{"playerId", std::string("\x01\x02", 2)},
                                      {"name", name},
                                      {"level", level},
                                      {"buildIcon", level / 10 + 1},
                                      {"protect", protect},
                                      {"x", x},
                                      {"y", y}}));
    return r;
}

// The empty tiles of the square of side 2r + 1 around (cx, cy) that lie on the map.
inline Value square(int cx, int cy, int r) {
    Value list = Value::list();
    for (int x = cx - r; x <= cx + r; ++x)
        for (int y = cy - r; y <= cy + r; ++y)
            if (x >= 0 && y >= 0 && x < 600 && y < 600) list.push(tile(x, y));
    return list;
}

class WorldMapFixture : public frameworktest::UiKitFixture {
protected:
    // The position badge runs its fade only in the running scene.
    WorldMapFixture() { stage.scene->addChild(panel.badge); }
    ~WorldMapFixture() override {
        if (map) map->finalize();
    }
    // A map layer on the stage, centred on its start tile.
    game::WorldMap& makeMap() {
        if (map) {
            map->finalize();
            map->removeFromParentAndCleanup(true);
        }
        map = game::WorldMap::create(services, panel);
        stage.scene->addChild(map);
        return *map;
    }
    // Loads the list and runs its slices and every node creation.
    void load(const Value& list) {
        map->loadAdornment(list);
        stepMs(static_cast<int>(list.size()) + 20);
    }
    void touch(engine::TouchPhase phase, const Vec2& at) {
        stage.director.getTouchDispatcher().queueTouches(phase, {engine::TouchPoint{0, at}});
        stage.director.stepFrame(0.010);
    }
    // One finger from `from` by `by` in `steps` moves, then lifted.
    void drag(const Vec2& from, const Vec2& by, int steps = 4) {
        touch(engine::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) touch(engine::TouchPhase::Moved, from + by * (double(i) / steps));
        touch(engine::TouchPhase::Ended, from + by);
    }
    // The floor offset that moves the centre by (dx, dy) tiles.
    static Vec2 tilesOffset(double dx, double dy) {
        return -(game::MapDef::worldTileToScreen(dx, dy) - game::MapDef::worldTileToScreen(0, 0));
    }

    MapPanelStandIn panel;
    engine::RefPtr<game::WorldMap> map;
};

}  // namespace modulestest
