// The development server's shares: a soldier type the role holds reaches the
// sharer and every other role of the world with its record and link line;
// a type not held, a legion share without a legion, and kinds it does not
// keep are refused.
#include "support/devserver/DevShareRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevRole;
using testsupport::DevShareRules;

struct DevShareRulesTest : DevServerFixture {
    DevShareRulesTest() { server.world().role("k1")->setSoldier(401, 12); }
    LoopbackWebSocketClient& c1 = loggedIn("k1");
    LoopbackWebSocketClient& c2 = loggedIn("k2");
};

TEST_F(DevShareRulesTest, AHeldSoldierTypeReachesEveryRoleOfTheWorld) {
    const Value reply = call(c1, 25, 250000, Value::map({{"type", 1}, {"typeId", 401}, {"shareType", 1}}));
    ASSERT_EQ(reply["rs"].asInt(), 0);
    EXPECT_EQ(reply["soldierInfo"]["num"].asInt(), 12);
    EXPECT_EQ(reply["chat"]["playerId"], Value(DevRole::idBytes(server.world().role("k1")->playerId())));
    const Value heard = nextPush(c2, 250000);
    EXPECT_EQ(heard["typeId"].asInt(), 401);
    EXPECT_EQ(heard["shareType"].asInt(), 1);
    EXPECT_EQ(heard["chat"]["context"], reply["chat"]["context"]);
}

TEST_F(DevShareRulesTest, WhatCannotBeSharedIsRefused) {
    struct Case {
        const char* what;
        Value request;
        int rs;
    } cases[] = {
        {"a type not held", Value::map({{"type", 1}, {"typeId", 402}, {"shareType", 1}}), DevShareRules::NOTHING},
        {"into a legion the role lacks", Value::map({{"type", 1}, {"typeId", 401}, {"shareType", 2}}),
         DevShareRules::NOT_ALLOWED},
        {"a battle report", Value::map({{"type", 3}, {"id", 5}, {"shareType", 1}}), DevShareRules::NOTHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(call(c1, 25, 250000, c.request)["rs"].asInt(), c.rs);
    }
}

}  // namespace
}  // namespace devservertest
