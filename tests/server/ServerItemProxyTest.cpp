/*
 * Checks how the item model holds counts: which types it accepts, and when a count of zero removes
 * an item or keeps it.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/ItemProxy.h"

namespace servertest {
namespace {

using server::ItemProxy;

class ServerItemProxyTest : public ServerFixture {};

TEST_F(ServerItemProxyTest, OnlyItemsWithADesignRowAreHeld) {
    auto& items = makeModel(roleData({}, {}, {entry(3131, 2), entry(9999, 5)})).get<ItemProxy>();
    EXPECT_EQ(items.getItemNum(3131), 2);
    EXPECT_FALSE(items.isHasTypeId(9999));
    // The fixture's ItemConfig has no row 9998, so the add is dropped, and an absent item still
    // reads as a record with num 0.
    items.addItem(9998, 1);
    EXPECT_EQ(items.getItemNum(9998), 0);
    EXPECT_EQ(items.getItemInfo(9998), Value::map({{"num", 0}, {"typeid", 9998}}));
}

TEST_F(ServerItemProxyTest, CountsFallingToZeroRemoveTheItemButTheServersZeroKeepsIt) {
    auto& items = makeModel(roleData({}, {}, {entry(3131, 2), entry(3132, 4)})).get<ItemProxy>();
    items.reduceItemNum(3131, 2);
    EXPECT_FALSE(items.isHasTypeId(3131));
    EXPECT_EQ(items.getItemInfo(3131), Value::map({{"num", 0}, {"typeid", 3131}}));
    // The server's list sets counts instead of adding to them, and its 0 leaves 3132 held.
    items.updateItems(Value::list({entry(3132, 0), entry(3133, 7)}));
    EXPECT_TRUE(items.isHasTypeId(3132));
    EXPECT_EQ(items.getItemNum(3132), 0);
    EXPECT_EQ(items.getItemNum(3133), 7);
    items.addItemNum(3133, -3);
    items.reduceItemNum(3133, -3);
    EXPECT_EQ(items.getItemNum(3133), 7) << "negative amounts count as 0";
}

}  // namespace
}  // namespace servertest
