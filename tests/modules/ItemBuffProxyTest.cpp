// Item buffs keyed by kind and attribute, counted down and confirmed with the server.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemBuffProxy.h"

namespace {

using engine::Value;
using game::AppEvent;
using game::ItemBuffProxy;

// Feeds ItemBuffProxy the buff lists and replies of the server and checks which buffs it keeps,
// what their countdowns say and when it asks or raises an event. Role data (20000) replaces the
// whole set, a push (90003) changes the buffs it lists, and a countdown that reaches zero sends
// 90002, whose reply decides whether the buff ends. The map of buffs and the countdowns share one
// key made of type and powerId. A test moves time with second(), reads events from the journal and
// requests from the game's channel.
Value buff(int64_t itemId, int64_t type, int64_t powerId, int64_t remain) {
    return Value::map({{"itemId", itemId},
                       {"type", type},
                       {"powerId", powerId},
                       {"remainTime", remain},
                       {"time", 3600},
                       {"value", 50}});
}

// The fixture journals the one event the proxy is expected to raise, so journal sizes below count
// updates of the buffs.
class ItemBuffProxyTest : public modulestest::PlayerDataFixture {
protected:
    ItemBuffProxyTest() { listen({AppEvent::ITEM_BUFF_UPDATE}); }

    // Passes 0 as the item ID because the key does not contain it; the first test checks this with
    // another ID.
    int64_t remain(int64_t type, int64_t powerId) {
        return buffs.getBuffRemainTimeByMore(0, type, powerId);
    }

    ItemBuffProxy& buffs = add(engine::make<ItemBuffProxy>());
};

TEST_F(ItemBuffProxyTest, BuffsAreKeyedByKindAndAttributeAcrossItems) {
    EXPECT_EQ(ItemBuffProxy::getKey(3073, 1, 69), "key_buff_1_69");
    // Without a type no key can be formed, and the result is empty rather than a key with a gap in
    // it.
    EXPECT_FALSE(ItemBuffProxy::getKey(3073, Value(), 69));
    // One of the three entries survives: the second has no time left and the third lacks the type
    // and powerId that make its key.
    buffs.syncNetRecv(
        20000, Value::map({{"itemBuffInfo",
                            Value::list({buff(3073, 1, 69, 500), buff(3031, 1, 70, 0),
                                         Value::map({{"itemId", 1}, {"remainTime", 9}})})}}));
    EXPECT_EQ(buffs.getItemBuffInfos().size(), 1u);
    EXPECT_TRUE(journal.empty()) << "the role data raises no event";

    // Item 3074 has the same type and powerId as 3073, so it takes over the entry and its time,
    // 500 becoming 800, instead of adding a second buff.
    buffs.syncNetRecv(
        90003, Value::map({{"rs", 0}, {"itemBuffInfo", Value::list({buff(3074, 1, 69, 800)})}}));
    ASSERT_EQ(buffs.getItemBuffInfos().size(), 1u);
    EXPECT_EQ(buffs.getItemBuffInfos().at("key_buff_1_69")["itemId"], Value(3074));
    EXPECT_EQ(remain(1, 69), 800);
    EXPECT_EQ(buffs.getBuffRemainTimeByMore(12345, 1, 69), 800)
        << "the item id makes no difference";
    EXPECT_EQ(buffs.getTimeKeyByMore(0, 1, 69), "key_buff_1_69");
    EXPECT_FALSE(buffs.getTimeKeyByMore(0, 1, 70));
    EXPECT_EQ(buffs.getBuffsByItem(Value::map({{"type", 1}, {"powerId", 69}})).size(), 1u);

    buffs.syncNetRecv(
        90003, Value::map({{"rs", 1}, {"itemBuffInfo", Value::list({buff(3031, 1, 70, 90)})}}));
    // The one entry is from the successful push above.
    EXPECT_EQ(journal.size(), 1u) << "a refused push changes nothing and raises nothing";
    // A listed buff with no time left is a removal, and its countdown must go with it, or it would
    // later ask the server about a buff no longer held.
    buffs.syncNetRecv(
        90003, Value::map({{"rs", 0}, {"itemBuffInfo", Value::list({buff(3074, 1, 69, 0)})}}));
    EXPECT_TRUE(buffs.getItemBuffInfos().empty());
    EXPECT_EQ(remain(1, 69), 0);
    EXPECT_EQ(buffs.remainTimeCount(), 0u);
}

TEST_F(ItemBuffProxyTest, KindAndAttributeStayApartWhateverTheirDigits) {
    // Joined without a separator, 1 with 11 and 11 with 1 would both give 111 and one buff would
    // overwrite the other; the underscore keeps them apart.
    buffs.syncNetRecv(20000, Value::map({{"itemBuffInfo", Value::list({buff(3073, 1, 11, 300),
                                                                       buff(3031, 11, 1, 600)})}}));
    EXPECT_EQ(buffs.getItemBuffInfos().size(), 2u);
    EXPECT_EQ(remain(1, 11), 300);
    EXPECT_EQ(remain(11, 1), 600);
}

TEST_F(ItemBuffProxyTest, AnEndedCountdownAsksTheServerOncePerBuff) {
    buffs.syncNetRecv(
        20000,
        Value::map({{"itemBuffInfo", Value::list({buff(3073, 1, 69, 2), buff(3031, 1, 70, 2)})}}));
    // Two seconds bring both countdowns from 2 to 0, and each buff then sends its own question, in
    // the order in which they were listed.
    second();
    second();
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[0].toJson(),
              R"({"moduleId":9,"cmdId":90002,"obj":{"type":1,"powerId":69}})");
    EXPECT_EQ(game.channel.sent[1]["obj"]["powerId"], Value(70));
}

