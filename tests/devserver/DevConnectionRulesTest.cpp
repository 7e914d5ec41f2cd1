// The development server's connection answers: the client events each
// role's client reports, kept in that role's event log.
#include "support/devserver/DevConnectionRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevEventLog;

// Clients report event ids with 10002, and the tests then read the logs straight from the roles'
// state on the server. The log is not asked for over the protocol, so the acknowledgement and the
// stored entries are checked separately.
struct DevConnectionRulesTest : DevServerFixture {
    std::vector<int64_t> logOf(const std::string& account) {
        return server.role(account)->state<DevEventLog>().eventIds;
    }
    Value report(LoopbackWebSocketClient& c, int64_t eventId) {
        return call(c, 1, 10002, Value::map({{"eventId", eventId}}));
    }
};

TEST_F(DevConnectionRulesTest, ClientEventsGoIntoTheirOwnRolesLogInTheOrderTheyCame) {
    LoopbackWebSocketClient& first = loggedIn("e1");
    LoopbackWebSocketClient& second = loggedIn("e2");
    // One id is repeated on purpose: the log must keep both entries and their places.
    for (int64_t step : {104001, 104002, 104001}) EXPECT_EQ(report(first, step), Value::map({{"rs", 0}}));
    EXPECT_EQ(report(second, 104999), Value::map({{"rs", 0}}));
    EXPECT_EQ(logOf("e1"), (std::vector<int64_t>{104001, 104002, 104001})) << "a step entered twice counts twice";
    EXPECT_EQ(logOf("e2"), (std::vector<int64_t>{104999}));

    // This client never logs in, so there is no role to keep its event; it is answered with 0 all
    // the same, and neither log may grow.
    LoopbackWebSocketClient& stranger = connect();
    EXPECT_EQ(report(stranger, 105), Value::map({{"rs", 0}})) << "taken before a login too";
    EXPECT_EQ(logOf("e1").size(), 3u);
    EXPECT_EQ(logOf("e2").size(), 1u);
}

}  // namespace
}  // namespace devservertest
