// The development server's chat: a world line heard by every role, a legion
// line refused without a legion, a private chat found by name and its line
// reaching the other role, the cards of roles and scripted players, the
// scripted legion members' talk, and the block list of each kind.
#include "support/devserver/DevChatRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevChatRules;
using testsupport::DevRole;

// Two logged-in roles talk to the development server over loopback clients, and the tests compare
// what the sender gets as a reply with what reaches the other client as a push. Members are
// initialised in declaration order, so both logins are done before id2 reads k2's player id, and
// the constructor body then names the two roles that later lookups by name rely on. Scripted
// players and legions come from the server's own world state, which the tests reach directly where
// the protocol is not the point. Time moves through advance(), so the legion talk can be checked
// without waiting.
struct DevChatRulesTest : DevServerFixture {
    DevChatRulesTest() {
        server.world().role("k1")->name = "赵云";
        server.world().role("k2")->name = "关羽";
    }
    LoopbackWebSocketClient& c1 = loggedIn("k1");
    LoopbackWebSocketClient& c2 = loggedIn("k2");
    const Value id2 = Value(DevRole::idBytes(server.world().role("k2")->playerId()));
};

TEST_F(DevChatRulesTest, AWorldLineIsHeardByEveryRole) {
    const Value reply = call(c1, 14, 140000, Value::map({{"type", 1}, {"context", "早"}, {"contextType", 1}}));
    ASSERT_EQ(reply["chats"].size(), 1u);
    EXPECT_EQ(reply["chats"][0]["name"], Value("赵云"));
    EXPECT_EQ(reply["chats"][0]["context"], Value("早"));
    // c2 has asked for nothing: the line arrives as a push under the same id, 140000, that the
    // sender's reply uses.
    const Value heard = nextPush(c2, 140000);
    ASSERT_EQ(heard["chats"].size(), 1u);
    EXPECT_EQ(heard["type"], Value(1));
    EXPECT_EQ(heard["chats"][0]["context"], Value("早"));
    EXPECT_EQ(heard["chats"][0]["playerId"], Value(DevRole::idBytes(server.world().role("k1")->playerId())));
    EXPECT_EQ(call(c1, 14, 140000, Value::map({{"type", 2}, {"context", "集合"}}))["rs"].asInt(),
              DevChatRules::NOT_ALLOWED)
        << "no legion";
}

