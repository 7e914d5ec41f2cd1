/*
 * Checks that numbers map to attribute names, and that numbers without a name, such as 0 and 30,
 * give an empty string.
 */
#include <gtest/gtest.h>

#include "server/define/SoldierDefine.h"

namespace {

TEST(ServerSoldierDefineTest, NamesAreTheAttributesWithoutTheirPrefix) {
    using server::SoldierDefine::getPowerName;
    EXPECT_EQ(getPowerName(1), "hpMax");
    EXPECT_EQ(getPowerName(3), "atk");
    EXPECT_EQ(getPowerName(29), "damder") << "29 is also the total fight power";
    EXPECT_EQ(getPowerName(30), "");
    EXPECT_EQ(getPowerName(0), "");
}

}  // namespace
