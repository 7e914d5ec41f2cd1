/*
 * Turns the dungeon list held by InstanceView into chapter rows and sends a tap on a row on to the
 * dungeon screen. rebuild() works out which chapter is newest, adds the locked one after it and
 * hands the rows to the list view, with renderRow() as the callback that draws them. renderRow()
 * leaves the row's entry on the widget as a property, and onRowTouch() reads it back from there.
 * The isPass value in that entry decides how a row looks and whether a tap on it counts.
 */
#include "modules/instance/panel/WorkPanel.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/proxy/DungeonProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/instance/event/InstanceEvent.h"
#include "modules/instance/panel/InstanceRows.h"
#include "modules/instance/view/InstanceView.h"

namespace game {

using engine::Value;
using engine::Widget;

namespace {

constexpr const char* FULL_ENERGY = "/20";
constexpr const char* ROW_DATA = "instanceChapter";

void setShown(Widget* row, const char* path, bool shown) {
    if (Widget* widget = framework::BasicPanel::child(row, path)) widget->setVisible(shown);
}

}  // namespace

void WorkPanel::initPanel() {
    BasicPanel::initPanel();
    _list = child<engine::ListView>("listView");
    if (_list) initListView(_list);
}

void WorkPanel::onShowHandler(const Value&) {
    auto* role = proxy<RoleProxy>();
    // Without a role proxy the label reads "0/20". rebuild() leaves this label alone, so a new
    // dungeon list does not refresh it.
    const int64_t energy = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_energy) : 0;
    setText("downPanel/body", std::to_string(energy) + FULL_ENERGY);
}

void WorkPanel::rebuild() {
    GC_PANEL_GUARD();
    auto& view = static_cast<InstanceView&>(getView());
    Game* game = gameOf(view.getState());
    if (!game || !_list) return;
    const Value chapters = view.getChapters();
    Value rows = Value::list();
    int64_t newest = 0;
    // The greatest id counts as newest whatever the order of the list; for an empty list it stays
    // 0, which keeps the locked row from being added.
    for (std::size_t i = 0; i < chapters.size(); ++i)
        newest = std::max(newest, chapters[i]["id"].asInt());
    if (!view.isPassAll() && newest > 0) {
        const ConfigTable& table = game->services().configData().getConfigData("ChapterConfig");
        int64_t last = 0;
        // With chapters 3, 2, 1 listed and 10 the greatest ID in the table, chapter 4 goes in
        // first as the locked row; once the newest is 10, no row is added.
        for (ConfigRow row : table) last = std::max(last, row.getInt("ID"));
        if (newest < last) rows.push(Value::map({{"id", newest + 1}, {"isPass", LOCKED}}));
    }
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        // Cloned so that the mark is written to the panel's copy and not to the list the view
        // keeps. In the same example entry 3 becomes NEWEST, while 2 and 1 keep the isPass they
        // came with.
        Value entry = chapters[i].clone();
        if (!view.isPassAll() && entry["id"].asInt() == newest) entry.set("isPass", NEWEST);
        rows.push(entry);
    }
    _rows = rows;
    component::ComponentUtils::renderListView(game->uiServices(), _list, rows, Value(),
                                              take<&WorkPanel::renderRow>());
}

Value WorkPanel::getRows() {
    GC_PANEL_GUARD(Value());
    return _rows;
}

engine::ListView* WorkPanel::getList() {
    GC_PANEL_GUARD(nullptr);
    return _list;
}

void WorkPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value entry = args.at(2);
    ConfigDataManager& config = game->services().configData();
    const ConfigRow info = config.getConfigById("ChapterConfig", entry["id"]);
    // An id without a table row hides the widget, which also covers a gap in the ids right after
    // the newest chapter.
    row->setVisible(static_cast<bool>(info));
    if (!info) return;
    row->setProperty(ROW_DATA, entry);
    setText(row, "name", info.getText("name"));
    if (auto* icon = child<engine::ImageView>(row, "icon"))
        game->uiServices().textures.updateImageView(
            icon, "images/general/" + std::to_string(info.getInt("icon")) + ".png");
    // Back to the plain look before the cases below change it; a widget last drawn as locked would
    // otherwise keep its cover, grey colour and lock text.
    setShown(row, "Image_cover", false);
    setShown(row, "Label_6_1", false);
    setShown(row, "passImg", true);
    row->setColor(engine::Color3B::white());
    const int64_t pass = entry["isPass"].asInt();
    setShown(row, "Label_6_0", pass != 0);
    setShown(row, "people", pass != 0);
    if (pass != 0) {
        setShown(row, "passImg", false);
        setText(row, "people",
                config.getConfigById("MilitaryRankConfig", Value(info.getInt("rankneed")))
                    .getText("name"));
    }
    InstanceRows::wireTouch(*this, row, take<&WorkPanel::onRowTouch>());
    if (pass == LOCKED) {
        // The chapter before is named between the two lock texts: the locked row 4 shows the name
        // of chapter 3.
        const ConfigRow before =
            config.getConfigById("ChapterConfig", Value(entry["id"].asInt() - 1));
        setShown(row, "Label_6_1", true);
        setText(row, "Label_6_1",
                getTextWord(LOCK_TEXT) + before.getText("name") + getTextWord(LOCK_TAIL_TEXT));
        row->setTouchEnabled(false);
        row->setColor(framework::ColorUtils::wordGrayColor);
        setShown(row, "box", false);
        InstanceRows::hideStars(row);
        setShown(row, "Image_cover", true);
        // A locked entry has just id and isPass, so drawing stops before the box and star fields
        // are read.
        return;
    }
    setShown(row, "box", entry["haveBox"].asInt() == 1);
    InstanceRows::showStars(row, entry["star"].asInt(), entry["totalStar"].asInt());
    // Undoes the false that a locked drawing leaves on the widget.
    row->setTouchEnabled(true);
}

void WorkPanel::onRowTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(tapped.asObject());
    Services* services = getView().services();
    if (!row || !services) return;
    const Value entry = row->getProperty(ROW_DATA);
    if (entry["isPass"].asInt() == LOCKED) return;
    const ConfigRow info = services->configData().getConfigById("ChapterConfig", entry["id"]);
    if (!info) return;
    auto* role = proxy<RoleProxy>();
    // No role proxy counts as rank 0. With rankneed 5, rank 4 gets the message box and rank 5 goes
    // on to the dungeon.
    const int64_t rank = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_militaryRank) : 0;
    if (rank < info.getInt("rankneed")) {
        showMessageBox(
            getTextWord(RANK_TEXT) + info.getText("rankneedname") + getTextWord(RANK_TAIL_TEXT),
            engine::Callback::bind(
                this,
                [this] {
                    dispatchEvent(InstanceEvent::GOTO_PERSON_MODULE,
                                  Value::map({{"moduleName", ModuleName::PersonInfoModule}}));
                },
                "instance commander"));
        return;
    }
    dispatchEvent(InstanceEvent::SHOW_OTHER_EVENT, Value::map({{"type", DungeonProxy::CHAPTER},
                                                               {"name", ModuleName::DungeonModule},
                                                               {"id", entry["id"]},
                                                               {"info", info.toValue()}}));
}

}  // namespace game