TEST_F(ItemBuffProxyTest, RepliesToTheEndQuestion) {
    struct Case {
        Value reply;
        bool kept;
        int64_t countdown;
        bool event;
    };
    // Results 0 and -2 are handled alike: time left restarts the countdown, while a missing or
    // zero time removes the buff. Any other result, here 4, leaves the buff with its countdown at
    // 0 and raises nothing, even though the reply carries a time.
    const Case cases[] = {
        {Value::map({{"rs", 0}}), false, 0, true},
        {Value::map({{"rs", 0}, {"remainTime", 0}}), false, 0, true},
        {Value::map({{"rs", 0}, {"remainTime", 120}}), true, 120, true},
        {Value::map({{"rs", -2}}), false, 0, true},
        {Value::map({{"rs", -2}, {"remainTime", 30}}), true, 30, true},
        {Value::map({{"rs", 4}, {"remainTime", 30}}), true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toJson());
        // New role data puts the same one-second buff back, whatever the case before left behind.
        buffs.syncNetRecv(20000,
                          Value::map({{"itemBuffInfo", Value::list({buff(3073, 1, 69, 1)})}}));
        second();
        // Drops earlier events so that the journal holds what the reply alone raised.
        journal.clear();
        // Works on a clone, so the type and powerId added here do not end up in the table's own
        // record.
        Value reply = c.reply.clone();
        reply.set("type", 1);
        reply.set("powerId", 69);
        buffs.syncNetRecv(90002, reply);
        EXPECT_EQ(buffs.getItemBuffInfos().count("key_buff_1_69"), c.kept ? 1u : 0u);
        EXPECT_EQ(remain(1, 69), c.countdown);
        EXPECT_EQ(journal.size(), c.event ? 1u : 0u);
        if (c.kept && c.countdown > 0) {
            // The stored record must carry the new time as well, not just the countdown.
            EXPECT_EQ(buffs.getItemBuffInfos().at("key_buff_1_69")["remainTime"],
                      Value(c.countdown));
        }
    }
}

TEST_F(ItemBuffProxyTest, NotEndedWithTimeLeftStopsTheRepeatedQuestion) {
    buffs.syncNetRecv(20000, Value::map({{"itemBuffInfo", Value::list({buff(3073, 1, 69, 1)})}}));
    second();
    ASSERT_EQ(game.channel.sent.size(), 1u);
    buffs.syncNetRecv(90002,
                      Value::map({{"rs", -2}, {"type", 1}, {"powerId", 69}, {"remainTime", 30}}));
    // Twelve seconds from 30 leave 18, and the count of requests stays at 1 because the countdown
    // is running again.
    for (int s = 0; s < 12; ++s) second();
    EXPECT_EQ(game.channel.sent.size(), 1u);
    EXPECT_EQ(remain(1, 69), 18);
}

TEST_F(ItemBuffProxyTest, LogoutAndANewRoleDataDropBuffsTheyDoNotList) {
    buffs.syncNetRecv(20000, Value::map({{"itemBuffInfo", Value::list({buff(3073, 1, 69, 500)})}}));
    // This list does not name the first buff, so it is dropped: role data replaces and does not
    // merge.
    buffs.syncNetRecv(20000, Value::map({{"itemBuffInfo", Value::list({buff(3031, 1, 70, 400)})}}));
    EXPECT_EQ(buffs.getItemBuffInfos().count("key_buff_1_69"), 0u);
    EXPECT_EQ(buffs.getItemBuffInfos().count("key_buff_1_70"), 1u);
    buffs.resetAttr();
    EXPECT_TRUE(buffs.getItemBuffInfos().empty());
}

}  // namespace
