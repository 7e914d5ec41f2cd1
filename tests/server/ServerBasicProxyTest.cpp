// The model proxies' base: every proxy reaches the others through the one
// registry that made it.
#include "server/basic/BasicProxy.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"

namespace servertest {
namespace {

using ServerBasicProxyTest = ServerFixture;

TEST_F(ServerBasicProxyTest, EveryProxyReachesTheOthersThroughItsRegistry) {
    makeModel(city());
    auto& items = proxy<server::ItemProxy>();
    EXPECT_EQ(&items.gameProxy(), &model());
    EXPECT_EQ(items.gameProxy().getProxy("playerProxy"), &proxy<server::PlayerProxy>());
}

}  // namespace
}  // namespace servertest
