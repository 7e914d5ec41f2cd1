/*
 * Sends a private line in two steps. onSendTouch checks text and name and asks the server about
 * the name; updateData then takes the player's id, sends the text, draws the line locally and
 * empties the box. The recipient's name lives in its entry box and the id in _recipientId.
 */
#include "modules/chat/panel/ChatPrivatePanel.h"

#include "component/ComponentUtils.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/ChatProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

void ChatPrivatePanel::initPanel() {
    ChatLinesPanel::initPanel();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    if (engine::EditBox* box = component::ComponentUtils::addEditeBox(
            game->uiServices(), child("sendPanel/namePanel"), MAX_INPUT_CHARS, getTextWord(PLACEHOLDER_TEXT), {}, true,
            INPUT_IMAGE)) {
        box->setFontSize(INPUT_FONT_SIZE);
        _nameInput = box;
    }
}

void ChatPrivatePanel::registerEvents() {
    ChatLinesPanel::registerEvents();
    if (auto* send = child("sendPanel/sendBtn")) addTouchEventListener(send, take<&ChatPrivatePanel::onSendTouch>());
    if (auto* friends = child("sendPanel/FriendImg"))
        addTouchEventListener(friends, take<&ChatPrivatePanel::onFriendTouch>());
}

void ChatPrivatePanel::onShowHandler(const Value& data) {
    ChatLinesPanel::onShowHandler(data);
    // Runs after the base handler, which reads the player id that updateChatInfos needs to leave
    // out the player's own lines.
    if (auto* chat = proxy<ChatProxy>())
        for (const Value& line : chat->getPrivateChatInfo().items()) updateChatInfos(line);
    // Shown without an info record, the tab keeps the recipient it had.
    if (data.has("info")) setRecipient(data["info"]["name"].asText(), data["info"]["playerId"]);
}

void ChatPrivatePanel::updateChatInfos(const Value& line) {
    GC_PANEL_GUARD();
    // The player's own lines are left out because updateData draws them at sending.
    if (!isOwn(line)) updateChatLineInfo(line);
}

void ChatPrivatePanel::onFriendTouch() {
    GC_PANEL_GUARD();
    if (BasicPanel* picker = getPanel("ChatFriendPanel")) picker->show();
}

void ChatPrivatePanel::updatePanel(const Value& record) {
    GC_PANEL_GUARD();
    setRecipient("", Value());
    setRecipient(record["name"].asText(), record["playerId"]);
}

// Sets name and id together. Typing in the box changes the name alone, so updateData takes the id
// afresh from the record it is given.
void ChatPrivatePanel::setRecipient(const std::string& name, const Value& playerId) {
    GC_PANEL_GUARD();
    if (engine::EditBox* box = _nameInput.get()) box->setText(name);
    _recipientId = playerId;
}

engine::Value ChatPrivatePanel::getRecipientId() {
    GC_PANEL_GUARD(Value());
    return _recipientId;
}

std::string ChatPrivatePanel::getRecipientName() {
    GC_PANEL_GUARD("");
    engine::EditBox* box = _nameInput.get();
    return box ? box->getText() : "";
}

void ChatPrivatePanel::onSendTouch() {
    GC_PANEL_GUARD();
    closeEmotion();
    const std::string text = getInputText();
    if (text.empty()) {
        showSysMessage(EMPTY_TEXT);
        return;
    }
    startSend();
    Game* game = gameOf(getView().getState());
    auto* chat = proxy<ChatProxy>();
    auto* role = proxy<RoleProxy>();
    if (!game || !chat || !role) return;
    const std::string name = getRecipientName();
    // Pacing is judged on text and recipient name together. The monotonic clock keeps changes of
    // the device's time out of it.
    switch (_pacing.check(static_cast<int64_t>(game->services().clock().monotonic()), text, name)) {
    case ChatPacing::Verdict::TooSoon:
        showSysMessage(getTextWord(TOO_SOON_TEXT));
        return;
    case ChatPacing::Verdict::Repeat:
        showSysMessage(REPEAT_TEXT);
        return;
    case ChatPacing::Verdict::Sent:
        break;
    }
    if (name.empty()) {
        showSysMessage(NO_PLAYER_TEXT);
        return;
    }
    // The player's own name is turned away here, before any request is made.
    if (name == role->getRoleName()) {
        showSysMessage(SELF_TEXT);
        return;
    }
    // The text stays in the box until the server names the player.
    chat->onTriggerNet140004Req(Value::map({{"type", 1}, {"name", name}}));
}

void ChatPrivatePanel::updateData(const Value& info) {
    GC_PANEL_GUARD();
    _recipientId = info["playerId"];
    // The text is read again now, so edits made since the tap are what goes out. With an empty box
    // nothing is sent, though the new recipient id is kept.
    const std::string text = getInputText();
    auto* chat = proxy<ChatProxy>();
    if (text.empty() || !chat) return;
    chat->onTriggerNet140002Req(Value::map({{"context", text}, {"playerId", _recipientId}}));
    // Comes before the drawing because updateChatLineInfo passes _myType to the row renderer.
    takeMyType();
    updateChatLineInfo(ownLine(text, ChatProxy::CHANNEL_PRIVATE, true));
    // Emptied last, after the text has been sent and drawn; a repeated call then finds no text and
    // sends nothing.
    setInputText("");
}

}  // namespace game
