/*
 * Keeps weak references in insertion order and lays the visible widgets out in reset; inserting
 * alone moves nothing.
 */
#include "component/UILinearLayout.h"

namespace component {

void UILinearLayout::insertWidget(engine::Widget* widget) {
    // Read only for the first widget, which must therefore already stand in its place.
    if (_widgetList.empty()) _firstPos = widget->getPosition();
    _widgetList.emplace_back(widget);
}

void UILinearLayout::setWidgetVisible(engine::Widget* widget, bool visible) {
    widget->setVisible(visible);
    reset();
}

void UILinearLayout::reset() {
    engine::Widget* previous = nullptr;
    for (const auto& weak : _widgetList) {
        engine::Widget* widget = weak.get();
        if (!widget || !widget->isVisible()) continue;
        if (!previous) {
            // If the first widget is hidden, the next visible one takes over this whole position,
            // y included.
            widget->setPosition(_firstPos);
        } else {
            // Widths 100 and 60 give 50 + 30 + 10 = 90, so a neighbour at x 300 puts this one at
            // 210.
            double gap = previous->getContentSize().width / 2 + widget->getContentSize().width / 2 + marge;
            widget->setPositionX(previous->getPositionX() - gap);
        }
        previous = widget;
    }
}

}  // namespace component
