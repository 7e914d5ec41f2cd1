// The development server's rules registry: a module or command without
// rules is refused alone, a module's commands are shared among its rules
// files, each command answered by one, and every account plays in one
// shared world.
#include "support/devserver/DevRuleRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "support/LogCapture.h"
#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevSessions.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace {

using namespace devservertest;

struct DevServerRegistryTest : DevServerFixture {};

// A later feature's rules file: it answers the commands it is made with and
// notes the roles it was asked to set up.
class FeatureRules : public testsupport::DevModuleRules {
public:
    // Keeps the list as given, repeats included, so that a test can offer a file that names one
    // command twice.
    explicit FeatureRules(std::vector<uint32_t> commands) : _commands(std::move(commands)) {}
    std::vector<uint32_t> commands() const override { return _commands; }
    // The tests here compare the pointers that find gives and never ask for an answer, so one
    // fixed reply serves all commands.
    std::optional<Value> answer(const testsupport::DevCall&) override {
        return Value::map({{"rs", 0}});
    }
    // Adds an entry for each call, so a role set up twice by the same file would show as two
    // names.
    void newRole(testsupport::DevRole& role, double) override { madeFor.push_back(role.account()); }

    std::vector<std::string> madeFor;

private:
    std::vector<uint32_t> _commands;
};

// Each case sends a command without rules ahead of one that has them, in the same frame, and
// checks both replies and the log.
TEST_F(DevServerRegistryTest, ACommandWithoutRulesIsRefusedAloneWithOneInfoLine) {
    LoopbackWebSocketClient& c = loggedIn("shopper");
    struct Case {
        uint32_t moduleId;
        uint32_t cmdId;
    };
    // Commands that no module's rules answer, one of the last module's among them.
    const std::vector<Case> cases = {{10, 100000}, {34, 340099}, {2, 20018}};
    for (const Case& k : cases) {
        // Serves as the trace label and as the tail of the expected log line: {10, 100000} gives
        // "10 command 100000".
        const std::string name = std::to_string(k.moduleId) + " command " + std::to_string(k.cmdId);
        SCOPED_TRACE(name);
        testsupport::LogCapture log(engine::LogLevel::Info);
        // The exchange takes a frame as the answer only when its first reply has the first
        // request's command, so the refusal must come back first and under its own cmdId.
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

// Works on a registry of its own, so the files added here stay out of the one the fixture's server
// uses.
TEST_F(DevServerRegistryTest, AModuleHoldsSeveralRulesFilesAndACommandAnsweredTwiceIsRefused) {
    testsupport::DevTables tables;
    testsupport::DevWorld world{tables};
    testsupport::DevSessions sessions{server.game(), 0};
    testsupport::DevRuleRegistry registry{{tables, world, sessions}};
    testsupport::DevModuleRules* const battles = registry.find(5, 50000);
    // The cast gives null for a null pointer too, so this also proves that the command is answered
    // at all.
    ASSERT_NE(dynamic_cast<testsupport::DevBattleRules*>(battles), nullptr);

    struct Case {
        const char* name;
        uint32_t moduleId;
        std::vector<uint32_t> commands;
        const char* refusal;  // null when the file is taken
    };
    // The order matters: the fourth case is refused only because the first was taken. The third
    // names the free 50098 before the clashing 50000, so a registry that stored commands while
    // still checking them would leave 50098 behind.
    const std::vector<Case> cases = {
        {"a second file of the battles' module", 5, {50099}, nullptr},
        {"a file of a module without rules", 31, {310001, 310003}, nullptr},
        {"a file naming a battle command", 5, {50098, 50000},
         "devserver: module 5 command 50000 is answered twice"},
        {"a file naming the second file's command", 5, {50099},
         "devserver: module 5 command 50099 is answered twice"},
        {"a file naming a command twice itself", 18, {180001, 180001},
         "devserver: module 18 command 180001 is answered twice"},
    };
    // Plain pointers to files the registry owns, good for as long as it lives.
    std::vector<FeatureRules*> taken;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto file = std::make_unique<FeatureRules>(k.commands);
        // Taken before the move, which leaves the unique_ptr empty.
        FeatureRules* const added = file.get();
        if (!k.refusal) {
            registry.add(k.moduleId, std::move(file));
            for (uint32_t cmdId : k.commands) EXPECT_EQ(registry.find(k.moduleId, cmdId), added);
            taken.push_back(added);
            continue;
        }
        try {
            registry.add(k.moduleId, std::move(file));
            ADD_FAILURE() << "the file was taken";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), k.refusal);
        }
        // A refused file may be gone by now, so its pointer is only compared, never followed. For
        // 50099 the lookup still gives the second file, not this one.
        for (uint32_t cmdId : k.commands)
            EXPECT_NE(registry.find(k.moduleId, cmdId), added) << "command " << cmdId;
    }
    EXPECT_EQ(registry.find(5, 50000), battles) << "a refused file leaves the answers as they were";
    EXPECT_EQ(registry.find(5, 50001), battles);
    EXPECT_EQ(registry.find(5, 50098), nullptr) << "a refused file answers none of its commands";
    // 310002 lies between the two commands taken for module 31: a command is matched by its exact
    // number, not by a range.
    EXPECT_EQ(registry.find(31, 310002), nullptr);
    EXPECT_EQ(registry.find(18, 180001), nullptr);

    testsupport::DevRole& role = registry.newRole("newcomer", 0);
    // Both files taken, in modules 5 and 31, must have been called exactly once.
    for (FeatureRules* file : taken) EXPECT_EQ(file->madeFor, std::vector<std::string>{"newcomer"});
    EXPECT_NO_THROW(role.state<testsupport::DevCity>()) << "the other files still set the role up";
}

TEST_F(DevServerRegistryTest, TwoConnectedAccountsPlayInOneWorld) {
    LoopbackWebSocketClient& alice = loggedIn("alice");
    // The fixture holds its clients through unique_ptr, so the reference to alice outlives the
    // growth of the vector at this login.
    LoopbackWebSocketClient& bob = loggedIn("bob");
    testsupport::DevWorld& world = server.world();
    ASSERT_NE(world.role("alice"), nullptr);
    ASSERT_NE(world.role("bob"), nullptr);
    // Numbers follow the order of login, and start at 1 because each test gets a fresh server.
    EXPECT_EQ(world.role("alice")->number(), 1);
    EXPECT_EQ(world.role("bob")->number(), 2);

    EXPECT_EQ(call(alice, 2, 20008, Value::map({{"sex", 1}, {"name", "同一个名"}}))["rs"],
              Value(0));
    // The refusal must leave bob unnamed and free to choose again, which the next call relies on.
    EXPECT_EQ(call(bob, 2, 20008, Value::map({{"sex", 2}, {"name", "同一个名"}}))["rs"], Value(-2))
        << "bob sees the name alice took";
    EXPECT_EQ(call(bob, 2, 20008, Value::map({{"sex", 2}, {"name", "另一个名"}}))["rs"], Value(0));
    EXPECT_EQ(world.role("alice")->name, "同一个名");
    EXPECT_EQ(world.role("bob")->name, "另一个名");
    EXPECT_FALSE(alice.closed()) << "another account's login leaves alice playing";
    // Asks through alice's own connection, so the name is checked as a client receives it and not
    // just in the world's record.
    EXPECT_EQ(call(alice, 2, 20000)["actorInfo"]["name"], Value("同一个名"));
}

}  // namespace
