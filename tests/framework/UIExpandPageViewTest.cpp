/*
 * Tests a page view of six pages that turns like a ring, so that scrolling can go on in both
 * directions. The position of a page in the view differs from its logical index: after a move,
 * pages are reordered so that the current one is back at an inner position. The fixture records
 * the data rendered and the logical index reported after a move, while order() reads the logical
 * index held at each position.
 */
#include "component/UIExpandPageView.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace {

using component::UIExpandPageView;
using engine::Value;

class UIExpandPageViewTest : public frameworktest::UiKitFixture {
protected:
    UIExpandPageViewTest() {
        pages->setContentSize({300, 200});
        // One page is added by hand; after initPage() the view holds six, as order() shows.
        pages->addPage(engine::Layout::create());
        stage.director.getRunningScene()->addChild(pages);
        ring = engine::make<UIExpandPageView>(pages.get());
        Value data = Value::list();
        // Values are ten times the index, so that a rendered value cannot be mistaken for a page
        // index.
        for (int i = 0; i < 6; ++i) data.push(Value(i * 10));
        ring->initPage(data, engine::Callback::lambda([this](const Value& a) {
                           rendered.push_back(a.at(2).asInt());
                       }),
                       Value("owner"));
        ring->addCallBack(
            engine::Callback::lambda([this](const Value& a) { moved.push_back(a.at(1).asInt()); }));
    }
    ~UIExpandPageViewTest() override { pages->removeFromParent(); }
    // Lists the logical indexes by position, from the first page of the view to the last.
    std::vector<int64_t> order() const {
        std::vector<int64_t> out;
        for (const auto& page : pages->getPages())
            out.push_back(page->getProperty("index").asInt());
        return out;
    }

    engine::RefPtr<engine::PageView> pages = engine::PageView::create();
    engine::RefPtr<UIExpandPageView> ring;
    std::vector<int64_t> rendered, moved;
};

TEST_F(UIExpandPageViewTest, StepsTowardsALogicalPageGoRoundTheRingOfSix) {
    struct Case {
        std::size_t position;
        int logical, target, steps;
    } cases[] = {
        {1, 2, 0, 4},   // d = -2, below -1: four steps right
        {3, 0, 3, -3},  // d = 3, above 2: three steps left
        {2, 1, 2, 1},   // one step right
        {2, 4, 0, 2},   // d = -4, below -2
        {4, 0, 2, -4},  // d = 2, above 1
        {0, 3, 0, -3},  // no correction at the ends
    };
    for (const Case& c : cases) {
        // Positive steps go right. From an inner position p, a difference d is used as it stands
        // between -p and 5 - p; outside that range six is added or taken away. From position 1, d
        // = -2 becomes 4, ending at position 5; from position 4, d = 2 becomes -4, ending at
        // position 0.
        EXPECT_EQ(UIExpandPageView::ringSteps(c.position, c.logical, c.target), c.steps)
            << c.position << " " << c.logical << " " << c.target;
    }
}

TEST_F(UIExpandPageViewTest, PagesFollowTheDataAndTheRingNeverReachesAnEnd) {
    EXPECT_EQ(rendered, (std::vector<int64_t>{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(order(), (std::vector<int64_t>{0, 1, 2, 3, 4, 5}));
    // Moves the last page to the front, so logical page 0 stands at position 1 with a neighbour on
    // either side.
    ring->resetPageView();
    EXPECT_EQ(order(), (std::vector<int64_t>{5, 0, 1, 2, 3, 4}));
    EXPECT_EQ(pages->getCurPageIndex(), 1u);
    EXPECT_EQ(ring->getCurPageIndex(), 0);

    ring->moveLeft();  // onto the first position: the ring turns
    stepMs(500);
    EXPECT_EQ(ring->getCurPageIndex(), 5);
    EXPECT_EQ(moved.back(), 5);
    EXPECT_EQ(pages->getCurPageIndex(), 1u) << "an inner position again";
    EXPECT_EQ(order(), (std::vector<int64_t>{4, 5, 0, 1, 2, 3}));

    // The argument counts from 1, so 3 means logical page 2. From logical 5 the difference is -3,
    // which is below -1 and becomes 3; the move ends at position 4.
    ring->moveToPage(3);  // logical 2, three steps right from position 1
    stepMs(500);
    EXPECT_EQ(ring->getCurPageIndex(), 2);
    EXPECT_NE(pages->getCurPageIndex(), 0u);
    EXPECT_NE(pages->getCurPageIndex(), 5u);
}

}  // namespace
