// The world, legion and private tabs over the real stores: the pacing and
// its reset, the refusals of each tab, a line the server refuses coming back
// into the entry box, the emoticon count, the list's 21 rows and its new-lines
// button, batches drawn ten at a time, the player's own lines drawn once and
// the speech input's result in the entry box.
#include "ChatFixture.h"
#include "game/const/TextWords.h"

namespace entrytest {
namespace {

using engine::Value;

// Exercises the world, legion and private tabs from the entry box to the request and from a
// delivered line to a drawn row. sendOn types a text and taps the send button; what leaves is read
// with sent and a refusal is read from toasts. Incoming lines pass through the chat store and are
// drawn over several frames, so the tests step time before they count rows. The panels keep their
// pacing and last text between sends, which makes the order of sends within a test matter.
struct ChatPanelsTest : ChatFixture {
    // The half second spent here adds to the gap a test asks for: a step of 4 s between two calls
    // puts their taps about 4.5 s apart, still inside the 5 s pacing.
    void sendOn(game::ChatLinesPanel& panel, const std::string& text) {
        panel.setInputText(text);
        tap(panel.child("sendPanel/sendBtn"));
        // Past the button's lock against double taps.
        step(0.5);
    }
};

TEST_F(ChatPanelsTest, EachTabPacesItsSendsAndRefusesRepeats) {
    startChat();
    struct Send {
        const char* tab;
        double after;
        const char* text;
        const char* recipient;  // private tab
        std::string toast;      // "" when it was sent
    };
    const std::string tooSoon = word(914), repeat = "不可重复发送相同消息！";
    struct Case {
        const char* what;
        std::vector<Send> sends;
    };
    // All cases run in one chat session, so each one starts with the pacing and last text the one
    // before left behind. The world repeat case therefore waits 6 s before its first text, while
    // the legion's first text needs no wait after a world send because that tab is paced
    // separately.
    const std::vector<Case> cases{
        {"world: a second text 4 s after the first is refused, a third 5 s after the first passes",
         {{"WorldChatPanel", 0, "甲", "", ""}, {"WorldChatPanel", 4, "乙", "", tooSoon},
          {"WorldChatPanel", 1, "丙", "", ""}}},
        {"world: a repeat 6 s later is refused and lets a new text pass at once",
         {{"WorldChatPanel", 6, "丁", "", ""}, {"WorldChatPanel", 6, "丁", "", repeat},
          {"WorldChatPanel", 0, "戊", "", ""}}},
        {"legion: paced on its own",
         {{"LegionChatPanel", 0, "集合", "", ""}, {"LegionChatPanel", 2, "出发", "", tooSoon},
          {"LegionChatPanel", 5, "出发", "", ""}, {"LegionChatPanel", 6, "出发", "", repeat}}},
        {"private: the same text to another player is no repeat",
         {{"ChatPrivatePanel", 6, "你好", "吕布", ""}, {"ChatPrivatePanel", 6, "你好", "吕布", repeat},
          {"ChatPrivatePanel", 0, "你好", "张飞", ""}}},
        {"private: an empty text, a missing recipient and the player himself",
         {{"ChatPrivatePanel", 6, "", "吕布", "不可发送空消息！"}, {"ChatPrivatePanel", 0, "在吗", "", "找不到对应的玩家"},
          {"ChatPrivatePanel", 6, "在吗", "赵云", "不能与自己私聊！"}}},
    };
    openChat();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Send& s : c.sends) {
            SCOPED_TRACE(s.text);
            step(s.after);
            frame().showPanel(s.tab, Value());
            auto& panel = *dynamic_cast<game::ChatLinesPanel*>(chatView().getPanel(s.tab));
            // The id stays idOf(4) for all private sends and only the name changes, so 吕布 and 张飞
            // are told apart by name. An empty name stands for a missing recipient, and 赵云 is the
            // player's own name.
            if (std::string(s.tab) == "ChatPrivatePanel")
                priv().updatePanel(Value::map({{"name", s.recipient}, {"playerId", idOf(4)}}));
            // Cleared after the tab and recipient are set, so the checks below see only what this
            // send caused.
            toasts.clear();
            forgetSent();
            sendOn(panel, s.text);
            const bool privateTab = std::string(s.tab) == "ChatPrivatePanel";
            // A private send first asks for the player by name with 140004, so that request is
            // searched for the recipient. The other two tabs put the text itself into 140000.
            const std::vector<std::string> requests = sent(privateTab ? 140004 : 140000);
            if (s.toast.empty()) {
                EXPECT_EQ(toasts, std::vector<std::string>{});
                ASSERT_EQ(requests.size(), 1u);
                EXPECT_NE(requests[0].find(privateTab ? s.recipient : s.text), std::string::npos) << requests[0];
            } else {
                EXPECT_EQ(toasts, std::vector<std::string>{s.toast});
                EXPECT_EQ(requests, std::vector<std::string>{});
            }
        }
    }
}

