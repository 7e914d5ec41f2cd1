#pragma once
// The count badge behind an icon's count label, for the item icon and for
// the activity and skill icons, which differ only in their measures: the
// badge is `unit` wide while the label fits in it, the label then centred on
// it; a wider label widens the badge to its width + 6 and stands at x 37.
//
// A count a badge shows (a button's red dot) spells out at most
// MAX_BADGE_COUNT, so a server's absurd count never runs off the screen.
#include <cstdint>
#include <string>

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

inline constexpr int64_t MAX_BADGE_COUNT = 99;

// Empty for no count, the count itself, or "99+" past MAX_BADGE_COUNT; a
// count outside 0 to MAX_BADGE_COUNT logs one line naming `what`.
std::string badgeCountText(int64_t count, const char* what);

}  // namespace component
