// The chat store: lines merged per channel (held copies kept, the newest 20,
// legion red packets raised but never kept), the player's own lines and the
// unread counts, the world pacing before anything is sent, a world line the
// server refused, opening a private chat and the block lists.
#include "game/proxy/ChatProxy.h"

#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "game/events/AppEvent.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::ChatProxy;

// Feeds server replies straight into the chat store's handlers, without a chat window, and checks
// what it keeps, counts, raises and sends. line builds one chat line with an optional extra field,
// and batch wraps lines as a 140000 reply for one channel. After a reply the tests read the
// store's lists and unread counts, the events in journal and the requests in game.channel.sent.
// Some list getters mark lines as seen, so an unread count has to be read before the list.
Value line(const Value& playerId, const std::string& context, int64_t time, const char* mark = nullptr,
           const Value& markValue = Value(true)) {
    Value chat = Value::map({{"playerId", playerId}, {"context", context}, {"time", time}, {"name", "貂蝉"}});
    if (mark) chat.set(mark, markValue);
    return chat;
}

Value batch(int64_t type, std::vector<Value> chats) {
    return Value::map({{"type", type}, {"chats", Value::listOf(std::move(chats))}});
}

// Keeps the list's order, so a comparison checks the sorting as well as the texts.
std::vector<std::string> contexts(const Value& lines) {
    std::vector<std::string> texts;
    for (const Value& chat : lines.items()) texts.push_back(chat["context"].asText());
    return texts;
}

// Builds an expected journal entry in the form the listeners write, the event name, a colon and
// the described data, so the payload is compared along with the name.
std::string event(std::string_view name, const Value& data) { return std::string(name) + ":" + data.describe(); }

class ChatProxyTest : public modulestest::LegionFixture {
protected:
    // Members are initialised before this body runs, so the store already exists when role 7 logs
    // in. Closing events are recorded as "close:" entries in the same journal as the others, which
    // lets a test check their order. The last line drops the requests made during this set-up.
    ChatProxyTest() {
        loginRole(7);
        auto listener = engine::make<frameworktest::TestListener>("close", journal);
        listener->recordData();
        centre.addEventListener(Value("module_event"), Value("module_close_event"), listener->callback());
        closes = listener;
        listenModuleOpens();
        listen({AppEvent::PROXY_GET_CHAT_INFO, AppEvent::PROXY_PRIVATECHAT, AppEvent::PROXY_SHIELDCHAT_INFO});
        game.channel.sent.clear();
    }
    const Value other = modulestest::playerIdOf(9);
    // Holds a reference to the listener, so it lives as long as the fixture and not just until the
    // constructor ends.
    engine::RefPtr<frameworktest::TestListener> closes;
    ChatProxy& store = add(engine::make<ChatProxy>());
};

