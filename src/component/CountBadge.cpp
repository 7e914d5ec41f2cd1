/*
 * Works out how wide a count badge is and where its label stands from the label's measured width,
 * and separately turns a raw count into the text to show.
 */
#include "component/CountBadge.h"

#include "framework/utils/ServerNumbers.h"

namespace component {

namespace {
constexpr double WIDE_LABEL_X = 37;
constexpr double WIDE_PADDING = 6;
}  // namespace

CountBadgePlace placeCountBadge(const CountBadgeStyle& style, double labelWidth) {
    if (labelWidth <= style.unit) {
        // With ITEM_ICON_BADGE and a label 15 wide, x is 39 - (12.5 - 7.5) = 34.
        return {style.unit, {style.rightX - (style.unit / 2 - labelWidth / 2), style.labelY}};
    }
    return {labelWidth + WIDE_PADDING, {WIDE_LABEL_X, style.labelY}};
}

std::string badgeCountText(int64_t count, const char* what) {
    const int64_t shown = framework::ServerNumbers::shown(count, 0, MAX_BADGE_COUNT, what);
    // Tested on the raw count: 99 stays "99", 100 becomes "99+".
    if (count > MAX_BADGE_COUNT) return std::to_string(MAX_BADGE_COUNT) + "+";
    return shown > 0 ? std::to_string(shown) : "";
}

}  // namespace component
