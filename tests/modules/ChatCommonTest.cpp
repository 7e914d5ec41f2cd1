// Chat rows as ChatCommon draws them into the world tab's list: the side, the
// name line by channel and sender, the time, the bubble's size by content
// (plain text, emoticons, share links, red packets) and the row's growth, the
// packet a red packet's tap opens, and hostile server text drawn bounded or,
// when it cannot be read, as the plain text it is.
#include "modules/chat/ChatCommon.h"

#include <algorithm>
#include <array>

#include "ChatFixture.h"
#include "component/UIRetPacket.h"
#include "component/rich/RichLabel.h"
#include "component/rich/RichTextMgr.h"
#include "engine/ui/ImageView.h"

namespace entrytest {
namespace {

using engine::Value;
using game::ChatCommon;

// The window is opened in the constructor, so a test body can draw at once. The ids and helpers of
// ChatFixture are ready by then, because a base is built before this body runs.
struct ChatCommonTest : ChatFixture {
    ChatCommonTest() {
        startChat();
        openChat();
    }
    // Puts a line through the world panel's own update and hands back the newest row, the last of
    // the list. The list owns the row; the pointer is good as long as the row stays in it.
    engine::Widget* draw(const Value& chat) {
        world().updateChatLineInfo(chat);
        return world().getListView()->getItems().back().get();
    }
    // A label that is missing and one that is invisible both give "<hidden>", so the tables can
    // expect an absent name, legion or time with one word.
    static std::string text(engine::Widget* row, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(ChatCommon::getChild(row, name));
        return label && label->isVisible() ? label->getString() : "<hidden>";
    }
    static bool shown(engine::Widget* row, const std::string& name) {
        engine::Widget* w = ChatCommon::getChild(row, name);
        return w && w->isVisible();
    }
    // Null when the row has no rich label, which is why the tests assert it before reading its
    // lines or size.
    static chat::RichLabel* rich(engine::Widget* row) {
        return dynamic_cast<chat::RichLabel*>(row->getChildByName("RichLabel"));
    }
    // Player ids are strings of eight bytes, as idOf() builds them. The count constructor is
    // needed for the zero bytes below, since a plain literal would end at the first of them.
    const std::string gm = std::string(8, '\xff');
    const std::string nobody = std::string(8, '\0');
};

TEST_F(ChatCommonTest, TheNameLineFollowsTheChannelAndTheSender) {
    struct Case {
        const char* what;
        Value playerId;
        int64_t type;
        std::string legion;
        int64_t extendValue;
        const char* nameWidget;
        std::string name, legionLabel, time;
        bool headReacts;
    };
    // line() writes the name 马超 and level 18 into all of these. The player's own lines still show
    // 赵云, so the name comes from the role, while the level shown is the line's 18 and not the
    // role's 20. The level prefix and the bracketed legion go with ordinary world lines; legion
    // lines, notices, system lines and the own red packet show the bare name.
    const std::vector<Case> cases{
        {"another player's world line", other, 1, "西凉铁骑", 0, "nameTxt", "Lv.18 马超", "[西凉铁骑]", "08:00", true},
        {"another player's legion line", other, 2, "西凉铁骑", 0, "nameTxt", "马超", "<hidden>", "08:00", true},
        {"a game-master notice", Value(gm), 1, "西凉铁骑", 0, "nameTxt", "马超", "<hidden>", "08:00", false},
        {"a system line", Value(nobody), 1, "", 0, "nameTxt", "马超", "<hidden>", "08:00", false},
        {"the player's own world line", self, 1, "虎豹骑", 0, "myName", "Lv.18 赵云", "[虎豹骑]", "<hidden>", false},
        {"the player's own legion line", self, 2, "虎豹骑", 0, "myName", "赵云", "<hidden>", "<hidden>", false},
        {"the player's own red packet", self, 1, "虎豹骑", 1, "myName", "赵云", "<hidden>", "<hidden>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The remainder 80000 is taken off 1700000000, which leaves 1699920000, a midnight in UTC.
        // The label reads 08:00 because the time is shown for UTC+8.
        Value chat = line(c.playerId, "你好", 1700000000 - 1700000000 % 86400 + 0, c.type);
        chat.set("legionName", c.legion);
        chat.set("extendValue", c.extendValue);
        // A red packet's context is a list of elements and not plain text, so the case needs one
        // that can be read.
        if (c.extendValue == 1) chat.set("context", "{{txt='赵云',data=5}}");
        engine::Widget* row = draw(chat);
        EXPECT_EQ(text(row, c.nameWidget), c.name);
        EXPECT_EQ(text(row, "legionName"), c.legionLabel);
        EXPECT_EQ(text(row, "timeText"), c.time);
        // Image_8 and actor2 are the bubble and head of the player's own side, Image_7 and actor
        // those of the others. One side must be hidden while the other shows.
        const bool own = c.playerId == self;
        EXPECT_EQ(shown(row, "Image_8"), own);
        EXPECT_EQ(shown(row, "Image_7"), !own);
        engine::Widget* holder = ChatCommon::getChild(row, own ? "actor2" : "actor");
        component::UIHeadImg* head = world().headOf(holder, Value::map({{"icon", 101}}));
        ASSERT_TRUE(head && head->getButton());
        // On the player's own lines the head is expected to be touchable whatever headReacts says.
        // For the others the table decides: a notice and a system line have a head that does not
        // react.
        EXPECT_EQ(head->getButton()->isTouchEnabled(), c.headReacts || own);
    }
}

TEST_F(ChatCommonTest, TheBubbleFitsItsContentAndTheRowGrowsDownwards) {
    // Growth is measured against the list's template row, so the expected numbers hold whatever
    // height the skin gives it.
    const double templateRow = world().getListView()->getItemModel()->getContentSize().height;
    struct Case {
        const char* what;
        Value chat;
        double width, height;  // the bubble's; 0 for "as the text is"
        double grow;           // the row past the template; -1 for "as the bubble is"
    };
    Value narrow = line(other, "好", 10);
    Value faces = line(other, "#笑#哭", 10);
    std::string fifty;
    // Appended in a loop because the character takes several bytes, which the count constructor of
    // a string cannot repeat. Fifty of them fill three lines.
    for (int i = 0; i < 50; ++i) fifty += "链";
    Value link = line(other, fifty, 10);
    link.set("isShare", true);
    Value packet = line(other, "{{txt='马超',data=77},{txt='发了一个红包'}}", 10);
    // extendValue 1 is what makes a line a red packet; without it the context would be drawn as an
    // ordinary message.
    packet.set("extendValue", 1);
    const std::vector<Case> cases{
        {"a narrow plain line", narrow, ChatCommon::MIN_BUBBLE_WIDTH, 0, 0},
        {"a red packet", packet, ChatCommon::RED_PACKET_WIDTH, ChatCommon::RED_PACKET_HEIGHT, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Widget* row = draw(c.chat);
        const engine::Size bubble = ChatCommon::getChild(row, "Image_7")->getContentSize();
        EXPECT_EQ(bubble.width, c.width);
        // A height of 0 in the table means that the bubble's height is left to the text and not
        // compared.
        if (c.height > 0) {
            EXPECT_EQ(bubble.height, c.height);
        }
        EXPECT_DOUBLE_EQ(row->getContentSize().height - templateRow, c.grow);
    }
    // A line of two face codes draws two pictures and no text.
    engine::Widget* row = draw(faces);
    // The face codes are first resolved directly, so a wrong picture in the configuration is told
    // apart from a fault in drawing the row.
    const Value drawn = component::ComponentUtils::getChatItem(game->uiServices().configData, "#笑#哭");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]["img"].asText(), "images/faceIcon/face_1.png");
    EXPECT_EQ(drawn[1]["img"].asText(), "images/faceIcon/face_10.png");
    ASSERT_NE(rich(row), nullptr);
    EXPECT_EQ(rich(row)->getLines(), 1);
    // A share link of three lines: 20 a line and 40 more, the row 40 taller.
    row = draw(link);
    ASSERT_NE(rich(row), nullptr);
    // The height of 100 below rests on exactly three lines, 3 * 20 + 40, so the count is settled
    // first.
    ASSERT_EQ(rich(row)->getLines(), 3);
    EXPECT_EQ(ChatCommon::getChild(row, "Image_7")->getContentSize().height, 100);
    EXPECT_DOUBLE_EQ(row->getContentSize().height - templateRow, 40);
    // A plain line that wraps: 20 higher than its text.
    Value wrapped = line(other, std::string(200, 'w'), 10);
    row = draw(wrapped);
    ASSERT_GT(rich(row)->getLines(), 1);
    EXPECT_DOUBLE_EQ(ChatCommon::getChild(row, "Image_7")->getContentSize().height, rich(row)->getRealHeight() + 20);
    // Once the text wraps, the bubble takes the full text width and 25 more for its margins.
    EXPECT_DOUBLE_EQ(ChatCommon::getChild(row, "Image_7")->getContentSize().width, ChatCommon::TEXT_WIDTH + 25);
}

TEST_F(ChatCommonTest, TheContentStaysInsideItsBubble) {
    // The box a node covers on the screen: left, bottom, right, top.
    auto box = [](engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Size size = node->getContentSize();
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return std::array<double, 4>{low.x, low.y, high.x, high.y};
    };
    struct Case {
        const char* what;
        bool own;
        const char* context;
    } cases[] = {
        {"the player's plain line", true, "我来也"},
        {"the player's line ending in a face", true, "我来也#笑"},
        {"another's faces around text", false, "#笑欢迎#哭"},
        {"another's faces only", false, "#笑#哭#亲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Widget* row = draw(line(c.own ? self : other, c.context, 10));
        ASSERT_NE(rich(row), nullptr);
        // What the label draws: its texts and pictures.
        std::array<double, 4> content{1e9, 1e9, -1e9, -1e9};
        for (const auto& piece : rich(row)->getChildren()) {
            // Children that are no widgets or are invisible draw nothing the player sees and would
            // stretch the box wrongly.
            if (!dynamic_cast<engine::Widget*>(piece.get()) || !piece->isVisible()) continue;
            const auto b = box(piece.get());
            content = {std::min(content[0], b[0]), std::min(content[1], b[1]), std::max(content[2], b[2]),
                       std::max(content[3], b[3])};
        }
        const auto bubble = box(ChatCommon::getChild(row, c.own ? "Image_8" : "Image_7"));
        EXPECT_GE(content[0], bubble[0]);
        EXPECT_LE(content[2], bubble[2]);
        // Guards the two checks above: with no visible piece the box stays inside out, both of
        // them would pass, and the width here would be negative.
        EXPECT_GT(content[2] - content[0], 0);
    }
}

TEST_F(ChatCommonTest, ARedPacketTapNamesTheSenderAndThePacket) {
    struct Case {
        const char* what;
        const char* context;
        int tapped;  // the element tapped, -1 the bubble
        std::string sender;
        Value id;
    } cases[] = {
        {"the bubble: the first element's data", "{{txt='马超',data=77},{txt='发了一个红包'}}", -1, "马超", Value(77)},
        {"the bubble: else the second's, as digits", "{{txt='张飞'},{txt='的红包',data='88'}}", -1, "张飞", Value(88)},
        {"a touchable element: its own data", "{{txt='关羽',data=5},{txt='点击领取',data=6}}", 1, "关羽", Value(6)},
        {"no number: nothing to open", "{{txt='貂蝉',data='abc'}}", -1, "貂蝉", Value()},
        {"no sender text", "{{data=9},{txt='红包'}}", -1, "", Value(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value elements = chat::RichTextMgr::getNoticeParams(c.context);
        // Kept in a local because redPacketOpening() takes a pointer; a null pointer stands for a
        // tap on the bubble.
        const Value tapped = c.tapped >= 0 ? elements[c.tapped]["data"] : Value();
        const Value opening = ChatCommon::redPacketOpening(elements, c.tapped >= 0 ? &tapped : nullptr);
        EXPECT_EQ(opening["sender"].asText(), c.sender);
        EXPECT_EQ(opening["Id"], c.id);
    }
}

TEST_F(ChatCommonTest, TappingARedPacketOpensItAndShowsTheResultCard) {
    using Message = testsupport::TestGameServer::Message;
    // The answer is set up before the first tap, so the second packet's request gets a result that
    // a card can be built from.
    gameServer.answer(23, 230018, [this](const Message&, const Value&) {
        const Value takers = Value::list({Value::map({{"name", "赵云"}, {"num", 12}})});
        return std::vector{gameServer.message(
            23, 230018, Value::map({{"rs", 0}, {"rbrInfo", takers}, {"getMoney", 12}, {"bagid", 1}}))};
    });
    std::string sender;
    // Listens on the Activity store for the event that shows the card, whose record must carry the
    // name of the packet's sender.
    game->getProxy("Activity")->addEventListener(
        game::AppEvent::PROXY_SHOW_REDPKGVIEW,
        engine::Callback::lambda([&sender](const Value& record) { sender = record["name"].asText(); }));
    // Tapped before the good packet, while the list of requests is still empty, so a stray request
    // could not hide behind the real one.
    Value nothing = line(other, "{{txt='貂蝉',data='abc'}}", 10);
    nothing.set("extendValue", 1);
    tap(ChatCommon::getChild(draw(nothing), "Image_7"));
    EXPECT_TRUE(sent(230018).empty()) << "a packet without a number is not asked for";

    Value packet = line(other, "{{txt='马超',data=77},{txt='发了一个红包'}}", 11);
    packet.set("extendValue", 1);
    tap(ChatCommon::getChild(draw(packet), "Image_7"));
    EXPECT_EQ(sent(230018), std::vector<std::string>{R"({"Id":77})"});
    // Gives the answer time to arrive; the card is looked for after that.
    step(0.5);
    ASSERT_NE(chatView().getRetPacket(), nullptr);
    EXPECT_TRUE(chatView().getRetPacket()->isVisible());
    EXPECT_EQ(sender, "马超") << "the card names the packet's sender";
}

TEST_F(ChatCommonTest, ANoticeTheReaderCannotTakeDrawsAsItsPlainText) {
    // The texts the label draws, in order.
    auto drawnText = [](chat::RichLabel* label) {
        std::string text;
        for (const auto& piece : label->getChildren())
            if (auto* t = dynamic_cast<engine::Text*>(piece.get()); t && t->isVisible()) text += t->getString();
        return text;
    };
    struct Case {
        const char* what;
        std::string context;
        bool share;  // else a red packet
        std::string drawn;
    };
    // A readable notice shows its txt and drops the markup, so the first case draws "[步兵]分享". The
    // two that break off cannot be parsed and must appear letter for letter, neither empty nor
    // half read.
    const std::vector<Case> cases{
        {"a system share link", "{{txt='[步兵]分享',color='#00FF00'}}", true, "[步兵]分享"},
        {"a system share link that breaks off", "{{txt='[步兵", true, "{{txt='[步兵"},
        {"a red packet that breaks off", "{{txt='马超的红包'", false, "{{txt='马超的红包'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value chat = line(c.share ? Value(nobody) : other, c.context, 10);
        // One flag chooses the way the row is drawn: isShare for the link, extendValue 1 for the
        // packet. The link comes from the system id and the packet from another player.
        chat.set(c.share ? "isShare" : "extendValue", c.share ? Value(true) : Value(1));
        engine::Widget* row = draw(chat);
        ASSERT_NE(rich(row), nullptr);
        EXPECT_EQ(drawnText(rich(row)), c.drawn);
    }
}

TEST_F(ChatCommonTest, HostileServerTextDrawsBounded) {
    struct Case {
        const char* what;
        std::string context;
        int64_t extendValue;
    };
    // The values are wrong in different ways: sizes far too large or below zero, a colour word
    // that is none, channels out of range with one left out, a text far past the cap, and a
    // literal that never closes.
    const std::vector<Case> cases{
        {"a huge font size", "{{txt='大',fontSize=100000,color='#FF0000'}}", 1},
        {"a negative font size", "{{txt='小',fontSize=-5}}", 1},
        {"a colour that is no colour", "{{txt='彩',color='zz'},{txt='色',color={r=999,g=-3}}}", 1},
        {"ten thousand characters", std::string(10000, 'x'), 0},
        {"a broken literal", "{{txt='未完", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value chat = line(other, c.context, 10);
        chat.set("extendValue", c.extendValue);
        engine::Widget* row = draw(chat);
        chat::RichLabel* label = rich(row);
        ASSERT_NE(label, nullptr);
        // The bound is 1080 pixels. A font size of 100000 taken as sent would break it with a
        // single character.
        EXPECT_LE(label->getRealHeight(), 27.0 * 40) << "at most 300 characters, 40 pixels high each";
        EXPECT_LE(label->getRealWidth(), ChatCommon::TEXT_WIDTH);
    }
    // The cap counts over all elements together: the 400 letters of the first use it up, so the
    // second is dropped entirely instead of being given a share of its own.
    const Value bounded = ChatCommon::boundElements(Value::list(
        {Value::map({{"txt", std::string(400, 'y')}, {"fontSize", 100000}}), Value::map({{"txt", "z"}, {"fontSize", 1}})}));
    ASSERT_EQ(bounded.size(), 1u) << "the cap is reached in the first element";
    EXPECT_EQ(bounded[0]["txt"].asText().size(), ChatCommon::MAX_CHARS);
    EXPECT_EQ(bounded[0]["fontSize"].asInt(), ChatCommon::MAX_FONT_SIZE);
}

}  // namespace
}  // namespace entrytest
