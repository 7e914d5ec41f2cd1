/*
 * Tests a layout that places visible widgets in a row from right to left and closes the gap when
 * one is hidden or destroyed. The fixture puts three widgets of different widths at the same x
 * under one parent, which owns them, and hands raw pointers to the layout. The tests then compare
 * the x positions of the visible ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "component/UILinearLayout.h"
#include "engine/ui/Widget.h"

namespace {

class UILinearLayoutTest : public ::testing::Test {
protected:
    UILinearLayoutTest() {
        for (double width : {100.0, 60.0, 80.0}) {
            auto w = engine::Widget::create();
            w->setContentSize({width, 20});
            // The y differs for each widget (140, 100 and 120), so a layout that touched y would
            // show.
            w->setPosition(500, 40 + width);
            parent->addChild(w);
            widgets.push_back(w.get());
            layout.insertWidget(w.get());
        }
    }
    ~UILinearLayoutTest() override {
        // Dropping the parent releases the widgets, and the sweep destroys them while the layout
        // still exists.
        parent = nullptr;
        engine::Graveyard::sweep();
    }
    std::vector<double> xs() const {
        std::vector<double> out;
        for (auto* w : widgets) {
            if (w->isVisible()) out.push_back(w->getPositionX());
        }
        return out;
    }

    engine::RefPtr<engine::Widget> parent = engine::Widget::create();
    std::vector<engine::Widget*> widgets;
    component::UILinearLayout layout;
};

TEST_F(UILinearLayoutTest, VisibleWidgetsStandRightToLeftWithTenPixelGaps) {
    layout.reset();
    // Positions are centres: from 500, half of 100, the gap of 10 and half of 60 give 410; then 30
    // + 10 + 40 gives 330.
    EXPECT_EQ(xs(), (std::vector<double>{500, 410, 330}));
    // Each keeps its own y.
    EXPECT_EQ(widgets[1]->getPositionY(), 100);
    layout.setWidgetVisible(widgets[1], false);
    // With the middle widget hidden, the third stands 50 + 10 + 40 left of the first, at 400.
    EXPECT_EQ(xs(), (std::vector<double>{500, 400}));
    layout.setWidgetVisible(widgets[0], false);
    EXPECT_EQ(xs(), (std::vector<double>{500}));
    layout.setWidgetVisible(widgets[1], true);
    EXPECT_EQ(xs(), (std::vector<double>{500, 420}));
}

TEST_F(UILinearLayoutTest, AWidgetThatIsGoneIsSkipped) {
    widgets[0]->removeFromParent();
    engine::Graveyard::sweep();
    // The test's own raw pointer dangles after the sweep, so it is dropped before xs() walks the
    // vector.
    widgets.erase(widgets.begin());
    layout.reset();
    EXPECT_EQ(xs(), (std::vector<double>{500, 420}));
}

}  // namespace