TEST_F(ChatPanelsTest, ALegionLineNeedsALegion) {
    // Starts the chat for a player who has no legion.
    startChat(false);
    openChat(Value::map({{"type", "legionChat"}}));
    sendOn(legion(), "集合");
    EXPECT_EQ(toasts, std::vector<std::string>{word(915)});
    // A refused text stays in the entry box, so the player need not type it again.
    EXPECT_EQ(legion().getInputText(), "集合");
}

TEST_F(ChatPanelsTest, AWorldLineTheServerRefusesComesBackIntoTheEntryBox) {
    startChat();
    // The reply has a non-zero rs and no chats, so it does not repeat the text; what comes back
    // into the box has to be remembered on the client's side.
    gameServer.answer(14, 140000, [this](const auto&, const Value&) {
        return std::vector{gameServer.message(14, 140000, Value::map({{"rs", -3}}))};
    });
    openChat();
    sendOn(world(), "援军速来");
    EXPECT_EQ(rowTexts(world()), std::vector<std::string>{"援军速来"}) << "drawn at once";
    // The own line is already a row by now; this gives the refusal time to arrive and return the
    // text to the box.
    step(1.5);
    EXPECT_EQ(world().getInputText(), "援军速来");
}

TEST_F(ChatPanelsTest, AMessageTakesSixEmoticonsUntilTheNextSendAttempt) {
    startChat();
    openChat();
    for (int face = 1; face <= 7; ++face) world().selectEmotion(face);
    EXPECT_EQ(world().getInputText(), "#笑#莫言#撇嘴#亲#困#晕") << "the seventh is refused";
    sendOn(world(), world().getInputText());
    world().setInputText("");
    // Sent about half a second after the first text, well inside the 5 s pacing.
    sendOn(world(), "太快");
    ASSERT_EQ(toasts, std::vector<std::string>{word(914)}) << "refused for the pacing";
    world().setInputText("");
    // Faces 8 to 13 go in and 14 is refused, so the full six are available again after the send
    // attempts.
    for (int face = 8; face <= 14; ++face) world().selectEmotion(face);
    EXPECT_EQ(world().getInputText(), "#怒#气炸#哭#坏笑#调皮#呆");
}

TEST_F(ChatPanelsTest, TheListKeepsTwentyOneRowsAndDrawsABatchTenAtATime) {
    startChat();
    openChat();
    std::vector<Value> fifteen, ten;
    for (int i = 1; i <= 15; ++i) fifteen.push_back(line(other, "第" + std::to_string(i), 100 + i));
    // Delivered straight to the channel and followed by single short frames, because the first
    // check has to fall between the first ten rows and the remaining five.
    game->netChannel().deliver(14, 140000, Value::map({{"type", 1}, {"chats", Value::listOf(fifteen)}}));
    stage.director.stepFrame(0.005);
    stage.director.stepFrame(0.001);
    EXPECT_EQ(rowTexts(world()).size(), 10u);
    step(0.1);
    EXPECT_EQ(rowTexts(world()).size(), 15u);
    for (int i = 16; i <= 25; ++i) ten.push_back(line(other, "第" + std::to_string(i), 100 + i));
    lines(1, ten);
    step(0.1);
    // 15 and 10 lines make 25, and the list keeps 21 rows, so the four oldest go: 第1 to 第4 are
    // gone and 第5 is now the first.
    const std::vector<std::string> rows = rowTexts(world());
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.front(), "第5");
    EXPECT_EQ(rows.back(), "第25");
}

