/*
 * Checks which rows a list loader draws, and when, for first fills, updates and scrolling. The
 * loader works on a real list view and reports rows through a callback, which records the row
 * index and the frame time. Tests advance the time by hand in 10 ms frames, so delayed drawing,
 * spare cloning and the queue of rows can be followed step by step. A test calls make() before it
 * uses the loader, and build() where the list needs existing rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "component/UIExpandListView.h"
#include "engine/ui/ListView.h"

namespace {

using engine::RefPtr;
using engine::Value;

// A list 400 points high with 100-point rows: four visible rows.
class UIExpandListViewTest : public frameworktest::UiKitFixture {
protected:
    // The model is what pushBackDefaultItem() clones, so its 100-point height sets the row height
    // of the built list.
    UIExpandListViewTest() {
        list->setContentSize({200, 400});
        list->setDirection(engine::ScrollDirection::Vertical);
        auto model = engine::Widget::create();
        model->setContentSize({200, 100});
        list->setItemModel(model);
        stage.director.getRunningScene()->addChild(list);
    }
    // The loader is finalized while the list and the timers still exist. It is null if a test
    // never called make().
    ~UIExpandListViewTest() override {
        if (loader) loader->finalize();
        loader = nullptr;
    }

    static Value rows(int n) {
        std::vector<Value> out;
        for (int i = 0; i < n; ++i) out.push_back(Value::map({{"id", Value(i)}}));
        return Value::listOf(out);
    }
    void make(int rowsPerFrame = component::UIExpandListView::DEFAULT_ROWS_PER_FRAME) {
        loader = engine::make<component::UIExpandListView>(
            timers, *utils, random, list.get(), 200, 100,
            engine::Callback::lambda([this](const Value& a) {
                // Element 1 of the callback's arguments is the row index.
                int row = a.at(1).asInt32();
                drawn.push_back(row);
                stamps.push_back(std::to_string(row) + "@" + std::to_string(elapsed));
            }),
            rowsPerFrame);
    }
    // Hides the fixture's version to count time in 10 ms frames. The time is raised before the
    // frame runs, so a stamp names the end of its frame. Other lengths round up: stepMs(44) would
    // run five frames, 50 ms.
    void stepMs(int ms) {
        for (int done = 0; done < ms; done += 10) {
            elapsed += 10;
            stage.director.stepFrame(0.010);
        }
    }
    // The list filled with built rows, as a renderer leaves it.
    void build(int n) {
        for (int i = 0; i < n; ++i) list->pushBackDefaultItem();
        list->jumpToTop();
    }
    // Both ends are included, so range(0, 7) has eight entries.
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }

    RefPtr<engine::ListView> list = engine::ListView::create();
    RefPtr<component::UIExpandListView> loader;
    std::vector<int> drawn;
    std::vector<std::string> stamps;
    int elapsed = 0;
};

TEST_F(UIExpandListViewTest, TheImmediateFirstFillDrawsTheVisibleRowsAndFourMore) {
    make();
    loader->initListViewData(rows(20));
    // Four visible rows and four more make rows 0 to 7, drawn inside the call itself.
    EXPECT_EQ(drawn, range(0, 7));
    EXPECT_FALSE(loader->getInitState());
    // Ready after 2 + 3 + ... + 9 = 44 ms.
    stepMs(40);
    EXPECT_FALSE(loader->getInitState());
    stepMs(10);
    EXPECT_TRUE(loader->getInitState());
    EXPECT_EQ(loader->getListViewData().size(), 20u);
}

TEST_F(UIExpandListViewTest, TheDelayedFirstFillDrawsOneRowEvery30ms) {
    make();
    // The third argument asks for the delayed fill: eight rows at 30 ms apart end at 240 ms, and
    // the loader counts as ready at 300 ms.
    loader->initListViewData(rows(20), 4, true);
    EXPECT_TRUE(drawn.empty());
    stepMs(290);
    EXPECT_EQ(stamps, (std::vector<std::string>{"0@30", "1@60", "2@90", "3@120", "4@150", "5@180", "6@210",
                                                "7@240"}));
    EXPECT_FALSE(loader->getInitState());
    stepMs(10);
    EXPECT_TRUE(loader->getInitState());
}

TEST_F(UIExpandListViewTest, AllDrawsEveryRowAndTheDelayedStepsGoPastTheData) {
    make();
    // The fourth argument asks for all the rows, whatever number is visible.
    loader->initListViewData(rows(50), 4, false, true);
    EXPECT_EQ(drawn, range(0, 49));
    drawn.clear();
    loader->initListViewData(rows(50), 4, true, true);
    // 60 steps of 30 ms leave room for 54 draws. The delayed fill runs over 50 rows plus the four
    // extra, so the renderer is also called with indexes 50 to 53, which have no data.
    stepMs(30 * 60);
    EXPECT_EQ(drawn, range(0, 53));
}

TEST_F(UIExpandListViewTest, SparesAreClonedOnePerPreloadDelayUntilTheDataIsCovered) {
    make();
    // The delay varies between 200 and 500 ms, so the test reads it from the loader instead of
    // assuming a value.
    int delay = loader->preloadDelayMs();
    EXPECT_GE(delay, 200);
    EXPECT_LE(delay, 500);
    // With one built row and four rows of data, three spares cover the rest, which is why the pool
    // stops at 3.
    build(1);
    loader->initListViewData(rows(4));
    std::vector<std::size_t> pooled;
    for (int i = 0; i < 5; ++i) {
        // Goes to the next frame past the delay: 237 gives 240 and 240 gives 250. The surplus is
        // at most 10 ms a turn, 50 ms over five turns, well short of another delay of 200 ms or
        // more.
        stepMs(delay / 10 * 10 + 10);
        pooled.push_back(utils->getListViewItemPoolNum(list.get()));
    }
    EXPECT_EQ(pooled, (std::vector<std::size_t>{1, 2, 3, 3, 3}));
}

TEST_F(UIExpandListViewTest, EmptyDataDrawsNothingAndGrowsNoPool) {
    make();
    loader->updateListViewData(Value::list());
    // Covers four of the longest possible preload delays, so a pool that grew on empty data would
    // show.
    stepMs(2000);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(utils->getListViewItemPoolNum(list.get()), 0u);
}

TEST_F(UIExpandListViewTest, AScrollQueuesTheRowsItBringsNearAndTheyComeThreeAFrame) {
    make();
    build(20);
    loader->updateListViewData(rows(20));
    // The window reaches tile 5, and four rows beyond it are drawn too, which gives rows 0 to 9.
    EXPECT_EQ(loader->getMinYTile(), 0);
    EXPECT_EQ(loader->getMaxYTile(), 5);
    EXPECT_EQ(drawn, range(0, 9));
    drawn.clear();
    // An unchanged window queues nothing.
    loader->handleListViewMove(true);
    EXPECT_EQ(loader->queuedRows(), 0);
    // Two rows down.
    list->setInnerContainerPosition({0, list->getInnerContainerPosition().y + 200});
    loader->handleListViewMove(true);
    EXPECT_EQ(loader->getMaxYTile(), 7);
    // The window now ends at tile 7, so the rows go up to 7 + 4 = 11. Rows 5 to 11 are queued,
    // including 5 to 9, which were drawn before.
    EXPECT_EQ(loader->queuedRows(), 7);
    EXPECT_TRUE(drawn.empty());
    std::vector<std::size_t> perFrame;
    for (int i = 0; i < 3; ++i) {
        std::size_t before = drawn.size();
        stepMs(10);
        perFrame.push_back(drawn.size() - before);
    }
    // Seven queued rows at three a frame come as 3, 3 and 1.
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{3, 3, 1}));
    EXPECT_EQ(drawn, range(5, 11));
}

TEST_F(UIExpandListViewTest, AReleasedListHasNoneOfItsQueuedRowsDrawn) {
    make();
    build(20);
    loader->updateListViewData(rows(20));
    list->setInnerContainerPosition({0, list->getInnerContainerPosition().y + 200});
    loader->handleListViewMove(true);
    // Without queued rows the final check would pass without testing anything.
    ASSERT_GT(loader->queuedRows(), 0);
    drawn.clear();
    // The scene and the fixture both hold the list, so both references must go before the sweep
    // can free it with rows still queued.
    list->removeFromParent();
    list = nullptr;
    engine::Graveyard::sweep();
    stepMs(100);
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
