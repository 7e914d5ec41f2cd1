/*
 * Turns tile taps into message boxes, panel shows and events, and forwards map commands to the
 * layer made in initPanel. Nothing here talks to the server directly except the player card
 * request; moves, spy prices and tile lists leave as MapEvent dispatches, and other screens are
 * opened by an event carrying a module name and its extraMsg. The card works in two steps that
 * share _curWatchWorldTileInfo: the tap stores the tile, the reply joins it to the card. Commands
 * to the layer are dropped while no layer exists, so initPanel has to run first.
 */
#include "modules/map/panel/MapPanel.h"

#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/access/ChatAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/map/event/MapEvent.h"
#include "modules/map/view/MapInfoBar.h"
#include "modules/map/view/MapView.h"

namespace game {

namespace {

using engine::Value;

// Falls back to the raw pattern when formatting yields no value, so a question still shows some
// text instead of an empty box.
std::string format(const std::string& pattern, std::initializer_list<Value> args) {
    return framework::formatPrintf(pattern, args).value_or(pattern);
}

// The troop screen's open record against the tile, named `name`.
Value teamOpenRecord(const Value& tile, const std::string& name) {
    // The name and tile are joined into one label: "Fort" at x 12, y 30 gives "Fort(12,30)". The
    // coordinates also travel separately as tileX and tileY.
    const std::string target = format("%s(%d,%d)", {Value(name), tile["x"], tile["y"]});
    return Value::map({{"moduleName", std::string(ModuleName::TeamModule)},
                       {"extraMsg", Value::map({{"type", "world"},
                                                {"tileX", tile["x"]},
                                                {"tileY", tile["y"]},
                                                {"otherCityStr", target}})}});
}

}  // namespace

void MapPanel::initPanel() {
    BasicPanel::initPanel();
    // The map layer takes the touches, not the panel.
    setTouchEnabled(false);
    // Without a Game there are no UI services to build the layer from, so _worldMap stays null and
    // the methods below that use it test for that.
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _worldMap = WorldMap::create(game->uiServices(), *this);
    addChild(_worldMap);
    // The view keeps a plain pointer, not a reference of its own, so finalize has to clear it
    // again.
    static_cast<MapView&>(getView()).setWorldMap(_worldMap.get());
}

// Has no visibility guard, so teardown also runs on a hidden panel. The view's pointer is cleared
// before the layer is finalized; after that MapView::getReqTilePos falls back to the last centred
// tile instead of reading a layer that is being torn down.
void MapPanel::finalize() {
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    static_cast<MapView&>(getView()).setWorldMap(nullptr);
    if (_worldMap) _worldMap->finalize();
    BasicPanel::finalize();
}

// ---- the map layer

void MapPanel::initMap() {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->initMap();
}

void MapPanel::gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->gotoTileXY(x, y);
}

void MapPanel::refreshMap() {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->refreshMap();
}

// A hidden panel or a missing layer both give a default Tile, so callers cannot tell those cases
// apart from the result.
MapDef::Tile MapPanel::getCurTilePos() {
    GC_PANEL_GUARD(MapDef::Tile{});
    return _worldMap ? _worldMap->getCurTilePos() : MapDef::Tile{};
}

void MapPanel::onGetWorldTileInfosResp(const Value& worldTileInfos) {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->loadAdornment(worldTileInfos);
}

void MapPanel::updateTaskInfos(const Value& taskTeams) {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->updateTaskInfos(taskTeams);
}

void MapPanel::updateMarches() {
    GC_PANEL_GUARD();
    if (_worldMap) _worldMap->updateMarches();
}

// ---- tile actions

void MapPanel::onWatchPlayerInfoTouch(const Value& tile) {
    GC_PANEL_GUARD();
    // Stored before the request goes out, because onWatchPlayerInfo takes the tile from here
    // rather than from the reply.
    _curWatchWorldTileInfo = tile;
    if (auto* chat = proxy<ChatAccess>())
        chat->watchPlayerInfoReq(Value::map({{"playerId", tile["buildingInfo"]["playerId"]}}));
}

