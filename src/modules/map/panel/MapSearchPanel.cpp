/*
 * Requests the tiles near a remembered centre and renders the reply as rows of two kinds, cities
 * and resource points. Showing the panel reads the centre from the map panel and sends the
 * request; the reply comes back through updateTileInfos, which has renderRow called with a row
 * widget and its record. Rows can be filled more than once, so the two row kinds each set the
 * visibility of the parts they share, and portraits are kept per row in _heads. The record stored
 * on a row's watch button is what a later tap reads to centre the map.
 */
#include "modules/map/panel/MapSearchPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/WorldTileType.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "modules/map/event/MapEvent.h"
#include "modules/map/panel/MapTileActions.h"

namespace game {

namespace {

using engine::Value;

// The number is read as an integer, so 7 gives "Lv.7".
std::string level(const Value& n) { return "Lv." + std::to_string(n.asInt()); }

}  // namespace

MapSearchPanel::MapSearchPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), view.getLayer(std::string(ModuleLayer::UI_3_LAYER)), false,
                 "MapSearchPanel") {}

void MapSearchPanel::finalize() {
    // The portraits are finalized before the map drops its references, and both they and the icons
    // go before the base panel is torn down. The keys are plain row pointers, so entries must not
    // outlive the rows.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    _icons.finalize();
    BasicPanel::finalize();
}

void MapSearchPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("mainPanel/listView");
    if (_listView) initListView(_listView);
}

void MapSearchPanel::registerEvents() {
    // A layout without the button is tolerated; the list then simply has no way to ask again.
    if (auto* change = child("mainPanel/changeBtn"))
        addTouchEventListener(change, take<&MapSearchPanel::onChangeTouch>());
}

void MapSearchPanel::onShowHandler(const Value&) {
    // Read once per show, so later "change" taps search around the same tile. If the map panel is
    // not found, the centre from the previous show, or the default tile, is used.
    if (MapTileActions* map = MapTileActions::of(*this)) _centre = map->getCurTilePos();
    // The list is first put slightly off its top, at 0.1 percent, and 100 ms later scrollListToTop
    // brings it up in a 0.1 second scroll. The jump alone would leave it just short of the top.
    if (_listView) _listView->jumpToPercentVertical(FIRST_JUMP_PERCENT);
    if (Services* services = getView().services())
        services->timerManager().addOnce(SCROLL_DELAY_MS, take<&MapSearchPanel::scrollListToTop>(), this);
    // Sent without waiting for the delayed scroll; the two do not depend on each other.
    requestSearch();
}

void MapSearchPanel::scrollListToTop() {
    // The timer can fire after the panel has been closed again, and the guard makes that late call
    // do nothing.
    GC_PANEL_GUARD();
    if (_listView) _listView->scrollToTop(SCROLL_SECONDS, true);
}

void MapSearchPanel::requestSearch() {
    GC_PANEL_GUARD();
    dispatchEvent(MapEvent::WORLD_NEAR_SEARCH_REQ, Value::map({{"x", _centre.x}, {"y", _centre.y}}));
}

void MapSearchPanel::onChangeTouch() {
    GC_PANEL_GUARD();
    requestSearch();
}

void MapSearchPanel::updateTileInfos(const Value& worldTileInfos) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // Both are needed: the Game supplies the UI services for rendering, and the list is null when
    // the layout lacks it.
    if (!game || !_listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), _listView, worldTileInfos, Value(),
                                              take<&MapSearchPanel::renderRow>(), false, true);
}

