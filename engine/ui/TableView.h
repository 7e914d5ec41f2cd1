#pragma once
// A vertical list of many rows that keeps only the cells in view: the data
// source gives the row count, each row's size and the cell for a row, which
// it takes from dequeueCell() when a cell scrolled out of view is free for
// reuse. Rows fill from the top down and count from 0.
//
// The content offset is the inner container's position; the top row shows
// at the minimum offset, the bottom one at the maximum (0, 0).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Widget {
public:
    static RefPtr<TableViewCell> create();
    // The row it shows, or NO_INDEX while free.
    std::size_t getIdx() const { return _idx; }
    static constexpr std::size_t NO_INDEX = static_cast<std::size_t>(-1);

protected:
    TableViewCell() : Widget("TableViewCell") { setAnchorPoint({0, 0}); }
    RefPtr<Widget> createCloneInstance() const override { return create(); }

private:
    friend class TableView;
    std::size_t _idx = NO_INDEX;
};

struct TableViewDataSource {
    std::function<std::size_t(TableView&)> numberOfCells;
    std::function<Size(TableView&, std::size_t row)> cellSize;
    std::function<RefPtr<TableViewCell>(TableView&, std::size_t row)> cellAtIndex;
};

class TableView : public ScrollView {
public:
    static RefPtr<TableView> create(TableViewDataSource source, const Size& viewSize);

    void setDataSource(TableViewDataSource source) { _source = std::move(source); }
    // A tap (not a drag) on a cell.
    void setCellTouchedHandler(std::function<void(TableView&, TableViewCell&)> handler) {
        _touched = std::move(handler);
    }

    // Asks the data source again. The offset stays where it was, within the
    // new limits; the first load, or one after an empty table, shows the top.
    void reloadData();
    // A cell that scrolled out of view, ready to be filled again, or null.
    RefPtr<TableViewCell> dequeueCell();
    // The cell showing the row, or null when the row is out of view.
    TableViewCell* cellAtIndex(std::size_t row) const;
    std::size_t getCellCount() const { return _offsets.empty() ? 0 : _offsets.size() - 1; }
    // Cells currently showing rows.
    std::size_t getUsedCellCount() const { return _used.size(); }

    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    void setContentOffset(const Vec2& offset) { setInnerContainerPosition(offset); }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void setContentSize(const Size& size) override;

protected:
    TableView();
    void onInnerMoved() override;
    void onOwnTouch(TouchEventType type, Touch& touch) override;

private:
    // The row at a distance from the content's top, clamped to the rows.
    std::size_t rowAt(double fromTop) const;
    void layoutCells();
    void recycle(std::size_t usedIndex);
    void reportTap(Touch& touch);

    TableViewDataSource _source;
    std::function<void(TableView&, TableViewCell&)> _touched;
    std::vector<double>
        _offsets;  // distance of each row's top from the content top; one more at the end
    std::vector<RefPtr<TableViewCell>> _used;
    std::vector<RefPtr<TableViewCell>> _free;
    bool _laying = false;
};

}  // namespace engine
