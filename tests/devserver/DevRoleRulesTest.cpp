// The development server's role answers that the special items read: the
// recent contacts are the scripted players, and a renamed role keeps its
// name into the next role data.
#include "support/devserver/DevRoleRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

struct DevRoleRulesTest : DevServerFixture {};

TEST_F(DevRoleRulesTest, TheRecentContactsAreTheScriptedPlayersAndARenameStays) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    const Value contacts = call(client, 2, 20400);
    EXPECT_EQ(contacts["rs"], Value(0));
    ASSERT_EQ(contacts["infos"].size(), 3u);
    EXPECT_EQ(contacts["infos"][0]["name"], Value("马超"));
    EXPECT_EQ(contacts["infos"][0]["playerId"].asText().size(), 8u);

    server.role("r1")->name = "旧名字";
    server.role("r1")->setItem(3351, 1);
    EXPECT_EQ(call(client, 9, 90004, Value::map({{"typeId", 3351}, {"name", "新名字"}}))["rs"],
              Value(0));
    EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["name"], Value("新名字"));
}

}  // namespace
}  // namespace devservertest