// Takes the row widget from argument 1 and the tile record from argument 2; argument 0 is not
// used. Position and watch button are common to both kinds of row, the rest is left to renderCity
// or renderResource.
void MapSearchPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value& record = args.at(2);
    // Whatever is not a building is drawn as a resource point, so a further tile type in the reply
    // would need its own branch here.
    if (record["tileType"].asInt() == WorldTileType::Building) {
        renderCity(row, record);
    } else {
        renderResource(row, record);
    }
    setText(row, "posTxt",
            framework::formatPrintf(getTextWord(POSITION_TEXT), {record["x"], record["y"]}).value_or(""));
    if (auto* watch = child(row, "watchBtn")) {
        // Replaced on each render, so a row reused for another tile sends the map to the new one.
        watch->setProperty("record", record);
        // The "wired" mark lives on the button itself and lets the listener be added once. Without
        // it, each render of a reused row would add another, and one tap would run onWatchTouch
        // several times.
        if (!watch->getProperty("wired").asBool()) {
            addTouchEventListener(watch, take<&MapSearchPanel::onWatchTouch>());
            watch->setProperty("wired", true);
        }
    }
}

void MapSearchPanel::renderCity(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    const Value& city = record["buildingInfo"];
    setText(row, "name", city["name"].asText());
    setText(row, "level", level(city["level"]));
    // The row may have shown a resource point before, so that icon is hidden and the portrait and
    // bar are turned on again.
    if (engine::Node* icon = child(row, "iconResource")) icon->setVisible(false);
    if (engine::Node* head = child(row, "icon")) {
        head->setVisible(true);
        const Value look = Value::map({{"icon", city["icon"]}, {"pendant", city["pendant"]}});
        // A row gets one portrait, created on its first city and updated afterwards. Creating a
        // new one each time would stack portraits under the same node.
        auto it = _heads.find(row);
        if (it == _heads.end()) {
            Game* game = gameOf(getView().getState());
            if (game) _heads[row] = engine::make<component::UIHeadImg>(game->uiServices(), head, look, this);
        } else {
            it->second->updateData(look);
        }
    }
    if (engine::Node* bar = child(row, "bar")) bar->setVisible(true);
    // The bar takes a percentage: degree 30 of degreemax 120 gives 25. A maximum of zero or less
    // gives 0 and avoids the division.
    const double most = city["degreemax"].asReal();
    if (auto* progress = child<engine::LoadingBar>(row, "bar/ProgressBar"))
        progress->setPercent(most > 0 ? city["degree"].asReal() / most * 100 : 0);
}

void MapSearchPanel::renderResource(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    const ConfigRow point = services->configData().getConfigById("ResourcePointConfig", record["resPointId"]);
    setText(row, "name", point.getText("name"));
    setText(row, "level", level(record["resLv"]));
    // The reverse of renderCity: portrait and bar are hidden, in case this row last showed a city.
    if (engine::Node* head = child(row, "icon")) head->setVisible(false);
    if (engine::Node* bar = child(row, "bar")) bar->setVisible(false);
    engine::Node* holder = child(row, "iconResource");
    if (!holder) return;
    holder->setVisible(true);
    // The icon shown is that of a building, looked up from the point's resource type. A type with
    // no matching building falls back to typeid 0.
    const std::optional<int> building = PlayerPowerDefine::getBuildTypeByResType(static_cast<int>(point.getInt("restype")));
    component::UIIconOptions options;
    options.showCount = false;
    component::UIIcon* icon = _icons.show(
        game->uiServices(), row, holder,
        Value::map({{"power", GamePowerConfig::Building}, {"typeid", building.value_or(0)}, {"num", 0}}), options);
    // An icon stands on its centre, and the holder is the box it fills.
    const engine::Size box = holder->getContentSize();
    // A holder of 80 by 60 puts the icon at (40, 30).
    if (icon) icon->setPosition(box.width / 2, box.height / 2);
}

void MapSearchPanel::onWatchTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    MapTileActions* map = MapTileActions::of(*this);
    // If the map panel cannot be found the list stays open, since closing it would suggest that
    // the map had moved.
    if (!sender || !map) return;
    // Taken as a local value before the move and the hide, so neither depends on the button any
    // longer.
    const Value record = sender->getProperty("record");
    map->gotoTileXY(record["x"].asInt(), record["y"].asInt());
    hide();
}

}  // namespace game
