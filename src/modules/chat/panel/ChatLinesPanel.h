#pragma once
// What the world, legion and private tabs share: the message list of at
// most 21 rows drawn by ChatCommon, the new-lines button counting lines that
// arrived while the list was scrolled up, the entry box of 38 characters
// with at most six emoticon codes a message, the voice button and the head
// taps that ask for a player card. Rows are never redrawn; a row past the
// 21st removes the oldest with its rich text and head.
#include <cstdint>
#include <map>
#include <string>

#include "component/UIHeadImg.h"
#include "engine/core/Ref.h"
#include "engine/ui/EditBox.h"
#include "framework/module/BasicPanel.h"
#include "game/proxy/ChatProxy.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class ChatLinesPanel : public framework::BasicPanel {
public:
    static constexpr std::size_t MAX_ROWS = 21;
    static constexpr int MAX_INPUT_CHARS = 38;
    static constexpr int MAX_SEL_EMOTION_NUM = 5;
    static constexpr int PLACEHOLDER_TEXT = 901;
    static constexpr int INPUT_FONT_SIZE = 28;
    static constexpr const char* INPUT_IMAGE = "images/chat/input.png";
    static constexpr int VOICE_TEXT = 821;
    static constexpr int TOO_SOON_TEXT = 914;
    static constexpr const char* REPEAT_TEXT = "不可重复发送相同消息！";
    static constexpr int64_t SCROLL_DELAY_MS = 60;
    static constexpr int64_t FIRST_SCROLL_DELAY_MS = 30;
    static constexpr int64_t BADGE_DELAY_MS = 100;
    static constexpr int64_t REST_DELAY_MS = 10;
    static constexpr std::size_t FIRST_DRAWN = 10;

    // `channelTab`: the world and legion tabs take speech input while shown
    // and ignore taps on the operators' heads.
    ChatLinesPanel(framework::BasicView& view, const std::string& name, int tab, bool channelTab)
        : BasicPanel(view, name, engine::Value(), nullptr, false, name), _tab(tab), _channelTab(channelTab) {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;
    void onHideHandler() override;

    // Adds one row for the line, marked seen.
    void updateChatLineInfo(const engine::Value& line);
    // Appends the face's code to the entry box, the seventh of a message refused.
    void selectEmotion(int64_t faceId);
    void canTouchEmotion();
    // The emoticon button: opens the picker for this tab, or closes it.
    void onEmotionTouch();
    void closeEmotion();
    void onClickActor(const engine::Value& touch);
    void onClickMyActor();
    // A tapped share link: the view opens what the line points to.
    void onClickLink(const engine::Value& line);
    // A tapped red-packet bubble, and the opening it or one of its elements
    // asks for {sender, Id}: the activities open the packet on the server.
    void onRedPacketTouch(const engine::Value& touch);
    void openRedPacket(const engine::Value& opening);
    void onVoiceTouch();
    void onNewLinesTouch();
    void onScrolledToBottom();
    void scrollToBottom();
    void hideOwnBadge();

    component::UIHeadImg* headOf(engine::Node* holder, const engine::Value& record);

    engine::ListView* getListView();
    std::string getInputText();
    void setInputText(const std::string& text);
    int64_t getCurNotSeeChatNum();

protected:
    // The player's own line as the panel draws it at sending, never from the
    // store; `withLevel` adds the level and the legion's name.
    engine::Value ownLine(const std::string& context, int64_t type, bool withLevel);
    // The common part of a send: the emoticon count starts again.
    void startSend();
    void takeMyType();
    // Tells the player the store's verdict on a channel line; once the line
    // is out, empties the entry box and takes the emoticon type. True then.
    bool endSend(ChatProxy::WorldSend verdict);
    // The player's own lines are drawn when they are sent, not again.
    bool isOwn(const engine::Value& line);
    void hideOwnBadgeLater();
    void scrollToBottomLater(int64_t delayMs);
    void showNewLines();
    void removeFirstRow();
    // Whether a head tap of this id asks for a card: never for a system line,
    // and on a channel tab not for an id opening with four bytes of 255, the
    // operators'.
    bool asksCard(const engine::Value& playerId);
    // The world and legion tabs: lines 1 to 10 at once and the rest 10 ms
    // later, the player's own skipped unless `all`.
    void drawLines(const engine::Value& lines, bool all);
    void drawPending();
    void onSpeechResult(const engine::Value& text);

    int _tab;
    bool _channelTab;
    bool _listening = false;
    engine::ListView* _list = nullptr;
    engine::WeakRef<engine::EditBox> _input;
    engine::Value _playerId;
    std::string _roleName;
    int64_t _vipLevel = 0;
    int64_t _myType = 0;
    int64_t _curSelEmotionNum = 0;
    bool _isEmotion = false;
    int64_t _curNotSeeChatNum = 0;
    int64_t _shownNotSee = 0;
    std::map<engine::Node*, engine::RefPtr<component::UIHeadImg>> _heads;
    engine::Value _pendingLines = engine::Value::list();
    bool _pendingAll = false;
};

}  // namespace game
