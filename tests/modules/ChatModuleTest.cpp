// The chat window over the real stores: the tab an opening shows (the open
// message, else the first channel with unread lines), the badges of the
// other tabs, news while the window is open, what closing reports to the
// toolbar and the special type asked once per module lifetime.
#include "ChatFixture.h"

namespace entrytest {
namespace {

using engine::Value;

// Takes the chat window through openings and closings, with the chat already started by the
// constructor. The tests push lines into channel 1 (world), channel 2 (legion) or the private
// chat, open the window with or without a message, and compare the selected tab, the badges, the
// closing report or the requests. Lines that should decide the tab have to arrive before openChat;
// lines that arrive later show up in the badges of the tabs not shown.
struct ChatModuleTest : ChatFixture {
    ChatModuleTest() { startChat(); }
};

TEST_F(ChatModuleTest, AnOpeningShowsTheTabOfItsMessageOrOfTheFirstUnreadChannel) {
    struct Case {
        const char* what;
        int world, legion, priv;
        Value extraMsg;
        std::string tab;
        std::vector<std::string> badges;  // world, legion, private
    };
    const Value card = Value::map({{"info", Value::map({{"name", "吕布"}, {"playerId", idOf(4)}})}});
    // A message's type wins over unread lines: with 3 world lines waiting, privateChat still opens
    // the private tab and the world badge keeps its 3. The shown tab has no badge of its own, so 2
    // world lines and 1 private line leave only the private "1".
    const std::vector<Case> cases{
        {"unread legion lines only", 0, 2, 0, Value(), "LegionChatPanel", {"", "", ""}},
        {"nothing unread", 0, 0, 0, Value(), "WorldChatPanel", {"", "", ""}},
        {"world and private lines", 2, 0, 1, Value(), "WorldChatPanel", {"", "", "1"}},
        {"private lines only", 0, 0, 1, Value(), "ChatPrivatePanel", {"", "", ""}},
        {"a private chat opened from a card", 3, 1, 0,
         Value::map({{"type", "privateChat"}, {"isCloseModule", true}, {"data", card}}), "ChatPrivatePanel",
         {"3", "1", ""}},
        {"the legion's information screen", 3, 1, 2, Value::map({{"type", "legionChat"}, {"isCloseModule", true}}),
         "LegionChatPanel", {"3", "", "2"}},
    };
    // Runs on through all cases, so no line shares its time with an earlier one and none can pass
    // for a line delivered again.
    int64_t time = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chat().resetAttr();
        for (int i = 0; i < c.world; ++i) lines(1, {line(other, "世界" + std::to_string(i), ++time)});
        for (int i = 0; i < c.legion; ++i) lines(2, {line(other, "军团" + std::to_string(i), ++time, 2)});
        for (int i = 0; i < c.priv; ++i) privateLine(line(other, "私聊" + std::to_string(i), ++time, 0));
        openChat(c.extraMsg);
        EXPECT_EQ(selectedTab(), c.tab);
        // A shown tab's badge is cleared only after 100 ms, so the badges are read after 200 ms.
        step(0.2);
        EXPECT_EQ((std::vector<std::string>{badge(1), badge(2), badge(3)}), c.badges);
        if (c.extraMsg["type"].asText() == "privateChat") {
            EXPECT_EQ(priv().getRecipientName(), "吕布");
            EXPECT_EQ(priv().getRecipientId(), idOf(4));
        }
        closeChat();
    }
}

TEST_F(ChatModuleTest, ClosingReportsTheUnreadWorldAndPrivateLinesButNeverTheLegions) {
    std::vector<std::string> reports;
    auto listener = engine::make<frameworktest::TestListener>("unread", reports);
    // Makes the listener record the event's data behind its name, which gives entries such as
    // "unread:4".
    listener->recordData();
    game->getMsgCenter().addEventListener(Value(game::AppEvent::NET_CHATNOTICE),
                                          Value(game::AppEvent::CHAT_NOSEE_UPDATE), listener->callback());
    lines(2, {line(other, "集合", 10, 2)});
    openChat(Value::map({{"type", "legionChat"}}));
    ASSERT_EQ(selectedTab(), "LegionChatPanel");
    lines(1, {line(other, "一", 11), line(other, "二", 12), line(other, "三", 13)});
    lines(2, {line(other, "四", 14, 2), line(other, "五", 15, 2)});
    privateLine(line(other, "悄悄话", 16, 0));
    EXPECT_EQ(badge(1), "3");
    EXPECT_EQ(badge(3), "1");
    closeChat();
    // 3 world lines and 1 private line make 4. The legion lines, one before the opening and two
    // after it, are left out of the sum.
    EXPECT_EQ(reports, std::vector<std::string>{"unread:4"});
    EXPECT_FALSE(state()->isModuleShow("ChatModule"));
}

TEST_F(ChatModuleTest, AWorldBatchWhileTheLegionTabShowsRaisesTheWorldBadgeUntilTheWorldTabDrawsIt) {
    openChat(Value::map({{"type", "legionChat"}}));
    lines(1, {line(other, "一", 11), line(other, "二", 12)});
    EXPECT_EQ(badge(1), "2");
    // The hidden world tab may have no list yet, hence the null check; if it has one, it must not
    // have drawn the batch.
    EXPECT_TRUE(world().getListView() == nullptr || rowTexts(world()).empty());
    frame().showPanel(game::WorldChatPanel::NAME, Value());
    EXPECT_EQ(rowTexts(world()), (std::vector<std::string>{"一", "二"}));
    // Frames of 0.05 s and 0.06 s put one check at 50 ms and the next at 110 ms, on either side of
    // the delay.
    stage.director.stepFrame(0.05);
    EXPECT_EQ(badge(1), "2") << "the badge waits 100 ms";
    stage.director.stepFrame(0.06);
    EXPECT_EQ(badge(1), "");
}

TEST_F(ChatModuleTest, TheSpecialTypeIsAskedOncePerModuleLifetime) {
    // Drops the requests made while the chat started, so only those of the two openings are
    // counted.
    forgetSent();
    openChat();
    closeChat();
    openChat();
    EXPECT_EQ(sent(140009), std::vector<std::string>{"{}"});
}

}  // namespace
}  // namespace entrytest
