/*
 * Lists the friend store's records as rows and hands a tapped friend to the private tab. Each
 * row's button carries its record as a property, so the tap handler needs no index back into the
 * list. Heads are kept per holder node across renders and released in finalize.
 */
#include "modules/chat/panel/ChatFriendPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/access/FriendAccess.h"
#include "modules/chat/panel/ChatPrivatePanel.h"

namespace game {

using engine::Value;

void ChatFriendPanel::finalize() {
    _heads.clear();
    BasicPanel::finalize();
}

void ChatFriendPanel::registerEvents() {
    if (auto* close = child("Panel_16/Image_18/closeBtn"))
        addTouchEventListener(close, take<&ChatFriendPanel::onCloseTouch>());
}

void ChatFriendPanel::onShowHandler(const Value&) {
    Game* game = gameOf(getView().getState());
    auto* friends = proxy<FriendAccess>();
    if (!game) return;
    // Without a friend store, or with an answer that is no list, rendering still runs with zero
    // records.
    const Value list = friends ? friends->getFriendInfos() : Value::list();
    component::ComponentUtils::renderListView(game->uiServices(), child<engine::ListView>("Panel_16/ListView"),
                                              list.isList() ? list : Value::list(), Value(),
                                              take<&ChatFriendPanel::renderRow>());
}

void ChatFriendPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    // The list renderer passes the row widget at index 1 and the friend's record at index 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !row) return;
    const Value record = args.at(2);
    setText(row, "Image_26/nameTxt", "Lv." + std::to_string(record["level"].asInt()) + " " + record["name"].asText());
    if (auto* choose = child(row, "Image_26/clearBtn")) {
        // Set at each render, so the button hands over the friend its row shows now.
        choose->setProperty("friend", record);
        addTouchEventListener(choose, take<&ChatFriendPanel::onChooseTouch>());
    }
    const Value head = Value::map(
        {{"icon", record["iconId"]}, {"preName1", "headIcon"}, {"isCreatPendant", false}, {"isCreatButton", false}});
    if (engine::Node* holder = child(row, "Image_26/icon")) {
        // The holder node is the key: a row rendered again updates its head in place instead of
        // getting a second one on the same node. The scale is needed only once, at creation.
        auto found = _heads.find(holder);
        if (found == _heads.end()) {
            found = _heads.emplace(holder, engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this))
                        .first;
            found->second->setScale(HEAD_SCALE);
        } else {
            found->second->updateData(head);
        }
    }
}

void ChatFriendPanel::onChooseTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The recipient is handed over before the picker hides; the picker closes even when the
    // private tab's panel is not found.
    if (auto* priv = dynamic_cast<ChatPrivatePanel*>(getPanel(ChatPrivatePanel::NAME)))
        priv->updatePanel(sender->getProperty("friend"));
    hide();
}

void ChatFriendPanel::onCloseTouch() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game
