/*
 * Fills the adventures list and turns a tap on a row into a request to open that adventure.
 * rebuild passes the view's adventures to the list with renderRow as the row callback, and
 * renderRow leaves the entry and its position on the row widget as properties. onRowTouch reads
 * them back, so a row that is drawn again with other data acts on what it shows now. The position
 * in the list, not the adventure's id, picks the level needed.
 */
#include "modules/instance/panel/ExplorePanel.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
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

// These two keys carry a row's entry and position from renderRow to onRowTouch.
constexpr const char* ROW_DATA = "instanceAdventure";
constexpr const char* ROW_POSITION = "instancePosition";
// Remembers the icon number last put on the row, so that a redraw can tell whether it changed.
constexpr const char* ROW_ICON = "instanceIcon";

void setShown(Widget* row, const char* path, bool shown) {
    if (Widget* widget = framework::BasicPanel::child(row, path)) widget->setVisible(shown);
}

}  // namespace

void ExplorePanel::initPanel() {
    BasicPanel::initPanel();
    _list = child<engine::ListView>("listView");
    if (_list) initListView(_list);
}

void ExplorePanel::onShowHandler(const Value&) { rebuild(); }

void ExplorePanel::rebuild() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    const Value adventures = static_cast<InstanceView&>(getView()).getAdventures();
    // Null adventures leave the rows as they are, while an empty list that is not null still goes
    // on to be rendered.
    if (!game || !_list || adventures.isNull()) return;
    component::ComponentUtils::renderListView(game->uiServices(), _list, adventures, Value(),
                                              take<&ExplorePanel::renderRow>());
}

engine::ListView* ExplorePanel::getList() {
    GC_PANEL_GUARD(nullptr);
    return _list;
}

// The arguments used are the row widget at 1, the entry at 2 and the index, counted from 0, at 3.
void ExplorePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value entry = args.at(2);
    const ConfigRow info =
        game->services().configData().getConfigById("AdventureConfig", entry["id"]);
    // Visibility is set both ways: an adventure without a config row hides its widget, and the
    // same widget must come back when it later draws a known one.
    row->setVisible(static_cast<bool>(info));
    if (!info) return;
    row->setProperty(ROW_DATA, entry);
    row->setProperty(ROW_POSITION, Value(args.at(3).asInt() + 1));
    setText(row, "name", info.getText("name"));
    setText(row, "str", info.getText("info"));
    const int64_t icon = info.getInt("icon");
    auto* image = child<engine::ImageView>(row, "icon");
    // The texture is updated only when the icon number differs from the remembered one, which
    // spares the work on each list update.
    if (image && row->getProperty(ROW_ICON).asInt() != icon) {
        row->setProperty(ROW_ICON, Value(icon));
        game->uiServices().textures.updateImageView(
            image, "images/general/" + std::to_string(icon) + ".png");
    }
    setShown(row, "Image_cover", false);
    setShown(row, "box", entry["haveBox"].asInt() == 1);
    InstanceRows::showStars(row, entry["star"].asInt(), entry["totalStar"].asInt());
    const int64_t stages = entry["len"].asInt();
    // The number sits under "Label_20" and is hidden along with it, so its text needs setting only
    // from stage 1 on.
    setShown(row, "Label_20", stages >= 1);
    if (stages >= 1) setText(row, "Label_20/len", std::to_string(stages));
    const int64_t total = entry["totalCount"].asInt();
    setShown(row, "Label_22", total >= 1);
    // A count of 2 with a total of 5 reads "2/5"; a total of 0 hides the label instead.
    if (total >= 1)
        setText(row, "Label_22/Label_23",
                std::to_string(entry["count"].asInt()) + "/" + std::to_string(total));
    row->setTouchEnabled(true);
    // This runs on every draw, but wireTouch attaches the handlers only on the first call for a
    // row.
    InstanceRows::wireTouch(*this, row, take<&ExplorePanel::onRowTouch>());
}

void ExplorePanel::onRowTouch(const Value& tapped) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<Widget*>(tapped.asObject());
    Services* services = getView().services();
    if (!row || !services) return;
    const Value entry = row->getProperty(ROW_DATA);
    const int64_t position = row->getProperty(ROW_POSITION).asInt();
    // Only positions with an entry in LEVELS can open: with three levels, a tap on a fourth row
    // does nothing. The check also keeps the index below within the array.
    if (position < 1 || position > static_cast<int64_t>(std::size(LEVELS))) return;
    const ConfigRow info = services->configData().getConfigById("AdventureConfig", entry["id"]);
    if (!info) return;
    // Positions count from 1 and the array from 0, so position 2 reads LEVELS[1], which is 18.
    const int64_t level = LEVELS[position - 1];
    auto* role = proxy<RoleProxy>();
    // Without the role proxy the level counts as 0, below every entry in LEVELS, so the tap ends
    // in the message.
    if ((role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0) < level) {
        showSysMessage(getTextWord(LEVEL_TEXT) + std::to_string(level) +
                       getTextWord(LEVEL_TAIL_TEXT));
        return;
    }
    dispatchEvent(InstanceEvent::SHOW_OTHER_EVENT, Value::map({{"type", DungeonProxy::ADVENTURE},
                                                               {"name", ModuleName::DungeonModule},
                                                               {"id", entry["id"]},
                                                               {"index", position},
                                                               {"info", info.toValue()}}));
}

}  // namespace game
