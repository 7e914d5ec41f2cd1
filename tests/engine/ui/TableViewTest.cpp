/*
 * Checks that a TableView shows the right rows with a small set of recycled cells, keeps its
 * offset valid across reloads, and tells taps from drags. The fixture's data source reads the row
 * count from a member, so a test changes rows and then calls reloadData to apply it. The source
 * first asks the table for a spare cell and creates one only when there is none, which makes the
 * created counter a measure of reuse.
 */
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::RefPtr;
using engine::TableView;
using engine::TableViewCell;

// A 300 x 400 table of 40-point rows: ten rows fit.
class TableViewTest : public ::testing::Test {
protected:
    // The source's functions capture the fixture, so the table must not call them after the
    // fixture is gone.
    TableViewTest() {
        director.runWithScene(scene);
        engine::TableViewDataSource source;
        source.numberOfCells = [this](TableView&) { return rows; };
        source.cellSize = [](TableView&, std::size_t) { return engine::Size(300, 40); };
        source.cellAtIndex = [this](TableView& t, std::size_t row) {
            RefPtr<TableViewCell> cell = t.dequeueCell();
            if (!cell) {
                cell = TableViewCell::create();
                cell->setContentSize({300, 40});
                ++created;
            }
            filled.push_back(row);
            return cell;
        };
        table = TableView::create(source, {300, 400});
        scene->addChild(table);
    }
    // The table gives null for a row that has no cell at present, so this probes the row numbers
    // one by one. The set keeps them sorted, lowest first.
    std::set<std::size_t> shownRows() const {
        std::set<std::size_t> out;
        for (std::size_t r = 0; r < rows; ++r)
            if (table->cellAtIndex(r)) out.insert(r);
        return out;
    }

    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<TableView> table;
    std::size_t rows = 1000;
    int created = 0;
    std::vector<std::size_t> filled;
};

TEST_F(TableViewTest, AThousandRowsNeedOnlyTheCellsThatFitPlusOne) {
    table->reloadData();
    EXPECT_EQ(table->getCellCount(), 1000u);
    EXPECT_EQ(table->getContentOffset().y, table->minContainerOffset().y)
        << "the top row shows first";
    EXPECT_EQ(table->minContainerOffset().y, 400 - 40000);
    // Ten rows fill 400 points exactly, and row 10, which just touches the lower edge, has a cell
    // too.
    EXPECT_EQ(shownRows(), (std::set<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    TableViewCell* top = table->cellAtIndex(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getPositionY(), 40000 - 40) << "row 0 at the top of the content";

    // Scroll through the whole table in uneven steps.
    for (double y = table->minContainerOffset().y; y <= 0; y += 17) {
        // Steps of 17 do not divide the 40-point rows, so most offsets cut through a row at both
        // edges, where eleven cells are needed.
        table->setContentOffset({0, y});
        EXPECT_LE(table->getUsedCellCount(), 11u);
    }
    // The loop stops short of 0, as 39600 is no multiple of 17, so the very bottom is set by hand.
    table->setContentOffset({0, 0});
    EXPECT_TRUE(table->cellAtIndex(999));
    EXPECT_EQ(created, 11) << "every other row reused a cell";
    EXPECT_EQ(table->getInnerContainer()->getChildrenCount(), table->getUsedCellCount());
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetWithinTheNewRows) {
    table->reloadData();
    table->setContentOffset({0, -20000});
    // Dereferencing begin() relies on at least one row being shown.
    std::size_t firstShown = *shownRows().begin();
    table->reloadData();
    EXPECT_EQ(*shownRows().begin(), firstShown) << "the same rows stay in view";

    rows = 100;  // the old offset lies past the new rows: the view stays within them
    table->reloadData();
    // 100 rows are 4000 high, so the lowest valid offset is now 400 - 4000 = -3600 and the old
    // -20000 has to be pulled in.
    EXPECT_GE(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_LE(table->getContentOffset().y, 0);
    EXPECT_LE(table->getUsedCellCount(), 11u);

    rows = 0;
    table->reloadData();
    EXPECT_EQ(table->getUsedCellCount(), 0u);
    // Three rows take up 120 of the 400 points. The content is still as high as the view, which
    // puts row 0 at 360 and not at 80.
    rows = 3;  // after an empty table the top shows
    table->reloadData();
    EXPECT_EQ(shownRows(), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(0)->getPositionY(), 400 - 40) << "short tables fill from the top";
}

TEST_F(TableViewTest, ATapReportsTheTouchedCellButADragDoesNot) {
    table->reloadData();
    std::vector<std::size_t> touched;
    table->setCellTouchedHandler(
        [&](TableView&, TableViewCell& c) { touched.push_back(c.getIdx()); });
    // Row 0 covers y = 360 to 400 and row 2 covers 280 to 320. Both taps are queued before the one
    // frame that delivers them.
    director.getTouchDispatcher().tap({150, 390});  // row 0
    director.getTouchDispatcher().tap({150, 300});  // row 2
    director.stepFrame(1.0 / 60);
    EXPECT_EQ(touched, (std::vector<std::size_t>{0, 2}));
    // The drag also begins on a cell, but it travels 200 points, so it must not count as a touch
    // of that cell.
    director.getTouchDispatcher().drag({150, 100}, {150, 300}, 10);
    director.stepFrame(1.0 / 60);
    EXPECT_EQ(touched.size(), 2u);
}

}  // namespace
