// The share store: payloads kept by channel, kind and key (a later one
// replacing the earlier), each answer's line handed to the chat as a link,
// refusals keeping nothing, and logout emptying the store.
#include "game/proxy/ShareProxy.h"

#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "game/proxy/ChatProxy.h"

namespace {

using engine::Value;
using game::ShareProxy;

// Feeds hand-built share replies to a ShareProxy that stands beside a ChatProxy, then reads both:
// the payload from the store, and the line from the chat list of its channel. The two proxies are
// members and so exist before the constructor logs role 7 in. The chat lines are written by player
// 9, someone other than the logged-in role. The proxies live for one test, so chat lines pile up
// over the cases inside it.
class ShareProxyTest : public modulestest::LegionFixture {
protected:
    ShareProxyTest() { loginRole(7); }

    static Value reply(int64_t shareType, int64_t kind, int64_t key, const Value& payload, int64_t time,
                       int64_t rs = 0) {
        // Indexed by kind, so kind 3 puts its payload under "reportInfo". The empty names at 0 and
        // 4 only hold their places, and a kind must stay within 0 to 5.
        const char* fields[] = {"", "soldierInfo", "areanInfo", "reportInfo", "", "chat"};
        const Value chat = Value::map({{"playerId", modulestest::playerIdOf(9)},
                                       {"context", "分享"},
                                       {"time", time},
                                       {"type", shareType}});
        Value r = Value::map({{"rs", rs}, {"shareType", shareType}, {"type", kind}, {"chat", chat}});
        // A soldier share (kind 1) is keyed by its type id, every other kind by "id".
        r.set(kind == 1 ? "typeId" : "id", key);
        // Kind 5 has no payload field of its own: its chat line, already in the reply, is what the
        // store keeps.
        if (kind != 5) r.set(fields[kind], payload);
        return r;
    }

    game::ChatProxy& chat = add(engine::make<game::ChatProxy>());
    ShareProxy& store = add(engine::make<ShareProxy>());
};

TEST_F(ShareProxyTest, EachKindIsKeptUnderItsChannelAndKeyAndItsLineJoinsTheChannelAsALink) {
    const Value soldier = Value::map({{"typeid", 401}, {"num", 12}});
    const Value report = Value::map({{"id", 88}});
    struct Case {
        const char* what;
        int64_t shareType, kind, key;
        Value payload;
        std::string storedKey;
    } cases[] = {
        {"a soldier type under its type id", 1, 1, 401, soldier, "401"},
        {"a battle report under its id, in the legion", 2, 3, 88, report, "88"},
        {"an arena report under its id", 1, 2, 5, report, "5"},
    };
    int64_t time = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.onShareInfoResp(reply(c.shareType, c.kind, c.key, c.payload, ++time));
        EXPECT_EQ(store.getShareData(c.shareType, c.kind, c.storedKey), c.payload);
        // 3 - shareType swaps the channels: 1 becomes 2 and 2 becomes 1. The same kind and key
        // must find nothing there.
        EXPECT_TRUE(store.getShareData(3 - c.shareType, c.kind, c.storedKey).isNull()) << "the other channel";
        const Value lines = c.shareType == 1 ? chat.getNotRenderWorldChat(true) : chat.getLegionChatList();
        // The new line is the last one. Channel 1 is read twice in this loop, so its second case
        // finds the line of the first still in front.
        const Value link = lines[static_cast<int>(lines.size()) - 1];
        EXPECT_TRUE(link["isShare"].asBool());
        EXPECT_EQ(link["shareId"].asInt(), c.kind);
        EXPECT_EQ(link["shareName"].asText(), c.storedKey);
    }

    // A recruitment keeps its line itself as the payload.
    const Value recruit = reply(2, 5, 31, Value(), ++time);
    // The reply is kept in a variable so that the stored payload can be compared with the very
    // line it carried.
    store.onShareInfoResp(recruit);
    EXPECT_EQ(store.getShareData(2, 5, "31"), recruit["chat"]);
}

TEST_F(ShareProxyTest, ASecondShareReplacesThePayloadAndAddsASecondLink) {
    store.onShareInfoResp(reply(1, 1, 401, Value::map({{"num", 12}}), 100));
    store.onShareInfoResp(reply(1, 1, 401, Value::map({{"num", 30}}), 101));
    // Both replies share channel, kind and key, so the store holds one entry, now with 30, while
    // the chat has gained two lines.
    EXPECT_EQ(store.getShareData(1, 1, "401")["num"].asInt(), 30);
    EXPECT_EQ(chat.getNotRenderWorldChat(true).size(), 2u);
}

TEST_F(ShareProxyTest, ARefusalKeepsNothingAndLogoutEmptiesTheStore) {
    store.onShareInfoResp(reply(1, 1, 401, Value::map({{"num", 12}}), 100, -1));
    EXPECT_TRUE(store.getShareData(1, 1, "401").isNull());
    EXPECT_EQ(chat.getNotRenderWorldChat(true).size(), 0u);

    // The same reply, now accepted, fills the store, so the null read after resetAttr is due to
    // the reset and not to an empty start.
    store.onShareInfoResp(reply(1, 1, 401, Value::map({{"num", 12}}), 100));
    store.resetAttr();
    EXPECT_TRUE(store.getShareData(1, 1, "401").isNull());
}

}  // namespace
