// VIP privileges at the player's level.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/VipProxy.h"

namespace {

using engine::Value;

// Sets the VIP level on the role store and reads the matching configuration row back through the
// VIP store, with no copy of the level to keep in step.
class VipProxyTest : public modulestest::PlayerDataFixture {
protected:
    game::RoleProxy& role = add(engine::make<game::RoleProxy>());
    game::VipProxy& vip = add(engine::make<game::VipProxy>());
};

TEST_F(VipProxyTest, ColumnsOfThePlayersLevelRow) {
    struct Case {
        int64_t level;
        const char* column;
        Value value;
    };
    // Level 13 is past the last row and reads as 0, just like an unknown column. List columns come
    // back as their raw text, such as "[76,30]".
    const Case cases[] = {
        {0, "waitqueue", 0},     {0, "bulidqueue", 2},           {3, "troopCount", 4},
        {12, "freetimes", 2400}, {5, "redBuildtime", "[76,30]"}, {0, "redBuildtime", "[]"},
        {13, "bulidqueue", 0},   {13, "freetimes", 0},           {4, "nosuchcolumn", 0},
    };
    for (const Case& c : cases) {
        role.setRoleAttrValue(114, c.level);
        EXPECT_EQ(vip.getVipLevel(), c.level);
        EXPECT_EQ(vip.getVipNum(c.column), c.value) << c.level << " " << c.column;
    }
}

TEST_F(VipProxyTest, TheHighestLevelIsTheLastRowsLevel) {
    role.setRoleAttrValue(114, 12);
    EXPECT_EQ(vip.getMaxVIPLv(), 12);
    EXPECT_EQ(vip.getMaxVIPLv(), vip.getVipLevel());
}

TEST_F(VipProxyTest, WithoutARoleTheLevelIsZero) {
    // With the role store gone the level falls back to 0, and row 0 still answers with its 2
    // queues.
    game.proxies.erase("Role");
    EXPECT_EQ(vip.getVipLevel(), 0);
    EXPECT_EQ(vip.getVipNum("bulidqueue"), Value(2));
}

}  // namespace