void MapPanel::onWatchPlayerInfo(const Value& reply) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The tile is added to a clone, which keeps the extra "tileInfo" entry out of the caller's
    // reply.
    Value card = reply.clone();
    card.set("tileInfo", _curWatchWorldTileInfo);
    // The card is held in _watchPlayInfoPanel and passed in again for later replies; finalize
    // releases it.
    component::UIWatchPlayerInfo::ensure(_watchPlayInfoPanel, game->uiServices(),
                                         getLayer(std::string(ModuleLayer::UI_2_LAYER)), *this, false, std::nullopt)
        .showAllInfo(card);
}

void MapPanel::onWatchResourceTouch(const Value& tile) {
    GC_PANEL_GUARD();
    if (BasicPanel* goal = getPanel(GOAL_PANEL))
        goal->show(Value::map(
            {{"type", RESOURCE_TYPE}, {"tileInfo", tile}, {"iconScale", getIconScale(tile)}}));
}

// Asks before moving the city, with a question that depends on whether the player owns a move
// item. Confirming leads to onMoveSure, which sends the request.
void MapPanel::onEmptyTileTouch(const Value& tile) {
    GC_PANEL_GUARD();
    const auto* items = proxy<ItemProxy>();
    // A missing item proxy counts as owning none, which selects the plain question.
    const int64_t owned = items ? items->getItemNumByType(MOVE_ITEM_TYPE) : 0;
    std::string question;
    if (owned > 0) {
        std::string itemName;
        // MOVE_ITEM_TYPE serves here as the row id in ItemConfig, while the count above uses it as
        // an item type. Without services the name stays empty and the question is still asked.
        if (Services* services = getView().services())
            itemName = services->configData()
                           .getConfigById("ItemConfig", Value(int64_t{MOVE_ITEM_TYPE}))
                           .getText("name");
        // The item text takes the name first and then x and y, while the plain text takes the
        // coordinates alone. The argument order must match the placeholders of each text.
        question = format(getTextWord(MOVE_WITH_ITEM_TEXT), {Value(itemName), tile["x"], tile["y"]});
    } else {
        question = format(getTextWord(MOVE_TEXT), {tile["x"], tile["y"]});
    }
    // Only the coordinates are kept, captured by value, because the answer arrives after this call
    // has returned and the tile reference may be gone.
    const Value target = Value::map({{"x", tile["x"]}, {"y", tile["y"]}});
    showMessageBox(question,
                   engine::Callback::bind(this, [this, target] { onMoveSure(target); },
                                          "MapPanel.moveCity"));
}

void MapPanel::onMoveSure(const Value& tile) {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::WORLD_TILE_MOVE_REQ, tile);
}

void MapPanel::onPlayerCollectTouch(const Value& tile) {
    GC_PANEL_GUARD();
    if (BasicPanel* goal = getPanel(GOAL_PANEL))
        goal->show(Value::map({{"type", COLLECT_TYPE}, {"tileInfo", tile}}));
}

// The checks run from refusal to question: a protected city ends with a message, missing energy
// ends with the purchase offer, and the no-fight state merely asks for confirmation. With protect
// 0, energy 5 and a no-fight value of 1, the player sees the question, and the troop screen opens
// after OK.
void MapPanel::onAttackPlayerTouch(const Value& tile) {
    GC_PANEL_GUARD();
    const Value& building = tile["buildingInfo"];
    if (building["protect"].asInt() > 0) {
        showSysMessage(getTextWord(PROTECTED_TEXT));
        return;
    }
    if (!hasCrusadeEnergy()) return;
    // Built ahead of the no-fight test because both paths open the same record, one at once and
    // the other from the callback's copy.
    const Value record = teamOpenRecord(tile, building["name"].asText());
    auto* role = proxy<RoleProxy>();
    // Without a role proxy the no-fight question is skipped and the troop screen opens directly.
    if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_notFightState) > 0) {
        showMessageBox(getTextWord(NO_FIGHT_TEXT),
                       engine::Callback::bind(this, [this, record] { onFightSure(record); },
                                              "MapPanel.fightInNoFight"),
                       {}, getTextWord(OK_TEXT), getTextWord(CANCEL_TEXT));
        return;
    }
    openModule(record);
}

