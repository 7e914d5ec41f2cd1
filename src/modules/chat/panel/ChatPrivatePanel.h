#pragma once
// The private tab: the unseen private lines, a recipient box beside the
// entry box, and sending in two steps: the recipient's name is looked up
// (140004) and the answer sends the typed text to that player (140002).
// Sends are paced per recipient: the same text to another player is no
// repeat.
#include "game/proxy/ChatPacing.h"
#include "modules/chat/panel/ChatLinesPanel.h"

namespace game {

class ChatPrivatePanel : public ChatLinesPanel {
public:
    static constexpr const char* NAME = "ChatPrivatePanel";
    static constexpr const char* EMPTY_TEXT = "不可发送空消息！";
    static constexpr const char* NO_PLAYER_TEXT = "找不到对应的玩家";
    static constexpr const char* SELF_TEXT = "不能与自己私聊！";

    ChatPrivatePanel(framework::BasicView& view, const std::string& name) : ChatLinesPanel(view, name, 3, false) {}

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    // One private line, unless it is the player's own.
    void updateChatInfos(const engine::Value& line);
    // A friend record {name, playerId, ...} into the recipient box.
    void updatePanel(const engine::Value& record);
    // The looked-up player {playerId, ...}: the typed text goes to it.
    void updateData(const engine::Value& info);
    void onSendTouch();
    // The friend button: the friend picker.
    void onFriendTouch();

    std::string getRecipientName();
    engine::Value getRecipientId();

private:
    void setRecipient(const std::string& name, const engine::Value& playerId);

    engine::WeakRef<engine::EditBox> _nameInput;
    engine::Value _recipientId;
    ChatPacing _pacing;
};

}  // namespace game
