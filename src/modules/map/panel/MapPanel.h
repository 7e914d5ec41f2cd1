#pragma once
// The world map screen's main panel: it owns the map layer and decides what
// a tap on a tile leads to. A city asks for its owner's card, shown on the
// second UI layer with that city's tile; a resource
// point opens the goal panel; empty ground asks whether to move the city
// there; a bandit camp opens the camp panel. The card's and the goal panel's
// buttons come back here: attacking a city checks protection, then crusade
// energy (the purchase is offered instead), then the no-fight state (a
// question), and opens the troop screen on the tile; a resource point checks
// crusade energy only. A garrison opens the garrison screen; a spy asks the
// price (the module asks the player and buys the report).
//
// Operations do nothing while the panel is hidden (the camp panel hides it),
// the requested tile, which the view reads off the layer for the
// world-changed push at any time. The layer's tutorial targets, the node of the player's
// city and of the camp the tutorial points at, are published as the widgets
// "selfBuilding" and "banditDungeon".
#include <optional>
#include <string>

#include "component/UIWatchPlayerInfo.h"
#include "component/WatchPlayerInfoHost.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/const/GlobalConfig.h"
#include "game/const/WorldTileType.h"
#include "modules/map/panel/MapTileActions.h"
#include "modules/map/view/WorldMap.h"

namespace game {

class MapInfoBar;

class MapPanel : public framework::BasicPanel,
                 public WorldMapOwner,
                 public MapTileActions,
                 public component::WatchPlayerInfoHost {
public:
    static constexpr const char* NAME = "MapPanel";
    static constexpr const char* GOAL_PANEL = "MapGoalInfoPanel";
    static constexpr const char* BANDIT_PANEL = "BanditPanel";
    static constexpr const char* INFO_PANEL = "MapInfoPanel";
    static constexpr int MOVE_ITEM_TYPE = 3311;
    static constexpr int MOVE_TEXT = 309;
    static constexpr int MOVE_WITH_ITEM_TEXT = 310;
    static constexpr int PROTECTED_TEXT = 4018;
    static constexpr int NO_FIGHT_TEXT = 4019;
    static constexpr int OK_TEXT = 100;
    static constexpr int CANCEL_TEXT = 101;
    // The goal panel's modes.
    static constexpr int RESOURCE_TYPE = 1;
    static constexpr int COLLECT_TYPE = 2;

    MapPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MapPanel") {}

    void initPanel() override;
    void finalize() override;

    // ---- the map layer
    void initMap();
    void gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) override;
    void refreshMap();
    MapDef::Tile getCurTilePos() override;
    void onGetWorldTileInfosResp(const engine::Value& worldTileInfos);
    void updateTaskInfos(const engine::Value& taskTeams);
    // The task teams and the attacks on the player, from the soldiers' store.
    void updateMarches();

    // ---- tile actions
    void onWatchPlayerInfoTouch(const engine::Value& tile) override;
    void onWatchResourceTouch(const engine::Value& tile) override;
    void onEmptyTileTouch(const engine::Value& tile) override;
    // A card answer, shown for the last tapped city.
    void onWatchPlayerInfo(const engine::Value& reply);
    void onPlayerCollectTouch(const engine::Value& tile) override;
    void onAttackPlayerTouch(const engine::Value& tile) override;
    void onGoStationTouch(const engine::Value& tile) override;
    void onAttckResourceTouch(const engine::Value& tile) override;
    void onSpyPriceTouch(const engine::Value& tile) override;
    void onShowOtherModule(const engine::Value& record) override;
    // The player card, once a card has been shown.
    component::UIWatchPlayerInfo* getWatchPlayInfoPanel() {
        GC_PANEL_GUARD(nullptr);
        return _watchPlayInfoPanel.get();
    }
    void onBanditDungeonBattleTouch(const engine::Value& camp) override;

    // The goal panel's icon scale of a tile record.
    static double getIconScale(const engine::Value& tile) {
        if (tile["tileType"].asInt() != WorldTileType::Resource) return 1;
        const int64_t level = tile["resLv"].asInt();
        for (const auto& range : GlobalConfig::worldMapResScaleConf)
            if (level >= range.fromLevel && level <= range.toLevel) return range.scale;
        return 1;
    }

    // ---- what the map layer and its nodes ask of the panel
    framework::BasicProxy* getProxy(const std::string& key) const override {
        return BasicPanel::getProxy(key);
    }
    using BasicPanel::proxy;
    void showSysMessage(const std::string& text) override { BasicPanel::showSysMessage(text); }
    void setSelfBuilding(component::UIWorldBuilding* node) override;
    void setBanditDungeon(component::UIWorldBuilding* node) override;
    bool isModuleVisible() const override { return BasicPanel::isModuleVisible(); }
    void onWorldTileInfosReq(const engine::Value& tile) override;
    void setWayDir(const engine::Vec2& centre) override;
    engine::Text* getPosTxt() override;

private:
    // The information bar once the view has it.
    MapInfoBar* infoBar();
    // False, with the purchase offered, when the player has no crusade energy.
    bool hasCrusadeEnergy();
    void openModule(const engine::Value& record);
    void onMoveSure(const engine::Value& tile);
    void onFightSure(const engine::Value& record);

    engine::RefPtr<WorldMap> _worldMap;
    engine::Value _curWatchWorldTileInfo;
    engine::RefPtr<component::UIWatchPlayerInfo> _watchPlayInfoPanel;
};

}  // namespace game
