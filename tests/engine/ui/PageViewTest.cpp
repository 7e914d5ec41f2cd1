/*
 * Turns pages by swipe, by call and by editing the page list, then compares the current index, the
 * container's offset and the turns reported. Page i shows when the container is at -400 * i.
 * Touches and timed scrolls advance only when the fixture steps the director, so a test must run
 * enough frames before it reads where a turn ended.
 */
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Layout;
using engine::PageView;
using engine::RefPtr;
using engine::TouchPhase;
using engine::Vec2;

// Three 400 x 300 pages, the view at (0, 0).
class PageViewTest : public ::testing::Test {
protected:
    PageViewTest() {
        director.runWithScene(scene);
        pages->setContentSize({400, 300});
        // Pages are added without a size; the view gives them its own 400 x 300, which a later
        // test checks.
        for (const char* n : {"p0", "p1", "p2"}) pages->addPage(page(n));
        pages->addPageEventListener([this](PageView* v, engine::PageViewEventType) {
            turns.push_back(v->getCurPageIndex());
        });
        scene->addChild(pages);
    }
    static RefPtr<Layout> page(const std::string& name) {
        RefPtr<Layout> p = Layout::create();
        p->setName(name);
        return p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.stepFrame(1.0 / 60);
    }
    void swipe(double fromX, double toX) {
        // The 30 frames after the drag are half a second, time for the turn or the spring back to
        // end.
        director.getTouchDispatcher().drag({fromX, 150}, {toX, 150}, 10);
        frames(30);
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const auto& p : pages->getPages()) out.push_back(p->getName());
        return out;
    }
    double x() const { return pages->getInnerContainerPosition().x; }

    // Members are destroyed in reverse order, so the director outlives the fixture's references to
    // the scene and the pages.
    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<PageView> pages = PageView::create();
    std::vector<std::size_t> turns;
};

TEST_F(PageViewTest, SwipesTurnOnePageAndShortOnesSpringBack) {
    swipe(300, 150);  // more than a quarter to the left
    EXPECT_EQ(pages->getCurPageIndex(), 1u);
    EXPECT_EQ(x(), -400);
    swipe(300, 250);  // less than a quarter, slowly
    EXPECT_EQ(pages->getCurPageIndex(), 1u);
    EXPECT_EQ(x(), -400);
    swipe(100, 350);
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    swipe(100, 350);  // nothing before the first page
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
    EXPECT_EQ(x(), 0);
    // A swipe that springs back is reported as well, with the unchanged index, hence 1 and 0
    // twice.
    EXPECT_EQ(turns, (std::vector<std::size_t>{1, 1, 0, 0}));
}

TEST_F(PageViewTest, ScrollToPageReportsTheTurnWhenItArrives) {
    pages->scrollToPage(2);
    // The index changes at once, while the report waits for the arrival, somewhere between the
    // 10th and the 20th frame.
    EXPECT_EQ(pages->getCurPageIndex(), 2u);
    frames(10);
    EXPECT_TRUE(turns.empty());
    frames(10);
    EXPECT_EQ(turns, (std::vector<std::size_t>{2}));
    EXPECT_EQ(x(), -800);
    // A duration of 0 arrives within the call, with no frame needed. Index 7 below is clamped to
    // the last page, 2.
    pages->scrollToPage(1, 0);
    EXPECT_EQ(x(), -400);
    EXPECT_EQ(turns, (std::vector<std::size_t>{2, 1}));
    pages->scrollToPage(7, 0);
    EXPECT_EQ(pages->getCurPageIndex(), 2u);
}

TEST_F(PageViewTest, PagesAreAddedInsertedMovedAndRemoved) {
    pages->insertPage(page("pa"), 1);
    pages->insertPage(page("pz"), 99);
    EXPECT_EQ(order(), (std::vector<std::string>{"p0", "pa", "p1", "p2", "pz"}));
    pages->movePage(4, 0);  // the last page to the front
    EXPECT_EQ(order(), (std::vector<std::string>{"pz", "p0", "pa", "p1", "p2"}));
    // The target is the index the page has after the move, so 4 makes it the last of five.
    pages->movePage(0, 4);
    EXPECT_EQ(order(), (std::vector<std::string>{"p0", "pa", "p1", "p2", "pz"}));
    for (std::size_t i = 0; i < pages->getPageCount(); ++i) {
        EXPECT_EQ(pages->getPage(i)->getPositionX(), 400.0 * static_cast<double>(i));
        EXPECT_EQ(pages->getPage(i)->getContentSize(), engine::Size(400, 300));
    }
    EXPECT_EQ(pages->getInnerContainerSize().width, 2000);

    pages->scrollToPage(4, 0);
    // The shown page is the one removed, so the index falls back to 3 and the offset to -400 * 3 =
    // -1200.
    pages->removePageAtIndex(4);
    EXPECT_EQ(pages->getCurPageIndex(), 3u) << "the current page stays within the pages";
    EXPECT_EQ(x(), -1200);
    pages->removePage(pages->getPage(1));
    EXPECT_EQ(order(), (std::vector<std::string>{"p0", "p1", "p2"}));
    pages->removeAllPages();
    EXPECT_EQ(pages->getPageCount(), 0u);
    EXPECT_EQ(pages->getCurPageIndex(), 0u);
}

}  // namespace
