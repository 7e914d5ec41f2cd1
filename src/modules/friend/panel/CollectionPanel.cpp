/*
 * Lists the bookmarks that match the chosen tags and leads from a row to the world map or to the
 * detail pop-up. The tag taps change the selection, and renderListByType passes it to the friends'
 * store and draws what comes back through renderRow. Each row's buttons carry their bookmark as a
 * property, so the tap handlers need no row index. Hiding the tab asks the store to synchronise
 * the bookmarks, whether or not any was changed.
 */
#include "modules/friend/panel/CollectionPanel.h"

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/event/FriendEvent.h"
#include "modules/friend/panel/CollectionDetailPanel.h"

namespace game {

using engine::Value;

namespace {

std::string toggleOf(int tag) { return "tagBtn" + std::to_string(tag); }

// Compares the tags as integers; a bookmark with an empty tag list carries none.
bool carries(const Value& bookmark, int64_t tag) {
    for (const Value& t : bookmark["tags"].items())
        if (t.asInt() == tag) return true;
    return false;
}

}  // namespace

void CollectionPanel::finalize() {
    // The pictures are finalized while their rows are still there, and the map is emptied since
    // its keys are plain row pointers that own nothing.
    for (auto& [row, picture] : _pictures) picture.finalize();
    _pictures.clear();
    BasicPanel::finalize();
}

void CollectionPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("collectListView");
    // The count starts at 0 to take in the extra toggle, while TAGS counts only the real tags 1 to
    // 3.
    for (int tag = 0; tag <= TAGS; ++tag) {
        if (engine::Widget* toggle = child(toggleOf(tag))) {
            toggle->setProperty("tag", tag);
            addTouchEventListener(toggle, take<&CollectionPanel::onTagTap>());
        }
    }
}

void CollectionPanel::onShowHandler(const Value& /*data*/) {
    // The selection and the ticks are reset together, and before the drawing, since
    // renderListByType reads the selection.
    _selection.fill(0);
    for (int tag = 1; tag <= TAGS; ++tag) setToggle(tag, false);
    _allOn = true;
    setToggle(0, true);
    renderListByType();
}

void CollectionPanel::onHideHandler() {
    if (auto* friends = proxy<FriendProxy>()) friends->synWorldCollectionInfo();
}

void CollectionPanel::setToggle(int tag, bool on) {
    GC_PANEL_GUARD();
    if (engine::Node* tick = getChildByName(toggleOf(tag) + "/tickImg")) tick->setVisible(on);
}

void CollectionPanel::onTagTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const int tag = static_cast<int>(sender->getProperty("tag").asInt());
    // Toggle 0 has no slot in the selection, so it has to leave before the tag is turned into an
    // index.
    if (tag == 0) {
        _allOn = !_allOn;
        setToggle(0, _allOn);
        return;
    }
    // The index below is tag - 1, so a number outside 1 to TAGS would reach past the array.
    if (tag < 1 || tag > TAGS) return;
    int64_t& slot = _selection[tag - 1];
    // A chosen slot holds its own tag number: from {0,0,0} a tap on 2 gives {0,2,0}, and a second
    // tap gives {0,0,0} again.
    slot = slot == 0 ? tag : 0;
    setToggle(tag, slot != 0);
    renderListByType();
}

void CollectionPanel::renderListByType() {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    Game* game = gameOf(getView().getState());
    if (!friends || !game || !_listView) return;
    // The rows hold copies: an edit goes back to the store under the name.
    Value rows = Value::list();
    for (const Value& bookmark : friends->getWorldCollectBySelect(getSelection()).items()) rows.push(bookmark.clone());
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&CollectionPanel::renderRow>());
}

// Fills one row for renderListView: argument 1 is the row widget and argument 2 its bookmark.
void CollectionPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value bookmark = args.at(2);
    setText(row, "nameTxt", bookmark["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(bookmark["level"].asInt()));
    setText(row, "posTxt",
            framework::formatPrintf("(%d,%d)", {bookmark["tileX"], bookmark["tileY"]}).value_or(""));
    // Each mark is set on or off, so a row drawn earlier for another bookmark keeps none of its
    // marks.
    for (int tag = 1; tag <= TAGS; ++tag)
        if (engine::Node* mark = child(row, "tagImg" + std::to_string(tag))) mark->setVisible(carries(bookmark, tag));
    // The first drawing of a row creates an empty picture under its widget; later ones find the
    // same picture and update it instead of adding a second to the holder.
    _pictures[row].draw(game->uiServices(), child(row, "headImg"), bookmark);
    for (const char* name : {"watchBtn", "detailBtn"}) {
        if (engine::Widget* button = child(row, name)) button->setProperty("bookmark", bookmark);
    }
    addTouchEventListener(child(row, "watchBtn"), take<&CollectionPanel::onWatchTap>());
    addTouchEventListener(child(row, "detailBtn"), take<&CollectionPanel::onDetailTap>());
}

void CollectionPanel::onWatchTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value bookmark = sender->getProperty("bookmark");
    // Only the coordinates go to the map: a bookmark at tile (120,45) sends tileX 120 and tileY
    // 45. A second event then closes this window.
    dispatchEvent(FriendEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", std::string(ModuleName::MapModule)},
                              {"extraMsg", Value::map({{"tileX", bookmark["tileX"]}, {"tileY", bookmark["tileY"]}})}}));
    dispatchEvent(FriendEvent::HIDE_SELF_EVENT, Value::map());
}

void CollectionPanel::onDetailTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The property holds the row's copy of the bookmark, and the pop-up clones it again before
    // editing.
    if (framework::BasicPanel* detail = getPanel(CollectionDetailPanel::NAME)) detail->show(sender->getProperty("bookmark"));
}

}  // namespace game
