/*
 * Draws the world channel, sends the player's text to it and returns refused text to the entry
 * box. Lines reach updateChatInfos from a show or from ChatView while the tab is visible. Refused
 * text is looked for on each show and on every update.
 */
#include "modules/chat/panel/WorldChatPanel.h"

#include "game/proxy/ChatProxy.h"

namespace game {

using engine::Value;

void WorldChatPanel::registerEvents() {
    ChatLinesPanel::registerEvents();
    if (auto* send = child("sendPanel/sendBtn")) addTouchEventListener(send, take<&WorldChatPanel::onSendTouch>());
}

void WorldChatPanel::onShowHandler(const Value& data) {
    ChatLinesPanel::onShowHandler(data);
    auto* chat = proxy<ChatProxy>();
    if (!chat) return;
    const Value lines = chat->getNotRenderWorldChat(_firstEnterSelfPanel);
    _firstEnterSelfPanel = false;
    updateChatInfos(lines, true);
    takeRefusedLine();
}

void WorldChatPanel::update(int) { takeRefusedLine(); }

void WorldChatPanel::updateChatInfos(const Value& lines, bool all) {
    GC_PANEL_GUARD();
    drawLines(lines, all);
}

void WorldChatPanel::takeRefusedLine() {
    GC_PANEL_GUARD();
    auto* chat = proxy<ChatProxy>();
    // The store's text is taken only when the box is empty, so a half-typed message is never
    // overwritten and the refused one waits until the box clears.
    if (chat && getInputText().empty()) setInputText(chat->takeRefusedWorldText());
}

void WorldChatPanel::onSendTouch() {
    GC_PANEL_GUARD();
    closeEmotion();
    auto* chat = proxy<ChatProxy>();
    const std::string text = getInputText();
    if (!chat || text.empty()) return;
    startSend();
    if (!endSend(chat->sendWorldChat(text))) return;
    Value line = ownLine(text, ChatProxy::CHANNEL_WORLD, true);
    line.set("contextType", 1);
    updateChatLineInfo(line);
}

}  // namespace game
