#include "component/CountBadge.h"

namespace component {

namespace {
constexpr double WIDE_LABEL_X = 37;
constexpr double WIDE_PADDING = 6;
}  // namespace

CountBadgePlace placeCountBadge(const CountBadgeStyle& style, double labelWidth) {
    if (labelWidth <= style.unit) {
        return {style.unit, {style.rightX - (style.unit / 2 - labelWidth / 2), style.labelY}};
    }
    return {labelWidth + WIDE_PADDING, {WIDE_LABEL_X, style.labelY}};
}

}  // namespace component
