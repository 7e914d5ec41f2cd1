/*
 * Draws the legion channel and sends the player's text to it. A show fetches lines from ChatProxy
 * and draws them through updateChatInfos, which ChatView also calls for lines that arrive while
 * the tab is visible. A sent line is drawn locally once endSend accepts the store's result.
 */
#include "modules/chat/panel/LegionChatPanel.h"

#include "game/proxy/ChatProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

void LegionChatPanel::registerEvents() {
    ChatLinesPanel::registerEvents();
    if (auto* send = child("sendPanel/sendBtn")) addTouchEventListener(send, take<&LegionChatPanel::onSendTouch>());
}

void LegionChatPanel::onShowHandler(const Value& data) {
    ChatLinesPanel::onShowHandler(data);
    auto* chat = proxy<ChatProxy>();
    if (!chat) return;
    const Value lines = chat->getNotRenderLegionChat(_firstEnterSelfPanel);
    _firstEnterSelfPanel = false;
    updateChatInfos(lines, true);
}

void LegionChatPanel::updateChatInfos(const Value& lines, bool all) {
    GC_PANEL_GUARD();
    drawLines(lines, all);
}

void LegionChatPanel::onSendTouch() {
    GC_PANEL_GUARD();
    auto* role = proxy<RoleProxy>();
    // Membership is tested before closeEmotion, so a player without a legion gets the message and
    // the picker stays as it was.
    if (!role || !role->hasLegion()) {
        showSysMessage(getTextWord(NO_LEGION_TEXT));
        return;
    }
    closeEmotion();
    auto* chat = proxy<ChatProxy>();
    const std::string text = getInputText();
    if (!chat || text.empty()) return;
    startSend();
    if (!endSend(chat->sendLegionChat(text))) return;
    updateChatLineInfo(ownLine(text, ChatProxy::CHANNEL_LEGION, false));
}

}  // namespace game
