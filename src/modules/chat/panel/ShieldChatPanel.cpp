/*
 * Requests the block list on show and draws it when the reply arrives, so until then the dialog
 * keeps its earlier contents. onShieldChatInfoResp sets the counter and has the list view call
 * renderRow for each record. A row's button carries its player's id, which onClearTouch sends back
 * through ChatProxy; the row itself is not removed here.
 */
#include "modules/chat/panel/ShieldChatPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/ChatProxy.h"
#include "modules/chat/event/ChatEvent.h"

namespace game {

using engine::Value;

void ShieldChatPanel::finalize() {
    // The row heads are finalized before the base panel that holds their rows.
    _heads.finalize();
    BasicPanel::finalize();
}

void ShieldChatPanel::registerEvents() {
    if (auto* close = child("Panel_16/Image_18/closeBtn"))
        addTouchEventListener(close, take<&ShieldChatPanel::onCloseTouch>());
}

void ShieldChatPanel::onShowHandler(const Value&) {
    dispatchEvent(ChatEvent::SEND_CHATSHIELD_INFO_REQ, Value(CHAT_BLOCK));
}

void ShieldChatPanel::onShieldChatInfoResp(const Value& list) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // A reply without an infos list counts as an empty one, so the counter reads "0/30" and no
    // rows are drawn.
    const Value infos = list["infos"].isList() ? list["infos"] : Value::list();
    setText("Panel_16/Label_23", std::to_string(infos.size()) + CAP_TEXT);
    component::ComponentUtils::renderListView(game->uiServices(), child<engine::ListView>("Panel_16/ListView"), infos,
                                              Value(), take<&ShieldChatPanel::renderRow>());
}

void ShieldChatPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !row) return;
    const Value record = args.at(2);
    setText(row, "Image_26/nameTxt", record["name"].asText());
    if (auto* clear = child(row, "Image_26/clearBtn")) {
        // The id is stored on the button because the touch handler receives only the sender; it is
        // written each time a row is rendered, so the button matches the record now shown.
        clear->setProperty("playerId", record["playerId"]);
        addTouchEventListener(clear, take<&ShieldChatPanel::onClearTouch>());
    }
    _heads.showSquare(game->uiServices(), child(row, "Image_26/icon"), record["iconId"], this);
}

void ShieldChatPanel::onClearTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* chat = proxy<ChatProxy>();
    if (!sender || !chat) return;
    chat->onTriggerNet140007Req(Value::map({{"type", CHAT_BLOCK}, {"playerId", sender->getProperty("playerId")}}));
}

void ShieldChatPanel::onCloseTouch() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game
