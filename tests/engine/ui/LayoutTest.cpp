/*
 * Checks where linear layouts put their children after doLayout, and that an absolute layout
 * leaves them alone. Children are made with a size, margins and gravity, and the results are
 * compared by lower-left corner, with y growing upwards.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

namespace {

using engine::Layout;
using engine::LayoutParameter;
using engine::LinearGravity;
using engine::RefPtr;
using engine::Widget;

RefPtr<Widget> child(Layout& parent, double w, double h, LayoutParameter p) {
    RefPtr<Widget> c = Widget::create();  // anchored at its centre
    c->setContentSize({w, h});
    c->setLayoutParameter(p);
    parent.addChild(c);
    return c;
}

// The lower-left corner of a child in the layout's coordinates.
engine::Vec2 corner(const Widget& w) {
    return {w.getPositionX() - w.getAnchorPoint().x * w.getContentSize().width,
            w.getPositionY() - w.getAnchorPoint().y * w.getContentSize().height};
}

TEST(LayoutTest, VerticalLayoutsStackTopDownWithMarginsAndGravity) {
    RefPtr<Layout> box = Layout::create();
    box->setContentSize({300, 400});
    box->setLayoutType(engine::LayoutType::Vertical);
    // Margins are left, top, right, bottom. The top edge is at 400, so this child's corner is at
    // 400 - 5 - 50 = 345.
    auto a = child(*box, 100, 50, {{10, 5, 0, 20}, LinearGravity::None});
    auto b = child(*box, 100, 50, {{0, 10, 0, 0}, LinearGravity::CenterHorizontal});
    auto c = child(*box, 100, 50, {{0, 0, 15, 0}, LinearGravity::Right});
    box->doLayout();
    EXPECT_EQ(corner(*a), engine::Vec2(10, 345));
    EXPECT_EQ(corner(*b), engine::Vec2(100, 265));  // 345 - 20 below a, - 10 above b, - 50
    // Right gravity gives x = 300 - 100 - 15 = 185. With no margins between them, c lies directly
    // under b: 265 - 50 = 215.
    EXPECT_EQ(corner(*c), engine::Vec2(185, 215));
}

TEST(LayoutTest, HorizontalLayoutsRunLeftToRight) {
    RefPtr<Layout> row = Layout::create();
    row->setContentSize({400, 100});
    row->setLayoutType(engine::LayoutType::Horizontal);
    auto a = child(*row, 50, 40, {{5, 0, 10, 0}, LinearGravity::None});
    auto b = child(*row, 50, 40, {{0, 0, 0, 0}, LinearGravity::CenterVertical});
    auto c = child(*row, 50, 40, {{0, 0, 0, 8}, LinearGravity::Bottom});
    row->doLayout();
    // Without gravity a child goes to the top of the row: 100 - 40 = 60.
    EXPECT_EQ(corner(*a), engine::Vec2(5, 60));
    // x is 5 + 50 + 10, past a and its right margin; y centres the child, (100 - 40) / 2 = 30.
    EXPECT_EQ(corner(*b), engine::Vec2(65, 30));
    EXPECT_EQ(corner(*c), engine::Vec2(115, 8));

    // The position is set after the switch, so a layout pass that still arranged the row would
    // move the child back to its place there.
    row->setLayoutType(engine::LayoutType::Absolute);
    a->setPosition(1, 2);
    row->doLayout();
    EXPECT_EQ(a->getPosition(), engine::Vec2(1, 2))
        << "absolute layouts leave children where they are";
}

}  // namespace
