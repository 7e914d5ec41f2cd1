// The development server's friends: friendship between roles both ways and
// with scripted players, found by name, removed; blessings received by a
// role and returned by a scripted player, each given and collected once a
// day; the role data's lists.
#include "support/devserver/DevFriendRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevFriendRules;
using testsupport::DevRole;

// These tests seat named roles without the creation command and read friendships and blessings
// back from command 20000. Most checks compare one flattened string, so a record too many, a
// missing one or a changed order all fail.
struct DevFriendRulesTest : DevServerFixture {
    // Login has to come first: the role is looked up by account and dereferenced at once. The name
    // is written straight into the world's role, so the name rule for new roles plays no part
    // here.
    LoopbackWebSocketClient& player(const std::string& account, const std::string& name) {
        LoopbackWebSocketClient& client = loggedIn(account);
        server.world().role(account)->name = name;
        return client;
    }
    // Gives the id in the byte form that requests and replies carry. The account must have logged
    // in before, because the role pointer is used without a check.
    Value idOf(const std::string& account) { return Value(DevRole::idBytes(server.world().role(account)->playerId())); }
    // "name:state" of each record of the role data's list.
    std::string listed(LoopbackWebSocketClient& client, const char* list, const char* field) {
        // The separator goes before each record but the first, so two friends read "马超:0 刘备:0" and
        // an empty list gives an empty string.
        std::string out;
        for (const Value& r : call(client, 2, 20000)["friBleInfos"][list].items())
            out += (out.empty() ? "" : " ") + r["name"].asText() + ":" + std::to_string(r[field].asInt());
        return out;
    }
    static Value scripted(uint64_t id) { return Value(DevRole::idBytes(id)); }
};

TEST_F(DevFriendRulesTest, FriendshipBetweenRolesGoesBothWaysAndScriptedPlayersCanBeFriends) {
    LoopbackWebSocketClient& cao = player("c1", "曹操");
    LoopbackWebSocketClient& liu = player("c2", "刘备");

    const Value found = call(cao, 17, 170002, Value::map({{"type", 1}, {"roleName", "刘备"}}));
    EXPECT_EQ(found["friendInfo"]["playerId"], idOf("c2"));
    struct Case {
        const char* what;
        uint32_t cmd;
        Value fields;
        int rs;
    };
    // The cases share one connection and run in order: "again" is refused only because the first
    // case already made the friendship, and the lists checked after the loop are what the two
    // accepted cases leave behind.
    const Case cases[] = {
        {"a role", 170001, Value::map({{"playerId", idOf("c2")}}), 0},
        {"again", 170001, Value::map({{"playerId", idOf("c2")}}), DevFriendRules::ALREADY},
        {"a scripted player", 170001, Value::map({{"playerId", scripted(9001)}}), 0},
        {"oneself", 170001, Value::map({{"playerId", idOf("c1")}}), DevFriendRules::UNKNOWN},
        {"nobody", 170001, Value::map({{"playerId", scripted(77)}}), DevFriendRules::UNKNOWN},
        {"a name nobody has", 170002, Value::map({{"type", 1}, {"roleName", "无名氏"}}), DevFriendRules::UNKNOWN},
        {"removing one not a friend", 170003, Value::map({{"playerId", scripted(9002)}}), DevFriendRules::UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(call(cao, 17, c.cmd, c.fields)["rs"], Value(c.rs));
    }
    // The scripted friend is listed first although 刘备 was added before him.
    EXPECT_EQ(listed(cao, "friendInfos", "blessState"), "马超:0 刘备:0");
    EXPECT_EQ(listed(liu, "friendInfos", "blessState"), "曹操:0") << "the other side has the friend too";
    EXPECT_EQ(call(cao, 17, 170003, Value::map({{"playerId", idOf("c2")}}))["rs"], Value(0));
    EXPECT_EQ(listed(liu, "friendInfos", "blessState"), "") << "and loses it";
}

TEST_F(DevFriendRulesTest, ABlessingIsGivenAndCollectedOnceADay) {
    // The manual clock starts at 08:00, so this makes it 18:00, and the later jump of 24 hours
    // crosses one midnight.
    director.getClock().jumpWall(10 * 3600);
    LoopbackWebSocketClient& cao = player("c1", "曹操");
    LoopbackWebSocketClient& liu = player("c2", "刘备");
    call(cao, 17, 170001, Value::map({{"playerId", idOf("c2")}}));
    call(cao, 17, 170001, Value::map({{"playerId", scripted(9001)}}));

    const Value both = Value::list({idOf("c2"), scripted(9001)});
    const Value blessed = call(cao, 17, 170004, Value::map({{"playerIds", both}}));
    EXPECT_EQ(blessed["playerIds"], both);
    // Pushes are read for the latest call, so this check has to stand before the next request.
    EXPECT_EQ(pushed(170005)["blessInfos"][0]["name"].asText(), "马超") << "the scripted friend blesses back";
    EXPECT_EQ(call(cao, 17, 170004, Value::map({{"playerIds", both}}))["playerIds"].size(), 0u) << "once a day";
    EXPECT_EQ(listed(liu, "blessInfos", "getState"), "曹操:0");

    const Value one = Value::list({idOf("c1")});
    // Collecting names the giver, not the receiver. The first request turns 曹操's getState from 0
    // to 1, and the second answers with an empty list.
    EXPECT_EQ(call(liu, 17, 170006, Value::map({{"playerIds", one}}))["playerIds"], one);
    EXPECT_EQ(call(liu, 17, 170006, Value::map({{"playerIds", one}}))["playerIds"].size(), 0u);
    EXPECT_EQ(listed(liu, "blessInfos", "getState"), "曹操:1");

    director.getClock().jumpWall(24 * 3600);
    EXPECT_EQ(listed(liu, "blessInfos", "getState"), "") << "the collected blessing is gone the next day";
    EXPECT_EQ(listed(cao, "blessInfos", "getState"), "马超:0") << "one waiting stays";
    EXPECT_EQ(listed(cao, "friendInfos", "blessState"), "马超:0 刘备:0");
}

}  // namespace
}  // namespace devservertest
