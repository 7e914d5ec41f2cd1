/*
 * Lists the blessings received and sends the requests to collect them. Each drawing reads the
 * count, the rows and the collectable ids from the friends' store, and no copy is kept in the
 * panel. The collect buttons send a request only and leave the rows as they are; a new state
 * appears when drawList runs again.
 */
#include "modules/friend/panel/FriendBlessPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/panel/FriendRowHeads.h"

namespace game {

using engine::Value;
using framework::NodeUtils;

void FriendBlessPanel::finalize() {
    _heads.finalize();
    BasicPanel::finalize();
}

void FriendBlessPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("blessListView");
    addTouchEventListener(child("getAllBtn"), take<&FriendBlessPanel::onCollectAllTap>());
}

void FriendBlessPanel::onShowHandler(const Value& /*data*/) { drawList(); }

void FriendBlessPanel::drawList() {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    Game* game = gameOf(getView().getState());
    // The list view is null until initPanel has found it, so an update arriving earlier draws
    // nothing.
    if (!friends || !game || !_listView) return;
    setText("getNumTxt", std::to_string(friends->getGetBlessNum()));
    // The button follows the ids still to be collected, not the number of rows: five rows that are
    // all collected leave it disabled.
    NodeUtils::setEnable(child("getAllBtn"), friends->getCanGetBlessPlayerIdList().size() > 0);
    _listView->jumpToTop();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, friends->getBlessInfos(), Value(),
                                              take<&FriendBlessPanel::renderRow>());
}

void FriendBlessPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value info = args.at(2);
    setText(row, "nameTxt", info["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(info["level"].asInt()));
    if (auto* collect = child<engine::Button>(row, "getBtn")) {
        // Only state 1 counts as collected; any other value leaves the button enabled with the
        // collect caption.
        const bool collected = info["getState"].asInt() == 1;
        collect->setTitleText(getTextWord(collected ? COLLECTED_TEXT : COLLECT_TEXT));
        NodeUtils::setEnable(collect, !collected);
        // The tap handler gets only the touched button, so the sender's id travels on it.
        collect->setProperty("playerId", info["playerId"]);
        addTouchEventListener(collect, take<&FriendBlessPanel::onCollectTap>());
    }
    _heads.show(*this, game->uiServices(), row, info, take<&FriendBlessPanel::onRowTap>());
}

void FriendBlessPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    FriendRowHeads::askForCard(*this, touch);
}

// A single blessing uses the same request as collect-all, as a list of one: a tap on player 7's
// row sends {7}.
void FriendBlessPanel::onCollectTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (auto* friends = proxy<FriendProxy>(); sender && friends)
        friends->getBlessReq(Value::list({sender->getProperty("playerId")}));
}

void FriendBlessPanel::onCollectAllTap(const Value& /*touch*/) {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!friends) return;
    // The ids are read again at the tap, as the store may have changed since the button was drawn.
    // An empty list sends no request.
    const Value ids = friends->getCanGetBlessPlayerIdList();
    if (ids.size() > 0) friends->getBlessReq(ids);
}

}  // namespace game
