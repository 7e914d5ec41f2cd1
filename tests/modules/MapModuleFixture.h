#pragma once
// The world map screen, the real map module, on the city screens' fixture:
// login() places the player's city on a tile with the attributes given,
// openMap() opens the map and lets its first tile list arrive, tiles() lays a
// list out as the server's 80000 reply, and the module events (open, close)
// are noted as "<tag> <record>" in notes.
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "WorldMapFixture.h"
#include "modules/map/MapModule.h"
#include "modules/map/panel/MapPanel.h"
#include "modules/map/view/MapView.h"

namespace entrytest {

struct MapModuleFixture : CityScreenFixture {
    MapModuleFixture() { mapStandIn = false; }

    void login(int64_t cityX, int64_t cityY, const std::map<int, int64_t>& attrs = {},
               engine::Value items = engine::Value::list()) {
        start();
        // The map opens from level 1.
        std::map<int, int64_t> values{{game::PlayerPowerDefine::POWER_level, 1}};
        for (const auto& [id, value] : attrs) values[id] = value;
        engine::Value actor = actorRecord("赵云", values);
        actor.set("worldTileX", cityX);
        actor.set("worldTileY", cityY);
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actor},
                                {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                {"itemList", items},
                                {"itemBuffInfo", engine::Value::list()}}));
        step(0.25);
        for (std::string_view event : {game::AppEvent::MODULE_OPEN_EVENT, game::AppEvent::MODULE_CLOSE_EVENT})
            game->getMsgCenter().addEventListener(
                std::string(game::AppEvent::MODULE_EVENT), std::string(event),
                engine::Callback::lambda([this, event](const engine::Value& record) {
                    engine::Value shown = record.clone();
                    shown.erase("beforeCall");
                    notes.push_back(std::string(event == game::AppEvent::MODULE_OPEN_EVENT ? "open "
                                                                                            : "close ") +
                                    shown.toJson());
                }));
    }
    void openMap(const engine::Value& extra = engine::Value()) {
        engine::Value record = engine::Value::map({{"moduleName", "MapModule"}});
        if (!extra.isNull()) record.set("extraMsg", extra);
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT, record);
        // The map comes on after the module-jump transition.
        ASSERT_TRUE(pumpUntil([this] { return mapModule() && mapModule()->getMapView() && mapModule()->isModuleVisible() && mapModule()->isVisible(); }, 120));
        step(0.25);
    }
    void closeMap() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "MapModule"}}));
        step(0.5);
    }
    game::MapModule* mapModule() {
        return dynamic_cast<game::MapModule*>(state()->getModule("MapModule"));
    }
    game::MapPanel& panel() { return *mapModule()->getMapView()->getMapPanel(); }
    game::WorldMap& layer() { return *mapModule()->getMapView()->getWorldMap(); }
    // A list as the server's 80000 reply, laid out with every node made.
    void tiles(const engine::Value& list) {
        gameServer.push(8, 80000, engine::Value::map({{"rs", 0}, {"worldTileInfos", list}}));
        step(0.25);
        for (int i = 0; i < static_cast<int>(list.size()) + 20; ++i) step(0.002);
    }
    // The records of the requests of one command sent from now on.
    std::vector<std::string> sentSince(uint32_t cmdId, std::size_t& seen) {
        std::vector<std::string> all = sent(cmdId);
        std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(seen, all.size())), all.end());
        seen = all.size();
        return fresh;
    }
    std::vector<std::string> notesOf(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.rfind(tag + " ", 0) == 0) out.push_back(n.substr(tag.size() + 1));
        return out;
    }
    bool boxShows(const std::string& text) const { return onLayer("uiTopLayer", text); }
    bool boxOpen() const {
        engine::Node* layer = state()->getLayer("uiTopLayer");
        return layer && find(layer, "okBtn") != nullptr;
    }

    std::vector<std::string> notes;
};

}  // namespace entrytest