TEST_F(ChatPanelsTest, ThePlayersOwnLineIsDrawnAtSendingAndNotAgain) {
    startChat();
    openChat();
    Value notice = line(Value(std::string(8, '\0')), "{{txt='系统公告：',color='#FFD700'},{txt='今晚八点攻城战'}}", 250);
    notice.set("name", "系统");
    Value packet = line(other, "{{txt='马超',data=77},{txt='的红包，手快有手慢无'}}", 251);
    packet.set("extendValue", 1);
    Value link = line(other, "[步兵]分享", 252);
    link.set("isShare", true);
    lines(1, {notice, line(other, "大家好#笑#喜大普奔", 249), packet, link});
    sendOn(world(), "我来也#龇牙");
    // The server sends the player's own line back with the text already drawn at sending. The
    // panel has to leave it out while still drawing 欢迎 from the same batch, or 我来也#龇牙 would appear
    // twice.
    Value mine = line(self, "我来也#龇牙", 300);
    mine.set("name", "赵云");
    lines(1, {mine, line(other, "欢迎", 301)});
    // Rows follow the order of the batch, not the times: the notice of time 250 stays ahead of the
    // line of time 249. The texts are compared in their raw form, with markup and emoticon codes.
    EXPECT_EQ(rowTexts(world()), (std::vector<std::string>{notice["context"].asText(), "大家好#笑#喜大普奔",
                                                           packet["context"].asText(), "[步兵]分享", "我来也#龇牙",
                                                           "欢迎"}));
    step(0.5);
    stage.render("ChatPanel-world");
}

TEST_F(ChatPanelsTest, NewLinesBelowTheVisiblePartAreCountedOnTheButton) {
    startChat();
    openChat();
    std::vector<Value> many;
    for (int i = 1; i <= 12; ++i) many.push_back(line(other, "第" + std::to_string(i), 100 + i));
    lines(1, many);
    step(0.2);
    // With twelve rows drawn and the list at its top, the end is out of view, so the next three
    // lines arrive unseen and are counted on the button.
    world().getListView()->jumpToTop();
    lines(1, {line(other, "甲", 200), line(other, "乙", 201), line(other, "丙", 202)});
    engine::Widget* button = world().child("sendPanel/Button_16");
    ASSERT_TRUE(button && button->isVisible());
    EXPECT_EQ(world().child<engine::Text>("sendPanel/Button_16/Message/number")->getString(), "3");
    tap(button);
    step(0.1);
    EXPECT_FALSE(button->isVisible());
    // The tap has to reset the panel's own count as well as hide the button; otherwise the next
    // unseen line would be counted on top of the old 3.
    EXPECT_EQ(world().getCurNotSeeChatNum(), 0);
}

TEST_F(ChatPanelsTest, APrivateLineGoesOutOnceTheServerNamesThePlayer) {
    startChat();
    // An unread private line before the opening is what makes the private tab the one shown.
    privateLine(line(other, "在吗？", 100, 0));
    openChat();
    ASSERT_EQ(selectedTab(), "ChatPrivatePanel");
    EXPECT_EQ(rowTexts(priv()), std::vector<std::string>{"在吗？"});
    priv().updatePanel(Value::map({{"name", "吕布"}, {"playerId", idOf(4)}}));
    forgetSent();
    priv().setInputText("明日来战");
    tap(priv().child("sendPanel/sendBtn"));
    // A private send takes two requests: 140004 with type 1 looks the player up by name, and only
    // after the reply does 140002 carry the line. The entry box is emptied and the line drawn
    // without waiting for it to come back in a batch.
    EXPECT_EQ(sent(140004), std::vector<std::string>{R"({"type":1,"name":"吕布"})"});
    EXPECT_EQ(sent(140002).size(), 1u);
    EXPECT_EQ(rowTexts(priv()), (std::vector<std::string>{"在吗？", "明日来战"}));
    EXPECT_EQ(priv().getInputText(), "");
    step(0.5);
    stage.render("ChatPrivatePanel");
}

TEST_F(ChatPanelsTest, TheSpeechResultFillsTheEntryBoxOfTheShownTab) {
    startChat();
    openChat();
    host.inject(engine::NativeEvent::SpeechResult, Value("一二三"));
    EXPECT_EQ(world().getInputText(), "一二三");
    frame().showPanel(game::ChatPrivatePanel::NAME, Value());
    // The shown private tab ignores this result and the hidden world tab does not hear it, so 四五
    // ends up in neither box.
    host.inject(engine::NativeEvent::SpeechResult, Value("四五"));
    EXPECT_EQ(priv().getInputText(), "") << "the private tab takes no speech";
    frame().showPanel(game::WorldChatPanel::NAME, Value());
    EXPECT_EQ(world().getInputText(), "一二三") << "a hidden tab does not listen";
}

}  // namespace
}  // namespace entrytest
