/*
 * Shows one map tile in a dialog and passes the player's choice on to the map or to the bookmark
 * list. A show runs through onShowHandler, which clears the ticks, puts the tile on the buttons as
 * a property and then draws one of the two modes. A touch reads the tile back from the button that
 * was pressed, so the handlers depend on that copy having been made first. The collect and back
 * buttons switch modes by calling onShowHandler again with the same tile. Attack, spy and save act
 * on the tile and then hide the panel.
 */
#include "modules/map/panel/MapGoalInfoPanel.h"

#include "component/UiServices.h"
#include "engine/draw/Sprite.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/WorldTileType.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/FriendAccess.h"
#include "modules/map/panel/MapTileActions.h"

namespace game {

namespace {

using engine::Value;

// The buttons whose touch handlers call tileOf. A new button that needs the tile must be added
// here, or its handler finds no tileInfo on it.
constexpr const char* BUTTONS[] = {"attackBtn", "spyBtn", "collectBtn", "saveBtn", "backBtn"};

// Fills the number into the pattern, so "images/map/res%d.png" with 3 gives "images/map/res3.png".
// A pattern that cannot be formatted gives an empty path.
std::string picture(const char* pattern, int64_t number) {
    return framework::formatPrintf(pattern, {Value(number)}).value_or("");
}

// The tile a button of the panel was given at the last show.
Value tileOf(const Value& touch) {
    // A sender that is not a node gives a null Value instead of a tile.
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    return sender ? sender->getProperty("tileInfo") : Value();
}

// Tags count from 1, as the widget names do: tag 2 is the box "tagPanel2".
std::string tagBox(int tag) { return "mainPanel/collectPanel/selectPanel/tagPanel" + std::to_string(tag); }

}  // namespace

MapGoalInfoPanel::MapGoalInfoPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(CONTENT_HEIGHT), view.getLayer(std::string(ModuleLayer::UI_TOP_LAYER)), false,
                 "MapGoalInfoPanel") {}

void MapGoalInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
}

// Wires the buttons and tag boxes to their handlers; a widget absent from the layout is passed
// over.
void MapGoalInfoPanel::registerEvents() {
    const auto wire = [this](const std::string& path, const engine::Callback& callback) {
        if (auto* widget = child(path)) addTouchEventListener(widget, callback);
    };
    wire("mainPanel/attackBtn", take<&MapGoalInfoPanel::onAttackTouch>());
    wire("mainPanel/spyBtn", take<&MapGoalInfoPanel::onSpyTouch>());
    wire("mainPanel/collectBtn", take<&MapGoalInfoPanel::onCollectTouch>());
    wire("mainPanel/backBtn", take<&MapGoalInfoPanel::onBackTouch>());
    wire("mainPanel/saveBtn", take<&MapGoalInfoPanel::onSaveTouch>());
    for (int tag = 1; tag <= TAGS; ++tag) {
        if (auto* box = child(tagBox(tag))) {
            // The three boxes share one handler, which tells them apart by this number.
            box->setProperty("tag", tag);
            addTouchEventListener(box, take<&MapGoalInfoPanel::onTagTouch>());
        }
    }
}

// Entry point of a show and of both mode switches, so whatever must start afresh in a mode belongs
// here.
void MapGoalInfoPanel::onShowHandler(const Value& data) {
    const bool collect = data["type"].asInt() == COLLECT_TYPE;
    // Set before drawing, because showIcon reads it. The bookmark mode ignores a scale in the data
    // and takes the world map's building scale; the resource mode takes the given one, or 1 when
    // there is none.
    _iconScale = collect ? GlobalConfig::worldMapBuildScale : data["iconScale"].asReal(1);
    for (int tag = 1; tag <= TAGS; ++tag) setTag(tag, false);
    const Value& tileInfo = data["tileInfo"];
    putTileOnButtons(tileInfo);
    if (collect) {
        renderCollectInfo(tileInfo);
    } else {
        renderTileResourceInfo(tileInfo);
    }
}

// Gives each button in BUTTONS the tile, including those the current mode hides, so a mode switch
// finds it on whichever button was pressed.
void MapGoalInfoPanel::putTileOnButtons(const Value& tileInfo) {
    GC_PANEL_GUARD();
    for (const char* name : BUTTONS) {
        if (engine::Node* button = getChildByName(std::string("mainPanel/") + name))
            button->setProperty("tileInfo", tileInfo);
    }
}

