// The development server's rules registry: a module or command without
// rules is refused alone, and every account plays in one shared world.
#include "support/devserver/DevRuleRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/LogCapture.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace {

using namespace devservertest;

struct DevServerRegistryTest : DevServerFixture {};

TEST_F(DevServerRegistryTest, ACommandWithoutRulesIsRefusedAloneWithOneInfoLine) {
    LoopbackWebSocketClient& c = loggedIn("shopper");
    struct Case {
        uint32_t moduleId;
        uint32_t cmdId;
    };
    // Commands that no module's rules answer, one of the last module's among them.
    const std::vector<Case> cases = {{10, 100000}, {34, 340099}, {2, 20011}};
    for (const Case& k : cases) {
        const std::string name = std::to_string(k.moduleId) + " command " + std::to_string(k.cmdId);
        SCOPED_TRACE(name);
        testsupport::LogCapture log(engine::LogLevel::Info);
        const std::vector<Reply> replies =
            exchange(c, {{k.moduleId, k.cmdId, Value::map()}, {3, 30101, Value::map()}});
        ASSERT_EQ(replies.size(), 2u);
        EXPECT_EQ(replies[0].moduleId, k.moduleId);
        EXPECT_EQ(replies[0].fields, Value::map({{"rs", -10}}));
        EXPECT_EQ(replies[1].fields, Value::map({{"rs", 0}}))
            << "the frame's next request is answered";
        EXPECT_EQ(log.at(engine::LogLevel::Info),
                  std::vector<std::string>{"devserver: no answer to module " + name});
    }
}

TEST_F(DevServerRegistryTest, TwoConnectedAccountsPlayInOneWorld) {
    LoopbackWebSocketClient& alice = loggedIn("alice");
    LoopbackWebSocketClient& bob = loggedIn("bob");
    testsupport::DevWorld& world = server.world();
    ASSERT_NE(world.role("alice"), nullptr);
    ASSERT_NE(world.role("bob"), nullptr);
    EXPECT_EQ(world.role("alice")->number(), 1);
    EXPECT_EQ(world.role("bob")->number(), 2);

    EXPECT_EQ(call(alice, 2, 20008, Value::map({{"sex", 1}, {"name", "同一个名"}}))["rs"],
              Value(0));
    EXPECT_EQ(call(bob, 2, 20008, Value::map({{"sex", 2}, {"name", "同一个名"}}))["rs"], Value(-2))
        << "bob sees the name alice took";
    EXPECT_EQ(call(bob, 2, 20008, Value::map({{"sex", 2}, {"name", "另一个名"}}))["rs"], Value(0));
    EXPECT_EQ(world.role("alice")->name, "同一个名");
    EXPECT_EQ(world.role("bob")->name, "另一个名");
    EXPECT_FALSE(alice.closed()) << "another account's login leaves alice playing";
    EXPECT_EQ(call(alice, 2, 20000)["actorInfo"]["name"], Value("同一个名"));
}

}  // namespace
