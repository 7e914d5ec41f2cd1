// The rule modules' base: dispatch by command, the report of changed
// attributes after the handler's own replies, and module messages.
#include "server/basic/BasicModule.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/PlayerProxy.h"

namespace servertest {
namespace {

using Strings = std::vector<std::string>;

// A module whose one handler runs what the test gives it, then replies.
class ProbeModule : public server::BasicModule {
public:
    ProbeModule(server::GameProxy& gameProxy, server::GameServer& gameServer)
        : BasicModule(gameProxy, gameServer) {
        // Ties command 7 to OnTriggerNet7Event. It is the only command this module knows, which
        // the test with command 8 relies on.
        SERVER_HANDLER(7);
    }
    void OnTriggerNet7Event(const Value& /*request*/) {
        // The change happens before the reply is sent, yet the tests expect the report after the
        // reply, so the report can't be sent at the moment of the change.
        change();
        sendNetMsg(10, 7, Value::map({{"rs", 0}}));
    }
    // Does nothing by default, so the handler can run before a test has set a change.
    std::function<void()> change = [] {};
};

using ServerBasicModuleTest = ServerFixture;

TEST_F(ServerBasicModuleTest, ChangedAttributesAreReportedOnceAfterTheHandlersReplies) {
    struct Case {
        const char* name;
        std::function<void(server::PlayerProxy&)> change;
        Strings replies;
        std::vector<std::pair<int, int64_t>> diffs;
    };
    // The report compares values before and after the handler and lists them by rising id: gold
    // (206) changes first, but 203 comes first. Taking 20 and adding 20 again leaves no
    // difference, so no message follows.
    const Case cases[] = {
        {"nothing changed", [](server::PlayerProxy&) {}, {"10 7 0"}, {}},
        {"gold and wood",
         [](server::PlayerProxy& p) {
             p.reducePowerValue(206, 20);
             p.addPowerValue(203, 5);
         },
         {"10 7 0", "2 20002 -"},
         {{203, 10005}, {206, 480}}},
        {"changed and changed back",
         [](server::PlayerProxy& p) {
             p.reducePowerValue(206, 20);
             p.addPowerValue(206, 20);
         },
         {"10 7 0"},
         {}},
        // Adding even nothing stores the attribute, so it becomes new.
        {"an attribute first stored",
         [](server::PlayerProxy& p) { p.addPowerValue(76, -5); },
         {"10 7 0", "2 20002 -"},
         {{76, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(city());
        ProbeModule probe(model(), *server);
        auto& player = model().get<server::PlayerProxy>();
        probe.change = [&] { c.change(player); };
        EXPECT_TRUE(probe.onTriggerNetEvent(7, Value::map()));
        const Value report = lastDelivered(20002);
        EXPECT_EQ(takeDelivered(), c.replies);
        std::vector<std::pair<int, int64_t>> diffs;
        // In the rows without a 20002 message there is nothing to walk through, and the empty list
        // matches the expected one.
        for (const Value& d : report["diffs"].items()) {
            diffs.emplace_back(d["typeid"].asInt32(), d["value"].asInt());
            // The fallback of -1 makes a missing showValue fail here instead of passing as 0.
            EXPECT_EQ(d["showValue"].asInt(-1), 0);
        }
        EXPECT_EQ(diffs, c.diffs);
    }
}

TEST_F(ServerBasicModuleTest, ACommandWithoutAHandlerRunsNothingAndReportsNothing) {
    launch(city());
    ProbeModule probe(model(), *server);
    bool ran = false;
    probe.change = [&] {
        ran = true;
        // Would be a reportable change if it ran, so the empty delivery below also shows that no
        // handler was called.
        model().get<server::PlayerProxy>().setPowerValue(206, 1);
    };
    EXPECT_FALSE(probe.onTriggerNetEvent(8, Value::map()));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(takeDelivered().empty());
}

TEST_F(ServerBasicModuleTest, AListOfValuesIsTheModelsCurrentOnesInTheListsOrder) {
    launch(city());
    ProbeModule probe(model(), *server);
    // Unlike the report after a handler, the list doesn't depend on changes: unchanged attributes
    // are included, the order asked for is kept, and 999, which the role lacks, appears with 0.
    const Value diffs = probe.sendDifferent({206, 999, 201})["diffs"];
    ASSERT_EQ(diffs.size(), 3u);
    EXPECT_EQ(diffs[0], (Value::map({{"typeid", 206}, {"value", 500}, {"showValue", 0}})));
    EXPECT_EQ(diffs[1], (Value::map({{"typeid", 999}, {"value", 0}, {"showValue", 0}})));
    EXPECT_EQ(diffs[2]["typeid"].asInt(), 201);
}

TEST_F(ServerBasicModuleTest, AModuleMessageForAnIdWithoutAModuleIsDropped) {
    launch(city());
    ProbeModule probe(model(), *server);
    probe.sendModuleMsg(9, server::SendTimer{});
    EXPECT_TRUE(takeDelivered().empty());
    // The same message to an id that has a module is acted on and leads to two deliveries, 30000
    // before 20007. This shows that the silence for id 9 comes from the id and not from the
    // message.
    probe.sendModuleMsg(3, server::SendTimer{});
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -"}));
}

}  // namespace
}  // namespace servertest
