// Tiling a middle piece to any height.
#include "component/UITileWidget.h"

#include <gtest/gtest.h>

#include "engine/ui/Layout.h"

namespace {

using component::UITileWidget;

class UITileWidgetTest : public ::testing::Test {
protected:
    // The pointer handed back is raw: the piece lives on through its place under parent once the
    // local RefPtr is gone, so it has to be added before the return.
    engine::Widget* makePiece(double height) {
        auto piece = engine::Widget::create();
        piece->setContentSize({100, height});
        piece->setPosition(50, BASE_Y);
        parent->addChild(piece);
        return piece.get();
    }
    // Lists the visible copies in copy order, as offsets from BASE_Y; hidden ones are skipped, so
    // the length is the number shown.
    std::vector<double> shownTops(const UITileWidget& tile) const {
        std::vector<double> tops;
        for (std::size_t i = 0; i < tile.copyCount(); ++i) {
            if (tile.copy(i)->isVisible()) tops.push_back(tile.copy(i)->getPositionY() - BASE_Y);
        }
        return tops;
    }
    static constexpr double BASE_Y = 300;
    engine::RefPtr<engine::Layout> parent = engine::Layout::create();
};

TEST_F(UITileWidgetTest, CopiesStackUpwardsWithAOnePointOverlapAndAClosingCopy) {
    struct Case {
        double piece, height;
        int rest;
        std::vector<double> tops;  // relative to the base y
    };
    // Copies are anchored at their top edge, so each number is a top. A piece of 40 steps by 39:
    // from -50 + 39 = -11 to 28 and 67, and the closing copy sits rest above the last, 67 + 3 =
    // 70.
    const Case cases[] = {
        {40, 100, 3, {-11, 28, 67, 70}},
        {40, 0, 0, {0}},
        {10, 120, 2, {-51, -42, -33, -24, -15, -6, 3, 12, 21, 30, 39, 48, 57, 59}},
    };
    for (const Case& c : cases) {
        parent->removeAllChildren();
        UITileWidget tile(makePiece(c.piece));
        tile.setContentHeight(c.height);
        EXPECT_EQ(tile.rest(), c.rest) << c.piece << "/" << c.height;
        EXPECT_EQ(shownTops(tile), c.tops) << c.piece << "/" << c.height;
        EXPECT_EQ(tile.getContentHeight(), c.height);
        EXPECT_EQ(tile.copy(0)->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    }
}

TEST_F(UITileWidgetTest, CopiesAreReusedAndHiddenWhenNotNeeded) {
    UITileWidget tile(makePiece(40));
    tile.setContentHeight(200);
    const std::size_t made = tile.copyCount();
    tile.setContentHeight(100);
    EXPECT_EQ(tile.copyCount(), made);
    EXPECT_EQ(shownTops(tile).size(), 4u);
    tile.setContentHeight(200);
    EXPECT_EQ(tile.copyCount(), made);
    // Equal counts mean the piece handed in is itself one of the copies, and that shrinking and
    // growing left no extra child behind.
    EXPECT_EQ(parent->getChildrenCount(), made);
    EXPECT_EQ(tile.copy(1)->getParent(), parent.get());
    EXPECT_EQ(tile.copy(1)->getPositionX(), 50);
}

// With no piece height there is no step to tile by, so a single copy stays at the base y whatever
// height is asked for.
TEST_F(UITileWidgetTest, APieceWithoutHeightOnlyMarksTheCentre) {
    UITileWidget tile(makePiece(0));
    tile.setContentHeight(100);
    EXPECT_EQ(tile.rest(), 0);
    EXPECT_EQ(shownTops(tile), std::vector<double>{0});
    EXPECT_EQ(tile.copyCount(), 1u);
}

}  // namespace