// Draws the resource mode. Both modes set the visibility of the parts they differ in, since the
// panel may come straight from the other mode.
void MapGoalInfoPanel::renderTileResourceInfo(const Value& tileInfo) {
    GC_PANEL_GUARD();
    for (const char* shown : {"attackBtn", "spyBtn", "collectBtn"}) {
        if (engine::Node* node = getChildByName(std::string("mainPanel/") + shown)) node->setVisible(true);
    }
    for (const char* hidden : {"collectPanel", "saveBtn", "backBtn"}) {
        if (engine::Node* node = getChildByName(std::string("mainPanel/") + hidden)) node->setVisible(false);
    }
    Services* services = getView().services();
    if (!services) return;
    // The tile carries only the id of its resource point; the name and the icon number come from
    // the configuration row.
    const ConfigRow point = services->configData().getConfigById("ResourcePointConfig", tileInfo["resPointId"]);
    setText("mainPanel/nameTxt", point.getText("name"));
    setText("mainPanel/posTxt",
            framework::formatPrintf(getTextWord(POSITION_TEXT), {tileInfo["x"], tileInfo["y"]}).value_or(""));
    showIcon(picture("images/map/res%d.png", point.getInt("icon")));
}

// Draws the bookmark mode for either kind of tile. A city brings its name and picture number in
// its own buildingInfo, while a resource point needs its configuration row.
void MapGoalInfoPanel::renderCollectInfo(const Value& tileInfo) {
    GC_PANEL_GUARD();
    for (const char* shown : {"collectPanel", "saveBtn"}) {
        if (engine::Node* node = getChildByName(std::string("mainPanel/") + shown)) node->setVisible(true);
    }
    for (const char* hidden : {"attackBtn", "spyBtn", "collectBtn"}) {
        if (engine::Node* node = getChildByName(std::string("mainPanel/") + hidden)) node->setVisible(false);
    }
    const bool city = tileInfo["tileType"].asInt() == WorldTileType::Building;
    // The way back leads to the resource mode, which draws from a resource point's row, so a city
    // gets no back button.
    if (engine::Node* back = getChildByName("mainPanel/backBtn")) back->setVisible(!city);
    if (city) {
        const Value& building = tileInfo["buildingInfo"];
        setText("mainPanel/nameTxt", building["name"].asText());
        showIcon(picture("images/map/building%d.png", building["buildIcon"].asInt()));
    } else if (Services* services = getView().services()) {
        const ConfigRow point = services->configData().getConfigById("ResourcePointConfig", tileInfo["resPointId"]);
        setText("mainPanel/nameTxt", point.getText("name"));
        showIcon(picture("images/map/res%d.png", point.getInt("icon")));
    }
    setText("mainPanel/posTxt",
            framework::formatPrintf(getTextWord(POSITION_TEXT), {tileInfo["x"], tileInfo["y"]}).value_or(""));
}

// Replaces the tile's picture, scaled by the _iconScale of the current show.
void MapGoalInfoPanel::showIcon(const std::string& path) {
    GC_PANEL_GUARD();
    engine::Node* holder = getChildByName("mainPanel/iconContainer");
    Game* game = gameOf(getView().getState());
    if (!holder || !game) return;
    // Without this each show or mode switch would lay another sprite over the last one.
    holder->removeAllChildren();
    auto sprite = game->uiServices().textures.createSprite(path);
    sprite->setScale(_iconScale);
    // Half the holder's size on both axes: a holder of 80 by 60 puts the sprite at (40, 30).
    sprite->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
    holder->addChild(sprite);
}

// Sets one tag's state together with its look: the mask shows while it is unticked, the two marks
// while it is ticked. The tag must lie in 1 to TAGS, which the callers ensure, since it is not
// checked here.
void MapGoalInfoPanel::setTag(int tag, bool ticked) {
    GC_PANEL_GUARD();
    engine::Node* bg = getChildByName(tagBox(tag) + "/tickBgImg");
    if (!bg) {
        framework::logger::info("MapGoalInfoPanel: tag box %d has no tickBgImg", tag);
        return;
    }
    // The array counts from 0, so tag 3 is kept in _ticked[2].
    _ticked[tag - 1] = ticked;
    engine::Node* mask = bg->getChildByName("mask");
    if (!mask) return;
    mask->setVisible(!ticked);
    for (const char* mark : {"tickImg", "selectedImg"}) {
        if (engine::Node* node = bg->getChildByName(mark)) node->setVisible(ticked);
    }
}

