// The count badge's width and the label's place, at the narrowest width and
// on either side of it.
#include "component/CountBadge.h"

#include <gtest/gtest.h>

namespace {

using component::CountBadgeStyle;

TEST(CountBadgeTest, ALabelAsWideAsTheBadgeStillFitsIt) {
    struct Case {
        const CountBadgeStyle& style;
        double labelWidth, badgeWidth, labelX, labelY;
    };
    const Case cases[] = {
        {component::ITEM_ICON_BADGE, 10, 25, 39 - 7.5, -26},
        {component::ITEM_ICON_BADGE, 25, 25, 39, -26},
        {component::ITEM_ICON_BADGE, 25.5, 31.5, 37, -26},
        {component::SKILL_ICON_BADGE, 23, 23, 41, -30},
        {component::SKILL_ICON_BADGE, 24, 30, 37, -30},
    };
    for (const Case& c : cases) {
        const component::CountBadgePlace place = component::placeCountBadge(c.style, c.labelWidth);
        EXPECT_DOUBLE_EQ(place.badgeWidth, c.badgeWidth) << c.labelWidth;
        EXPECT_DOUBLE_EQ(place.label.x, c.labelX) << c.labelWidth;
        EXPECT_DOUBLE_EQ(place.label.y, c.labelY) << c.labelWidth;
    }
}

}  // namespace