TEST_F(DevChatRulesTest, APrivateLineReachesThePlayerFoundByName) {
    // The four names cover another role, a scripted player, a name nobody bears and the asker's
    // own name, which is found but refused.
    struct Case {
        const char* name;
        int rs;
    } cases[] = {{"关羽", 0}, {"马超", 0}, {"无名氏", DevChatRules::NO_PLAYER}, {"赵云", DevChatRules::NOT_ALLOWED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value found = call(c1, 14, 140004, Value::map({{"type", 1}, {"name", c.name}}));
        EXPECT_EQ(found["rs"].asInt(), c.rs);
        if (c.rs == 0) {
            EXPECT_EQ(found["info"]["name"], Value(c.name));
        }
    }
    // The line is addressed by the id bytes, not by the name just looked up.
    EXPECT_EQ(call(c1, 14, 140002, Value::map({{"context", "明日来战"}, {"playerId", id2}}))["rs"].asInt(), 0);
    // The receiver gets it under 140003, not the request's 140002, and the name in it is the
    // sender's.
    const Value heard = nextPush(c2, 140003);
    EXPECT_EQ(heard["chatInfo"]["context"], Value("明日来战"));
    EXPECT_EQ(heard["chatInfo"]["type"], Value(0));
    EXPECT_EQ(heard["chatInfo"]["name"], Value("赵云"));
    EXPECT_EQ(call(c1, 14, 140001, Value::map({{"name", "马超"}}))["info"]["name"], Value("马超"));
}

TEST_F(DevChatRulesTest, TheScriptedMembersOfALegionTalkNowAndThen) {
    auto& legions = server.world().states().get<testsupport::DevLegions>();
    // A reference, so that the join below changes the server's own legion and not a copy.
    testsupport::DevLegions::Legion& legion = *legions.legionNamed("西凉铁骑");
    legions.join(legion, *server.world().role("k1"));
    // The legion lines k1 has heard so far.
    auto heard = [&] {
        // Goes through all that c1 has received since it connected, so the sizes below are running
        // totals and not the news of the last call.
        std::vector<Value> lines;
        for (const std::string& bytes : c1.messages())
            for (const Reply& r : decode(bytes))
                if (r.cmdId == 140000 && r.fields["type"] == Value(2)) lines.push_back(r.fields["chats"][0]);
        return lines;
    };
    call(c1, 14, 140009, Value::map());
    // Together with the two seconds added below, the checks fall at TALK_SECONDS - 1 and
    // TALK_SECONDS + 1 after the first request, one on either side of the interval.
    advance(DevChatRules::TALK_SECONDS - 1);
    call(c1, 14, 140009, Value::map());
    EXPECT_TRUE(heard().empty()) << "not yet";
    advance(2);
    call(c1, 14, 140009, Value::map());
    ASSERT_EQ(heard().size(), 1u);
    const Value line = heard()[0];
    EXPECT_EQ(line["context"], Value(DevChatRules::TALK_LINES[0]));
    EXPECT_EQ(line["legionName"], Value("西凉铁骑"));
    // The id travels as bytes and has to be turned back into a number before the member can be
    // looked up.
    const testsupport::DevLegions::Member* talker = legions.member(legion, DevRole::idOfBytes(line["playerId"].textRef()));
    ASSERT_NE(talker, nullptr) << "a member of the legion";
    EXPECT_TRUE(talker->account.empty()) << "a scripted one";
    // The clock has not moved since the last line, so asking again must bring no second one.
    call(c1, 14, 140009, Value::map());
    EXPECT_EQ(heard().size(), 1u) << "once in a while only";
}

TEST_F(DevChatRulesTest, ACardCarriesEveryFigureTheCardShows) {
    // `ask` is the whole request, since a card can be asked for by id or by name; a level of -1
    // means the level is not compared.
    struct Case {
        const char* what;
        Value ask;
        const char* name;
        int64_t level;
        const char* legion;
    } cases[] = {
        {"a scripted city's owner", Value::map({{"playerId", Value(DevRole::idBytes(9011))}}), "张辽", 12, "虎豹骑"},
        {"a scripted player without a city", Value::map({{"name", "貂蝉"}}), "貂蝉", 10, ""},
        {"a role", Value::map({{"playerId", id2}}), "关羽", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value info = call(c1, 14, 140001, c.ask)["info"];
        EXPECT_EQ(info["name"], Value(c.name));
        if (c.level >= 0) {
            EXPECT_EQ(info["level"], Value(c.level));
        }
        EXPECT_EQ(info["legion"], Value(c.legion));
        // Presence alone is checked here, for roles and scripted players alike.
        for (const char* field : {"iconId", "capacity", "militaryRank", "boom", "boomUpLimit", "cityIcon"})
            EXPECT_TRUE(info.has(field)) << field;
    }
}

TEST_F(DevChatRulesTest, EachKindHasItsOwnBlockList) {
    // The id of the scripted player 马超, as the name in the list below confirms.
    const Value scripted = Value(DevRole::idBytes(9001));
    EXPECT_EQ(call(c1, 14, 140005, Value::map({{"type", 1}, {"playerId", scripted}}))["rs"].asInt(), 0);
    EXPECT_EQ(call(c1, 14, 140005, Value::map({{"type", 1}, {"playerId", scripted}}))["rs"].asInt(), 0)
        << "blocking again keeps one entry";
    Value chat = call(c1, 14, 140006, Value::map({{"type", 1}}));
    ASSERT_EQ(chat["infos"].size(), 1u);
    EXPECT_EQ(chat["infos"][0]["name"], Value("马超"));
    // The entry was made under type 1, so the list of type 0 must still be empty.
    EXPECT_EQ(call(c1, 14, 140006, Value::map({{"type", 0}}))["infos"].size(), 0u);
    call(c1, 14, 140007, Value::map({{"type", 1}, {"playerId", scripted}}));
    EXPECT_EQ(call(c1, 14, 140006, Value::map({{"type", 1}}))["infos"].size(), 0u);
}

}  // namespace
}  // namespace devservertest