// The range test comes first and stops the expression, so a tag such as 0 or 4 gives false without
// touching the array.
bool MapGoalInfoPanel::isTagTicked(int tag) {
    GC_PANEL_GUARD(false);
    return tag >= 1 && tag <= TAGS && _ticked[tag - 1];
}

void MapGoalInfoPanel::onTagTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int tag = static_cast<int>(sender->getProperty("tag").asInt());
    // The range is checked before the array is read; a sender carrying no tag number from 1 to 3
    // changes nothing.
    if (tag >= 1 && tag <= TAGS) setTag(tag, !_ticked[tag - 1]);
}

// Hands the tile to the map's attack action. The panel hides even when no map actions are found,
// and the tile is fetched before that.
void MapGoalInfoPanel::onAttackTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const Value tileInfo = tileOf(touch);
    if (MapTileActions* map = MapTileActions::of(*this)) map->onAttckResourceTouch(tileInfo);
    hide();
}

void MapGoalInfoPanel::onSpyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    const Value tileInfo = tileOf(touch);
    if (MapTileActions* map = MapTileActions::of(*this)) map->onSpyPriceTouch(tileInfo);
    hide();
}

// Switches to the bookmark mode in place, without hiding the panel. No scale is passed because
// that mode sets its own.
void MapGoalInfoPanel::onCollectTouch(const Value& touch) {
    GC_PANEL_GUARD();
    onShowHandler(Value::map({{"type", COLLECT_TYPE}, {"tileInfo", tileOf(touch)}}));
}

void MapGoalInfoPanel::onBackTouch(const Value& touch) {
    GC_PANEL_GUARD();
    // The scale has to be passed here, as the resource mode would otherwise fall back to 1 and the
    // icon would change size on the way back.
    onShowHandler(Value::map(
        {{"type", RESOURCE_TYPE}, {"tileInfo", tileOf(touch)}, {"iconScale", GlobalConfig::worldMapBuildScale}}));
}

// Builds the record from the tile and the current ticks and changes nothing itself. A city is
// described by its buildingInfo and playerInfo, a resource point by the tile and its configuration
// row.
Value MapGoalInfoPanel::buildCollectionInfo(const Value& tileInfo) {
    GC_PANEL_GUARD(Value());
    Value tags = Value::list();
    for (int tag = 1; tag <= TAGS; ++tag) {
        // The list holds the numbers of the ticked tags in rising order: ticks on the first and
        // third box give [1, 3], and no ticks give an empty list.
        if (_ticked[tag - 1]) tags.push(int64_t{tag});
    }
    if (tileInfo["tileType"].asInt() == WorldTileType::Building) {
        const Value& building = tileInfo["buildingInfo"];
        const Value& player = tileInfo["playerInfo"];
        return Value::map({{"tags", tags},
                           {"name", building["name"]},
                           {"tileX", building["x"]},
                           {"tileY", building["y"]},
                           {"level", building["level"]},
                           {"isPerson", 0},
                           {"iconId", player["iconId"]},
                           {"pendantId", player["pendantId"]},
                           {"power", player["capacity"]},
                           {"legionName", player["legion"]}});
    }
    Services* services = getView().services();
    const ConfigRow point =
        services ? services->configData().getConfigById("ResourcePointConfig", tileInfo["resPointId"]) : ConfigRow();
    // The building type is looked up from the row's restype and may not exist.
    const std::optional<int> building =
        PlayerPowerDefine::getBuildTypeByResType(static_cast<int>(point.getInt("restype")));
    Value record = Value::map({{"tags", tags},
                               {"name", point.getText("name")},
                               {"tileX", tileInfo["x"]},
                               {"tileY", tileInfo["y"]},
                               {"level", tileInfo["resLv"]},
                               {"isPerson", 1},
                               {"iconId", 1}});
    // Without a matching building type the key is left out of the record altogether.
    if (building) record.set("buildingType", int64_t{*building});
    return record;
}

void MapGoalInfoPanel::onSaveTouch(const Value& touch) {
    GC_PANEL_GUARD();
    // Built before hide, while the ticks are still those the player sees.
    const Value record = buildCollectionInfo(tileOf(touch));
    if (auto* friends = proxy<FriendAccess>()) friends->updateWorldCollectionInfo(record, true);
    hide();
}

}  // namespace game
