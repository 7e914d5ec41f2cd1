/*
 * Checks how a type number from 1 to 12 becomes a colour step, a plus number and a name. The two
 * lookups treat numbers outside that range differently: qualityChange answers 0 and 13 as if they
 * were type 1, while getQualityNameByType gives no name at all.
 */
#include "framework/utils/SoldierUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::Color3B;
using framework::SoldierUtils;

TEST(SoldierUtils, SplitsATypeIntoColourAndPlusStep) {
    struct Case {
        int type;
        int step;
        int plus;
        Color3B color;
        const char* shortName;
    };
    // The plus number starts again with each colour: type 6 is step 2 plus 2, type 8 is step 3
    // plus 1. A plus of 0 adds no suffix.
    const Case cases[] = {
        {1, 0, 0, {225, 225, 225}, "白"},  {2, 1, 0, {17, 238, 102}, "绿"},
        {3, 1, 1, {17, 238, 102}, "绿+1"}, {6, 2, 2, {17, 156, 238}, "蓝+2"},
        {8, 3, 1, {238, 17, 132}, "紫+1"}, {12, 4, 2, {238, 225, 17}, "橙+2"},
        {0, 0, 0, {225, 225, 225}, "白"},  {13, 0, 0, {225, 225, 225}, "白"},
    };
    for (const auto& c : cases) {
        SoldierUtils::Quality q = SoldierUtils::qualityChange(c.type);
        EXPECT_EQ(q.colorStep, c.step) << c.type;
        EXPECT_EQ(q.plus, c.plus) << c.type;
        EXPECT_EQ(q.color, c.color) << c.type;
        EXPECT_EQ(q.shortName, c.shortName) << c.type;
    }
}

TEST(SoldierUtils, NamesTheTwelveTypes) {
    EXPECT_EQ(SoldierUtils::getQualityNameByType(1), "白色");
    EXPECT_EQ(SoldierUtils::getQualityNameByType(9), "紫色+2");
    EXPECT_EQ(SoldierUtils::getQualityNameByType(12), "橙色+2");
    EXPECT_EQ(SoldierUtils::getQualityNameByType(0), std::nullopt);
    EXPECT_EQ(SoldierUtils::getQualityNameByType(13), std::nullopt);
}

}  // namespace
