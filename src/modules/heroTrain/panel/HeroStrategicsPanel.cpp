/*
 * Lists the strategics of the hero's type and opens a dialog for the one tapped. initView rebuilds
 * _rows and hands them to renderListView with renderItemPanel as the row callback; that leaves the
 * row index on the button, and showLevelUpPanel uses it to find the record again. onUpdateView
 * saves the fresh hero in the view, then refreshes the level-up dialog and the list.
 */
#include "modules/heroTrain/panel/HeroStrategicsPanel.h"

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/NodeUtils.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/HeroProxy.h"
#include "modules/heroTrain/panel/HeroStrategicsCheckPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsText.h"
#include "modules/heroTrain/panel/HeroStrategicsUpPanel.h"
#include "modules/heroTrain/panel/HeroTrainLook.h"
#include "modules/heroTrain/view/HeroTrainView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* HEAD = "topPanel/heroPanel";
constexpr engine::Color3B LEVEL_COLOUR{0xE0, 0xBE, 0x27};

}  // namespace

void HeroStrategicsPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
}

void HeroStrategicsPanel::onShowHandler(const Value&) { initView(); }

void HeroStrategicsPanel::initView() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!game || !heroes) return;
    if (engine::Node* tabs = getTabsPanel()) {
        framework::NodeUtils::delayAdaptiveTopPanelAndListView(child("topPanel"), _listView,
                                                               GlobalConfig::downHeight, tabs);
    }
    auto& view = static_cast<HeroTrainView&>(getView());
    // The proxy's record is preferred, since the view's copy may be older; the copy serves when
    // the proxy finds none.
    Value hero = heroes->getInfoById(view.readCurData()["heroDbId"]);
    if (hero.isNull()) hero = view.readCurData();
    component::UiServices& ui = game->uiServices();
    HeroTrainLook::drawHead(ui, child(HEAD), hero, PORTRAIT_SCALE, STAR_WIDTH);
    setText(std::string(HEAD) + "/lvLab", " Lv." + std::to_string(hero["heroLv"].asInt()));
    // The indices kept on the buttons point into this list, so it has to stay the same list that
    // renderListView was given. An entry has the keys id and lv.
    _rows = Value::list();
    const ConfigRow type = HeroTrainLook::heroType(ui, hero);
    for (const Value& id : type.getJson("Strategics").items()) {
        _rows.push(Value::map({{"id", id.asInt()},
                               {"lv", HeroStrategicsText::learnedLevel(hero, id.asInt())}}));
    }
    if (_listView)
        component::ComponentUtils::renderListView(ui, _listView, _rows, Value(),
                                                  take<&HeroStrategicsPanel::renderItemPanel>());
}

// args carries the item widget at 1, the row's record at 2 and the row's index at 3.
void HeroStrategicsPanel::renderItemPanel(const Value& args) {
    GC_PANEL_GUARD();
    auto* item = dynamic_cast<Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    Game* game = gameOf(getView().getState());
    if (!item || !game) return;
    ConfigDataManager& tables = game->services().configData();
    const int64_t id = record["id"].asInt();
    const int64_t level = record["lv"].asInt();
    const bool opened = level > 0;
    const ConfigRow row = tables.getConfigById("StrategicsConfig", Value(id));
    // opened is tested too, so level 0 cannot count as the maximum whatever lvmax reads.
    const bool atMax = opened && level >= row.getInt("lvmax");
    auto* name = child<engine::Text>(item, "nameLab");
    if (name) name->setString(row.getText("name"));
    if (auto* lv = child<engine::Text>(item, "lvLab")) {
        lv->setString(std::string(LEVEL_SPACES) +
                      (opened ? "Lv." + std::to_string(level) : row.getText("open")));
        lv->setTextColor(engine::Color4B(opened ? LEVEL_COLOUR : framework::ColorUtils::wordRedColor,
                                         255));
        // The level follows the name: a name at x 100 that measures 60 puts the label at 160, and
        // the leading LEVEL_SPACES make the gap.
        if (name)
            lv->setPositionX(name->getPositionX() +
                             framework::StringUtils::getStringWidth(name->getString(),
                                                                    name->getFontSize()));
    }
    setText(item, "infoLab",
            HeroStrategicsText::info(tables, id, opened ? level : 1,
                                     HeroStrategicsText::command(proxy<RoleAccess>())));
    if (auto* icon = child<engine::ImageView>(item, "iconImg")) {
        game->uiServices().textures.updateImageView(
            icon, opened ? "images/heroWarcraft/" + std::to_string(id) + ".png" : LOCK_IMAGE);
    }
    HeroTrainLook::showMaxMark(game->uiServices(), child(item, "maxImg"), atMax);
    if (auto* button = child<engine::Button>(item, "upBtn")) {
        // showLevelUpPanel is given only the touch, so the row index travels on the button as a
        // property.
        button->setProperty("row", Value(static_cast<int64_t>(args.at(3).asInt())));
        button->setVisible(!atMax);
        button->setTitleText(opened ? UP_TITLE : CLOSED_TITLE);
        addTouchEventListener(button, take<&HeroStrategicsPanel::showLevelUpPanel>());
        button->setBright(opened);
        button->setTouchEnabled(opened);
    }
}

void HeroStrategicsPanel::showLevelUpPanel(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<Widget*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    auto* heroes = proxy<HeroProxy>();
    if (!sender || !game || !heroes) return;
    const Value record = _rows[static_cast<std::size_t>(sender->getProperty("row").asInt())];
    // An index with no record behind it ends here, before its id is looked up.
    if (record.isNull()) return;
    const ConfigRow row =
        game->services().configData().getConfigById("StrategicsConfig", record["id"]);
    const Value hero =
        heroes->getInfoById(static_cast<HeroTrainView&>(getView()).readCurData()["heroDbId"]);
    // The level is read from the proxy's hero and not from the record's lv, so the choice of
    // dialog follows the hero as it is at the tap.
    const int64_t level = HeroStrategicsText::learnedLevel(hero, record["id"].asInt());
    // Both dialogs read these two keys in onShowHandler.
    const Value data = Value::map({{"heroData", hero}, {"bfData", row.toValue()}});
    // With lvmax 5, levels 1 to 4 open the level-up dialog; 5, or 0, goes to the check dialog.
    const bool canRise = level > 0 && level < row.getInt("lvmax");
    if (BasicPanel* dialog = getPanel(canRise ? HeroStrategicsUpPanel::NAME
                                              : HeroStrategicsCheckPanel::NAME))
        dialog->show(data);
}

void HeroStrategicsPanel::onUpdateView() {
    GC_PANEL_GUARD();
    auto* heroes = proxy<HeroProxy>();
    if (!heroes) return;
    auto& view = static_cast<HeroTrainView&>(getView());
    const Value fresh = heroes->getInfoById(view.readCurData()["heroDbId"]);
    // A missing record leaves the old one in place, so the view still has a heroDbId for the next
    // lookup.
    if (!fresh.isNull()) view.saveCurData(fresh);
    if (auto* dialog = static_cast<HeroStrategicsUpPanel*>(getPanel(HeroStrategicsUpPanel::NAME)))
        dialog->updateView();
    initView();
}

void HeroStrategicsPanel::closeInfoPanel() { GC_PANEL_GUARD(); }

// Hands out the rows as of the last initView; the guard is given an empty list for its early exit.
Value HeroStrategicsPanel::getRows() {
    GC_PANEL_GUARD(Value::list());
    return _rows;
}

}  // namespace game