void MapPanel::onFightSure(const Value& record) {
    GC_PANEL_GUARD();
    openModule(record);
}

void MapPanel::onGoStationTouch(const Value& tile) {
    GC_PANEL_GUARD();
    openModule(Value::map({{"moduleName", std::string(ModuleName::StationModule)},
                           {"extraMsg", Value::map({{"tileX", tile["x"]}, {"tileY", tile["y"]}})}}));
}

void MapPanel::onAttckResourceTouch(const Value& tile) {
    GC_PANEL_GUARD();
    // Stops here when energy is lacking, as hasCrusadeEnergy has then already put up the purchase
    // offer.
    if (!hasCrusadeEnergy()) return;
    // A resource point's label comes from its config row, not from the tile record as a city's
    // does; it stays empty without services, leaving just the coordinates in the target text.
    std::string name;
    if (Services* services = getView().services())
        name = services->configData()
                   .getConfigById("ResourcePointConfig", tile["resPointId"])
                   .getText("name");
    openModule(teamOpenRecord(tile, name));
}

void MapPanel::onSpyPriceTouch(const Value& tile) {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::WORLD_TILE_SPY_PRICE_REQ,
                  Value::map({{"x", tile["x"]}, {"y", tile["y"]}, {"type", 1}}));
}

void MapPanel::onBanditDungeonBattleTouch(const Value& camp) {
    GC_PANEL_GUARD();
    if (BasicPanel* bandit = getPanel(BANDIT_PANEL)) bandit->show(camp);
}

// More than a query: a false result has already offered the purchase, so callers return without a
// message of their own. A value of 1 passes and 0 prompts.
bool MapPanel::hasCrusadeEnergy() {
    GC_PANEL_GUARD(false);
    auto* role = proxy<RoleProxy>();
    // A missing role proxy counts as having energy, so the action goes ahead rather than stopping
    // with no prompt.
    if (!role || role->getRoleAttrValue(PlayerPowerDefine::POWER_crusadeEnergy) > 0) return true;
    role->getBuyCrusadeEnergyBox(infoBar());
    return false;
}

void MapPanel::onShowOtherModule(const Value& record) {
    GC_PANEL_GUARD();
    openModule(record);
}

// Shared last step of the attack, garrison and pass-through actions. It just dispatches the
// record, whose "moduleName" tells the listener what to open.
void MapPanel::openModule(const Value& record) {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::SHOW_OTHER_EVENT, record);
}

// ---- what the map layer and its nodes ask of the panel

void MapPanel::setSelfBuilding(component::UIWorldBuilding* node) {
    GC_PANEL_GUARD();
    storeWidget("selfBuilding", node);
}

void MapPanel::setBanditDungeon(component::UIWorldBuilding* node) {
    GC_PANEL_GUARD();
    storeWidget("banditDungeon", node);
}

void MapPanel::onWorldTileInfosReq(const Value& tile) {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::WORLD_TILE_INFOS_REQ, tile);
}

void MapPanel::setWayDir(const engine::Vec2& centre) {
    GC_PANEL_GUARD();
    if (MapInfoBar* bar = infoBar()) bar->setWayDir(centre);
}

engine::Text* MapPanel::getPosTxt() {
    GC_PANEL_GUARD(nullptr);
    MapInfoBar* bar = infoBar();
    return bar ? bar->getPosTxt() : nullptr;
}

MapInfoBar* MapPanel::infoBar() {
    GC_PANEL_GUARD(nullptr);
    framework::BasicView& view = getView();
    // Registration is tested before the lookup, so the bar counts as absent until the view has
    // registered it. Callers must handle null.
    if (!view.isPanelRegister(INFO_PANEL)) return nullptr;
    return dynamic_cast<MapInfoBar*>(view.getPanel(INFO_PANEL));
}

}  // namespace game