TEST_F(ChatProxyTest, BatchesMergeIntoTheNewestTwentyOfEachChannel) {
    struct Case {
        const char* what;
        int64_t type;
        std::vector<Value> held, arriving;
        std::vector<std::string> kept;
        int64_t unread;
        bool raised;
    };
    std::vector<Value> twentyFive;
    std::vector<std::string> newestTwenty;
    // Built from the newest line to the oldest, so the expected ascending order can only come from
    // the store's own sorting. Of the times 101 to 125 the store keeps 106 to 125, which are 第6 to
    // 第25.
    for (int i = 25; i >= 1; --i) twentyFive.push_back(line(other, "第" + std::to_string(i), 100 + i));
    for (int i = 6; i <= 25; ++i) newestTwenty.push_back("第" + std::to_string(i));
    // Text alone does not make a line the same. In the first case 早 at time 10 matches the held
    // line, whose seen mark survives, while 早 at time 11 is new: two lines are kept and one is
    // unread. In the legion case 令 and 收到 make 2 unread, as the red packet is neither kept nor
    // counted.
    Case cases[] = {
        {"a line delivered again keeps the held copy and its seen mark", 1,
         {line(other, "早", 10, "isRender")}, {line(other, "早", 10), line(other, "早", 11)},
         {"早", "早"}, 1, true},
        {"25 world lines leave the 20 newest, in time order", 1, {}, twentyFive, newestTwenty, 20, true},
        {"a legion red packet is raised but not kept", 2, {line(other, "令", 5)},
         {line(other, "红包", 6, "extendValue", Value(1)), line(other, "收到", 7)}, {"令", "收到"}, 2, true},
        {"a batch of another channel is ignored", 0, {}, {line(other, "私", 3)}, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store, so its lists and counts are emptied before each.
        store.resetAttr();
        store.onTriggerNet140000Resp(batch(c.type, c.held));
        // The held lines go through the same handler and may raise an event too, so the journal is
        // cleared before the batch under test.
        journal.clear();
        const Value arriving = batch(c.type, c.arriving);
        store.onTriggerNet140000Resp(arriving);
        // The event carries the batch as it arrived, including the red packet and lines already
        // held, so a listener can get more than the store keeps.
        EXPECT_EQ(journal, c.raised ? std::vector<std::string>{event(AppEvent::PROXY_GET_CHAT_INFO, arriving)}
                                    : std::vector<std::string>{});
        if (c.type == ChatProxy::CHANNEL_LEGION) {
            EXPECT_EQ(store.getNotRenderLegionChatNum(), c.unread);
            EXPECT_EQ(contexts(store.getLegionChatList()), c.kept);
        } else {
            // The channel 0 case ends up here as well and shows that such a batch leaves the world
            // list empty. Passing true returns seen lines too: in the first case both 早 come back
            // although only one is unread.
            EXPECT_EQ(store.getNotRenderWorldChatNum(), c.unread);
            EXPECT_EQ(contexts(store.getNotRenderWorldChat(true)), c.kept);
        }
    }
}

TEST_F(ChatProxyTest, ThePlayersOwnLinesCountAsSeenSaveTheChannelsExceptions) {
    struct Case {
        const char* what;
        int64_t channel;
        const char* mark;
        Value markValue;
        // Counts only the player's own line. The other player's line, delivered with it, adds one
        // more, so an own world red packet gives 1 + 1 = 2 and an own plain line gives 0 + 1 = 1.
        int64_t unread;
    } cases[] = {
        {"an own plain world line", 1, nullptr, Value(true), 0},
        {"an own world red packet", 1, "extendValue", Value(1), 1},
        {"an own world share link", 1, "isShare", Value(true), 1},
        {"an own world notice line", 1, "isNotice", Value(true), 1},
        {"an own plain legion line", 2, nullptr, Value(true), 0},
        {"an own legion share link", 2, "isShare", Value(true), 1},
        {"an own legion notice line", 2, "isNotice", Value(true), 0},
        {"an own private line", 0, nullptr, Value(true), 0},
        {"an own private share link", 0, "isShare", Value(true), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.resetAttr();
        const Value own = line(selfId, "我的", 20, c.mark, c.markValue);
        const Value others = line(other, "别人的", 21);
        if (c.channel == ChatProxy::CHANNEL_PRIVATE) {
            // Private lines arrive one at a time under chatInfo, not in a batch with a type.
            store.onTriggerNet140003Resp(Value::map({{"chatInfo", own}}));
            store.onTriggerNet140003Resp(Value::map({{"chatInfo", others}}));
            EXPECT_EQ(store.getNotRenderPrivateChatNum(), c.unread + 1);
            // Own private lines are left out of this list, even share links. Reading it marks the
            // rest as seen, which is why the count before was 1 and the next one is 0.
            EXPECT_EQ(contexts(store.getPrivateChatInfo()), std::vector<std::string>{"别人的"});
            EXPECT_EQ(store.getNotRenderPrivateChatNum(), 0);
        } else if (c.channel == ChatProxy::CHANNEL_WORLD) {
            store.onTriggerNet140000Resp(batch(c.channel, {own, others}));
            EXPECT_EQ(store.getNotRenderWorldChatNum(), c.unread + 1);
            // Passing false returns only the unseen lines and marks them as seen, so the count
            // drops to 0. The size has to match the count read just before.
            EXPECT_EQ(store.getNotRenderWorldChat(false).size(), static_cast<std::size_t>(c.unread + 1));
            EXPECT_EQ(store.getNotRenderWorldChatNum(), 0);
        } else {
            store.onTriggerNet140000Resp(batch(c.channel, {own, others}));
            EXPECT_EQ(store.getNotRenderLegionChatNum(), c.unread + 1);
            // The legion panel marks each line as it draws it.
            EXPECT_EQ(store.getNotRenderLegionChat(false).size(), static_cast<std::size_t>(c.unread + 1));
            EXPECT_EQ(store.getNotRenderLegionChatNum(), c.unread + 1);
        }
    }
}

TEST_F(ChatProxyTest, WorldLinesArePacedBeforeAnythingIsSent) {
    using S = ChatProxy::WorldSend;
    struct Send {
        double after;  // seconds after the previous send
        const char* text;
        S outcome;
    };
    struct Case {
        const char* what;
        std::vector<Send> sends;
    } cases[] = {
        {"a second line within 5 s is refused; 5 s after the first one passes",
         {{0, "甲", S::Sent}, {4, "乙", S::TooSoon}, {1, "乙", S::Sent}}},
        {"a repeat is refused and does not count for the pacing",
         {{0, "甲", S::Sent}, {6, "甲", S::Repeat}, {0, "乙", S::Sent}}},
        {"a repeat stays refused; the next new line passes at once and paces the one after",
         {{0, "甲", S::Sent}, {5, "乙", S::Sent}, {5, "乙", S::Repeat}, {0, "乙", S::Repeat}, {0, "丙", S::Sent},
          {0, "丁", S::TooSoon}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case has no last text and no pacing time, so the first send passes
        // at once.
        ChatProxy& fresh = add(engine::make<ChatProxy>());
        for (const Send& send : c.sends) {
            // Gaps run from the previous attempt, refused or not. In the first case the attempts
            // fall at 0, 4 and 5 s: 4 s is too soon, and 5 s passes because the refusal did not
            // restart the pacing. In the last case 乙 is sent at 5 s and refused twice as a repeat
            // at 10 s; 丙 then passes, 5 s after 乙, and 丁 at the same moment is too soon.
            step(send.after);
            game.channel.sent.clear();
            EXPECT_EQ(fresh.sendWorldChat(send.text), send.outcome) << send.text;
            if (send.outcome == S::Sent) {
                ASSERT_EQ(game.channel.sent.size(), 1u);
                // Compares the whole request as text, so a missing or additional field fails too.
                EXPECT_EQ(game.channel.sent[0]["obj"].describe(),
                          Value::map({{"type", 1}, {"context", send.text}, {"contextType", 1}}).describe());
            } else {
                EXPECT_TRUE(game.channel.sent.empty());
            }
        }
    }
}

TEST_F(ChatProxyTest, AWorldLineTheServerRefusesIsKeptForTheEntryBox) {
    ASSERT_EQ(store.sendWorldChat("援军"), ChatProxy::WorldSend::Sent);
    // Another player's line says nothing about the sent text: it must neither hand 援军 back nor
    // make the store forget it, as the refusal that follows still has to return it.
    store.onTriggerNet140000Resp(batch(1, {line(other, "路过", 30)}));
    EXPECT_EQ(store.takeRefusedWorldText(), "");
    store.onTriggerNet140000Resp(Value::map({{"rs", 3}}));
    EXPECT_EQ(store.takeRefusedWorldText(), "援军");
    // Taking the text also clears it, so one refusal fills the entry box only once.
    EXPECT_EQ(store.takeRefusedWorldText(), "");
    // The refusal leaves the held lines alone, and the refused text never becomes one of them.
    EXPECT_EQ(contexts(store.getNotRenderWorldChat(true)), std::vector<std::string>{"路过"});
}

TEST_F(ChatProxyTest, AWorldLineTheServerTookIsNotHandedBackByALaterRefusal) {
    ASSERT_EQ(store.sendWorldChat("援军"), ChatProxy::WorldSend::Sent);
    // The player's own line in a batch shows that the server took it, so the store has to let go
    // of the remembered text here.
    store.onTriggerNet140000Resp(batch(1, {line(selfId, "援军", 30)}));
    ASSERT_EQ(store.sendLegionChat("集合"), ChatProxy::WorldSend::Sent);
    // World and legion sends share the 140000 reply, and this refusal answers the legion line. If
    // 援军 were still remembered, it would wrongly return to the world entry box.
    store.onTriggerNet140000Resp(Value::map({{"rs", -2}}));
    EXPECT_EQ(store.takeRefusedWorldText(), "");
}

TEST_F(ChatProxyTest, APrivateChatOpensFromACardOnlyOnASuccessfulReply) {
    // The card nests the player under info, while the server's reply carries the same fields as
    // its info. The card itself is what the opened window later gets as data.
    const Value card = Value::map({{"info", Value::map({{"playerId", other}, {"name", "吕布"}})}});
    const Value target = Value::map({{"playerId", other}, {"name", "吕布"}});
    store.enterPrivate(card);
    ASSERT_EQ(sentCommands(), std::vector<int64_t>{140004});
    // Opening from a card asks by id with type 0; a send from the chat window asks by name with
    // type 1.
    EXPECT_EQ(game.channel.sent[0]["obj"].describe(), Value::map({{"type", 0}, {"playerId", other}}).describe());
    journal.clear();
    // A failed reply raises nothing but leaves the card pending, since the successful reply after
    // it still opens the chat.
    store.onTriggerNet140004Resp(Value::map({{"rs", 5}}));
    EXPECT_TRUE(journal.empty());
    store.onTriggerNet140004Resp(Value::map({{"rs", 0}, {"info", target}}));
    const Value extraMsg = Value::map({{"type", "privateChat"}, {"isCloseModule", true}, {"data", card}});
    // The order matters: the chat window is closed first and then opened again with the card, so
    // the opening message is the one that picks the private tab.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           R"(close:{"moduleName":"ChatModule"})",
                           "open:" + Value::map({{"moduleName", "ChatModule"}, {"extraMsg", extraMsg}}).describe()}));
    journal.clear();
    // Without a card pending, the chat window's own private send goes on.
    store.onTriggerNet140004Resp(Value::map({{"rs", 0}, {"info", target}}));
    // The first success used up the card, so an identical reply now only raises the event with the
    // player.
    EXPECT_EQ(journal, std::vector<std::string>{event(AppEvent::PROXY_PRIVATECHAT, target)});
}

TEST_F(ChatProxyTest, UnblockingAsksTheBlockListOfTheKindAskedLast) {
    // Two kinds are asked for in turn, which leaves 1 as the kind the store remembers.
    store.onShieldPlayerListReq(0);
    store.onShieldPlayerListReq(1);
    game.channel.sent.clear();
    store.onTriggerNet140007Req(Value::map({{"type", 1}, {"playerId", other}}));
    // The reply names no kind, so the list request that follows it has to take its type from the
    // last one asked.
    store.onTriggerNet140007Resp(Value::map({{"rs", 2}}));
    ASSERT_EQ(sentCommands(), (std::vector<int64_t>{140007, 140006}));
    EXPECT_EQ(game.channel.sent[1]["obj"].describe(), Value::map({{"type", 1}}).describe());
    journal.clear();
    const Value infos = Value::list({Value::map({{"playerId", other}, {"name", "吕布"}, {"iconId", 2}})});
    // The reply says type 0, yet the event must say 1: the store replaces the reply's type with
    // the kind it asked for last and passes the other fields on.
    store.onTriggerNet140006Resp(Value::map({{"rs", 0}, {"type", 0}, {"infos", infos}}));
    EXPECT_EQ(journal, std::vector<std::string>{event(AppEvent::PROXY_SHIELDCHAT_INFO,
                                                      Value::map({{"rs", 0}, {"type", 1}, {"infos", infos}}))});
}

}  // namespace
