/*
 * Shows either all friends or a single record, and sends the search, add and bless requests. The
 * store's updates and the search results both end in drawRows, which sets the bless-all button and
 * renders each record through renderRow. The search flag is only kept for callers of isSearching;
 * the drawing does not depend on it. The add and bless taps send a request and change nothing on
 * screen themselves, so the rows wait for the next update.
 */
#include "modules/friend/panel/FriendListPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/panel/FriendRowHeads.h"
#include "modules/friend/event/FriendEvent.h"

namespace game {

using engine::Value;
using framework::NodeUtils;

void FriendListPanel::finalize() {
    _heads.finalize();
    _searchBox = nullptr;
    BasicPanel::finalize();
}

void FriendListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("friendListView");
    // The input needs the game's services; without a game it stays null, and onSearchTap then does
    // nothing.
    if (Game* game = gameOf(getView().getState())) {
        _searchBox = component::ComponentUtils::addEditeBox(game->uiServices(), child("inputPanel"), SEARCH_LENGTH,
                                                            getTextWord(SEARCH_PLACEHOLDER_TEXT), {}, false);
    }
    addTouchEventListener(child("searchBtn"), take<&FriendListPanel::onSearchTap>());
    addTouchEventListener(child("blessAllBtn"), take<&FriendListPanel::onBlessAllTap>());
}

void FriendListPanel::onShowHandler(const Value& /*data*/) {
    if (_listView) _listView->jumpToTop();
    // An empty list stands for no particular record, so the whole friend list is drawn.
    onFriendInfoUpdate(Value::list());
}

// Only the flag is cleared; the rows of the search stay until the next show draws over them.
void FriendListPanel::onHideHandler() { _searching = false; }

void FriendListPanel::onFriendInfoUpdate(const Value& records) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    setText("countTxt", std::to_string(friends->getFriendNum()));
    // Exactly one record is shown alone; none, or two and more, fall back to the store's full
    // list. The count above comes from the store in either case, so one row can stand under a
    // count of 20.
    drawRows(records.size() == 1 ? records : friends->getFriendInfos());
}

// The player found goes straight to drawRows, which leaves the friend count as it was.
void FriendListPanel::onFriendSearch(const Value& info) {
    GC_PANEL_GUARD();
    _searching = true;
    drawRows(Value::list({info}));
}

void FriendListPanel::endSearch() {
    GC_PANEL_GUARD();
    _searching = false;
    onFriendInfoUpdate(Value::list());
}

void FriendListPanel::drawRows(const Value& records) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    // One record with blessState 0 is enough to enable the button: states 1, 0, 1 enable it, while
    // 1, 1 or an empty list disable it.
    bool canBless = false;
    for (const Value& record : records.items()) canBless = canBless || record["blessState"].asInt() == 0;
    NodeUtils::setEnable(child("blessAllBtn"), canBless);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, records, Value(),
                                              take<&FriendListPanel::renderRow>());
}

void FriendListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    auto* friends = proxy<FriendProxy>();
    Game* game = gameOf(getView().getState());
    if (!row || !friends || !game) return;
    const Value info = args.at(2);
    // Friendship is asked of the store and not read from the record, so a search that finds
    // someone already a friend offers the bless button.
    const bool isFriend = friends->isFriend(info["playerId"]);
    setText(row, "nameTxt", info["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(info["level"].asInt()));
    auto* add = child<engine::Button>(row, "addBtn");
    auto* bless = child<engine::Button>(row, "blessBtn");
    if (add) {
        // The two buttons have opposite visibility, so a row shows one or the other. Caption,
        // state and id are set at each drawing, as the row may have held another player before.
        add->setVisible(!isFriend);
        add->setTitleText(getTextWord(ADD_TEXT));
        NodeUtils::setEnable(add, true);
        add->setProperty("playerId", info["playerId"]);
        addTouchEventListener(add, take<&FriendListPanel::onAddTap>());
    }
    if (bless) {
        // Any value other than 0 counts as blessed and disables the button.
        const bool blessed = info["blessState"].asInt() != 0;
        bless->setVisible(isFriend);
        bless->setTitleText(getTextWord(blessed ? BLESSED_TEXT : BLESS_TEXT));
        NodeUtils::setEnable(bless, !blessed);
        bless->setProperty("playerId", info["playerId"]);
        addTouchEventListener(bless, take<&FriendListPanel::onBlessTap>());
    }
    _heads.show(*this, game->uiServices(), row, info, take<&FriendListPanel::onRowTap>());
}

void FriendListPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    FriendRowHeads::askForCard(*this, touch);
}

void FriendListPanel::onAddTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends) friends->addFriendReq(sender->getProperty("playerId"));
}

// Sends the same request as bless-all with a list of one id, while adding a friend passes the bare
// id.
void FriendListPanel::onBlessTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends)
        friends->blessFriendReq(Value::list({sender->getProperty("playerId")}));
}

void FriendListPanel::onSearchTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    // A missing input or an empty text ends here, so no search is sent without a name.
    if (!_searchBox || _searchBox->getText().empty()) return;
    // The name is copied before the input is cleared; read afterwards it would be empty in the
    // event.
    const std::string name = _searchBox->getText();
    _searchBox->setText("");
    dispatchEvent(FriendEvent::SEARCH_ROLE_REQ, Value::map({{"type", 1}, {"roleName", name}}));
}

void FriendListPanel::onBlessAllTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    // The ids come from the store at the time of the tap and not from the rows on screen, so they
    // are checked for emptiness here as well.
    const Value ids = friends->getCanBlessPlayerIdList();
    if (ids.size() > 0) friends->blessFriendReq(ids);
}

}  // namespace game
