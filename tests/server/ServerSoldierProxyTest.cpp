/*
 * Checks how the soldier model merges a list from the server into what it holds, and how it takes
 * soldiers away.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/SoldierProxy.h"

namespace servertest {
namespace {

using server::SoldierProxy;

Value soldier(int typeId, int64_t num, int64_t attack) {
    // Health is twice the attack, so one argument changes several values at once: attack 9 gives
    // hp 18.
    return Value::map({{"typeid", typeId},
                       {"num", num},
                       {"attack", attack},
                       {"hp", attack * 2},
                       {"powerList", Value::list({attr(3, attack)})}});
}

class ServerSoldierProxyTest : public ServerFixture {};

TEST_F(ServerSoldierProxyTest, TheServersListRefreshesValuesAndCountsOnlyNewTypes) {
    auto& soldiers = makeModel(roleData({}, {}, {}, {soldier(11, 300, 5)})).get<SoldierProxy>();
    // Type 11 is already held, so it takes the new attack, hp and powers but keeps its 300 against
    // the sent 500; type 12 is new and takes its count too.
    soldiers.updateSoldiers(Value::list({soldier(11, 500, 9), soldier(12, 500, 4)}));
    EXPECT_EQ(soldiers.getSoldierInfo(11), Value::map({{"powerList", Value::list({attr(3, 9)})},
                                                       {"num", 300},
                                                       {"typeid", 11},
                                                       {"attack", 9},
                                                       {"hp", 18}}));
    EXPECT_EQ(soldiers.getSoldierNum(12), 500);
}

TEST_F(ServerSoldierProxyTest, ReducingStopsAtZeroAndNamesTheType) {
    auto& soldiers = makeModel(roleData({}, {}, {}, {soldier(11, 300, 5)})).get<SoldierProxy>();
    // Taking 400 from 300 leaves 0, not -100, and returns the type; an unknown type returns 0 and
    // gets no record.
    EXPECT_EQ(soldiers.reduceSoldierNum(11, 400), 11);
    EXPECT_EQ(soldiers.getSoldierNum(11), 0);
    EXPECT_EQ(soldiers.reduceSoldierNum(13, 1), 0);
    EXPECT_TRUE(soldiers.getSoldierInfo(13).isNull());
}

}  // namespace
}  // namespace servertest
