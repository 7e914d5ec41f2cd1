/*
 * Checks that a VIP level reads its privileges from its own row of VipDataConfig, and that the top
 * level comes from the table and not from the player.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/define/ActorDefine.h"
#include "server/proxy/VipProxy.h"

namespace servertest {
namespace {

using server::VipProxy;
namespace A = server::ActorDefine;

class ServerVipProxyTest : public ServerFixture {};

TEST_F(ServerVipProxyTest, PrivilegesFollowTheVipLevelsRow) {
    struct Case {
        int64_t vipLevel;
        int64_t buildQueues;
        int64_t waitQueue;
    };
    // Level 13 is above the last row, 12, so both of its privileges are 0.
    const Case cases[] = {{0, 2, 1}, {3, 4, 1}, {5, 5, 2}, {9, 7, 3}, {13, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vipLevel);
        auto& vip = makeModel(roleData({}, {attr(114, c.vipLevel)})).get<VipProxy>();
        EXPECT_EQ(vip.getVipNum(A::VIP_BULIDQUEUE), c.buildQueues);
        EXPECT_EQ(vip.getVipNum(A::VIP_WAITQUEUE), c.waitQueue);
        EXPECT_EQ(vip.getMaxVIPLv(), 12);
    }
}

}  // namespace
}  // namespace servertest
