// Share links tapped in the chat window: each kind opens what it points to
// (the soldier card in its share look, the report viewers, the legion or its
// apply window), and a link finds its payload only under the channel it
// arrived in, so one under another channel, or after logout, opens nothing.
#include "ChatFixture.h"
#include "game/proxy/ShareProxy.h"

namespace entrytest {
namespace {

using engine::Value;

struct ChatViewTest : ChatFixture {
    ChatViewTest() {
        for (const char* module : {"LegionModule", "LegionApplyModule", "MailModule", "ArenaMailModule"})
            addModule(module);
    }
    game::ShareProxy& shares() { return *dynamic_cast<game::ShareProxy*>(game->getProxy("Share")); }
    // A share of the kind under the key into the channel, as the server pushes it.
    void shared(int64_t channel, int64_t kind, int64_t key, const Value& payload) {
        const char* fields[] = {"", "soldierInfo", "areanInfo", "reportInfo"};
        Value push = Value::map({{"rs", 0}, {"shareType", channel}, {"type", kind},
                                 {"chat", line(other, "分享", ++time, channel)}});
        push.set(kind == 1 ? "typeId" : "id", key);
        if (kind <= 3) push.set(fields[kind], payload);
        game->netChannel().deliver(25, 250000, push);
        step(0.25);
    }
    // The link line as the store handed it to the chat, tapped in the world tab.
    void tapLink(int64_t channel, int64_t kind, const std::string& key) {
        world().onClickLink(Value::map({{"shareId", kind}, {"shareName", key}, {"type", channel}}));
        step(0.5);
    }
    int64_t time = 100;
};

TEST_F(ChatViewTest, ALinkOpensWhatItPointsTo) {
    startChat();
    openChat();
    shared(1, 3, 88, Value::map({{"id", 88}}));
    shared(1, 2, 5, Value::map({{"id", 5}}));
    shared(2, 5, 31, Value());
    struct Case {
        const char* what;
        int64_t channel, kind;
        const char* key;
        const char* module;
    } cases[] = {
        {"a battle report", 1, 3, "88", "MailModule"},
        {"an arena report", 1, 2, "5", "ArenaMailModule"},
        {"a recruitment, for a legion member", 2, 5, "31", "LegionModule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        tapLink(c.channel, c.kind, c.key);
        EXPECT_TRUE(opened(c.module));
    }

    shared(1, 1, 401, Value::map({{"typeid", 401}, {"num", 12}}));
    tapLink(1, 1, "401");
    game::UISoldierInfo* card = chatView().getSoldierInfo();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getTypeId(), 401);
    EXPECT_FALSE(card->getChildByName("worldShareBtn")->isVisible()) << "a shared card offers no share";
}

TEST_F(ChatViewTest, ARecruitmentOpensTheApplyWindowForAPlayerWithoutALegion) {
    startChat(false);
    openChat();
    shared(1, 5, 31, Value());
    journal.clear();
    tapLink(1, 5, "31");
    EXPECT_TRUE(opened("LegionApplyModule"));
    EXPECT_FALSE(opened("LegionModule"));
}

TEST_F(ChatViewTest, ALinkWithoutItsPayloadOpensNothing) {
    startChat();
    openChat();
    shared(1, 3, 88, Value::map({{"id", 88}}));
    struct Case {
        const char* what;
        int64_t channel;
        bool logout;
    } cases[] = {
        {"under another channel", 2, false},
        {"after logout", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.logout) shares().resetAttr();
        journal.clear();
        tapLink(c.channel, 3, "88");
        EXPECT_FALSE(opened("MailModule"));
    }
}

}  // namespace
}  // namespace entrytest
