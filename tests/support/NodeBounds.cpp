/*
 * Turns nodes and button titles into world rectangles and compares such rectangles with a small
 * tolerance. A frame test gets its boxes from worldBox or titleBox and hands them to apart or
 * inside, whose failure text gives the corners of both boxes.
 */
#include "support/NodeBounds.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace testsupport {
namespace {

// Half a design unit of slack for rounding in the transforms.
constexpr double SLACK = 0.5;

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

}  // namespace

engine::Rect worldBox(engine::Node& node) {
    // Called for its effect on the text's size, the result being dropped; it must come before
    // getContentSize, which could otherwise give a stale size.
    if (auto* text = dynamic_cast<engine::Text*>(&node)) text->getMeasuredSize();
    const engine::Size& size = node.getContentSize();
    return node.getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

engine::Rect titleBox(const engine::Button& button) {
    if (button.getTitleText().empty()) return {};
    // A throwaway text with the button's own title, font and size is measured in place of the
    // button's label. For a 100 x 40 button and a 60 x 20 title the local box starts at (20, 10).
    auto text = engine::Text::create(button.getTitleText(), button.getTitleFontName(), button.getTitleFontSize());
    const engine::Size measured = text->getMeasuredSize();
    const engine::Size& size = button.getContentSize();
    const engine::Rect local((size.width - measured.width) / 2, (size.height - measured.height) / 2,
                             measured.width, measured.height);
    return button.getNodeToWorldTransform().apply(local);
}

::testing::AssertionResult apart(const engine::Rect& a, const engine::Rect& b) {
    // The width both boxes share, negative when there is a gap between them. Spans 0 to 10 and 9.6
    // to 20 share 0.4, which is within the slack and counts as apart.
    const double w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const double h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    if (w <= SLACK || h <= SLACK) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(a) << " covers " << describe(b) << " by " << w << " x " << h;
}

::testing::AssertionResult inside(const engine::Rect& inner, const engine::Rect& outer) {
    if (inner.getMinX() >= outer.getMinX() - SLACK && inner.getMaxX() <= outer.getMaxX() + SLACK &&
        inner.getMinY() >= outer.getMinY() - SLACK && inner.getMaxY() <= outer.getMaxY() + SLACK)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(inner) << " is not inside " << describe(outer);
}

}  // namespace testsupport
