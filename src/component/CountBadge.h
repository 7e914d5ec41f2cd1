#pragma once
// The count badge behind an icon's count label, for the item icon and for
// the activity and skill icons, which differ only in their measures: the
// badge is `unit` wide while the label fits in it, the label then centred on
// it; a wider label widens the badge to its width + 6 and stands at x 37.
#include "engine/core/Geometry.h"

namespace component {

struct CountBadgeStyle {
    double unit;    // the badge's narrowest width
    double rightX;  // the badge's right edge, where it is anchored
    double labelY;
};

inline constexpr CountBadgeStyle ITEM_ICON_BADGE{25, 39, -26};
inline constexpr CountBadgeStyle SKILL_ICON_BADGE{23, 41, -30};

struct CountBadgePlace {
    double badgeWidth;
    engine::Vec2 label;  // the label's right-middle anchor
};

CountBadgePlace placeCountBadge(const CountBadgeStyle& style, double labelWidth);

}  // namespace component
