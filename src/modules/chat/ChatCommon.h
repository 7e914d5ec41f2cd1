#pragma once
// The one drawer of chat rows: a line (M14.ChatInfo with its client marks)
// into one row of a chat tab's list, on the player's side or the other's,
// with the name line, time, VIP badge, special tag and head, and its content
// as a share link, a red packet or plain text with emoticons. The bubble fits
// the content and the row grows downwards by what the bubble passes the
// template's 60. What the server wrote is bounded before it is laid out: a
// line of at most MAX_CHARS characters, font sizes within MIN_FONT_SIZE to
// MAX_FONT_SIZE, so a hostile line draws as bounded plain text.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace engine {
class Widget;
}

namespace game {

class ChatLinesPanel;

// What a row reads of the panel that draws it: the player, the VIP level read
// at the panel's last show and its copy of the special type.
struct ChatRowOwner {
    engine::Value playerId;
    std::string roleName;
    int64_t vipLevel = 0;
    int64_t myType = 0;
    ChatLinesPanel& panel;
};

class ChatCommon {
public:
    static constexpr double TEXT_WIDTH = 440;
    static constexpr double RED_PACKET_WIDTH = 381;
    static constexpr double RED_PACKET_HEIGHT = 71;
    static constexpr double TEMPLATE_BUBBLE_HEIGHT = 60;
    static constexpr double MIN_BUBBLE_WIDTH = 60;
    static constexpr double NARROW_TEXT = 45;
    static constexpr std::size_t MAX_CHARS = 300;
    static constexpr int64_t MIN_FONT_SIZE = 12;
    static constexpr int64_t MAX_FONT_SIZE = 40;
    static constexpr int SPECIAL_TEXT = 908;
    static constexpr const char* OWN_RED_PACKET = "images/chat/bgMy.png";
    static constexpr const char* RED_PACKET = "images/chat/redbagBg.png";

    // Draws the line into the row (a copy of the list's template) and sets the row's height.
    static void CommonRender(engine::Widget* row, const engine::Value& line, const ChatRowOwner& owner);
    // A named widget of a row.
    static engine::Widget* getChild(engine::Widget* row, const std::string& name);
    // The elements as drawn: texts cut to MAX_CHARS characters in all, font sizes clamped.
    static engine::Value boundElements(const engine::Value& elements);
    // All eight bytes 0 (a system line) or all 255 (a game-master notice).
    static bool isSystemSender(const engine::Value& playerId);
    // What a tap opens of a red packet's elements: {sender: the first
    // element's txt or "", Id: the tapped element's data as a number, or for
    // the bubble (null `tapped`) the first element's data, else the second's};
    // Id is null when that data is no number.
    static engine::Value redPacketOpening(const engine::Value& elements, const engine::Value* tapped);
};

}  // namespace game
