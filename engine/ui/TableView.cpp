/*
 * Shows a long list with few cells by building only the rows that cross the view. reloadData()
 * turns the source's counts and sizes into running offsets. layoutCells() maps the scroll position
 * to a range of rows, recycles the cells outside it and asks the source for the missing ones.
 * Scrolling gets there through onInnerMoved(), and no row shows until the first reloadData() has
 * filled _offsets.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

RefPtr<TableViewCell> TableViewCell::create() { return RefPtr<TableViewCell>(new TableViewCell()); }

RefPtr<TableView> TableView::create(TableViewDataSource source, const Size& viewSize) {
    RefPtr<TableView> t(new TableView());
    t->_source = std::move(source);
    t->setContentSize(viewSize);
    return t;
}

TableView::TableView() : ScrollView("TableView") {
    setDirection(ScrollDirection::Vertical);
    setBounceEnabled(true);
}

Vec2 TableView::minContainerOffset() const {
    const Size& view = getContentSize();
    const Size& inner = getInnerContainerSize();
    return {view.width - inner.width, view.height - inner.height};
}

void TableView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    if (!_offsets.empty()) reloadData();
}

void TableView::reloadData() {
    bool hadRows = getCellCount() > 0;
    Vec2 offset = getContentOffset();
    // How far the view's top lies below the content's top: content 1000 high, a view of 300 and an
    // offset of -500 give 1000 - (300 + 500) = 200.
    double fromTop = getInnerContainerSize().height - (getContentSize().height - offset.y);
    while (!_used.empty()) recycle(_used.size() - 1);

    std::size_t rows = _source.numberOfCells ? _source.numberOfCells(*this) : 0;
    // Three rows of 50 give {0, 50, 100, 150}, so a row's height is the gap to the next entry.
    _offsets.assign(1, 0);
    double width = getContentSize().width;
    for (std::size_t i = 0; i < rows; ++i) {
        Size s = _source.cellSize ? _source.cellSize(*this, i) : Size();
        width = std::max(width, s.width);
        _offsets.push_back(_offsets.back() + s.height);
    }
    // Resizing and moving the container can call onInnerMoved(); the flag holds layout back until
    // size and position both fit the new offsets.
    _laying = true;
    setInnerContainerSize({width, _offsets.back()});
    // The same rows at the top of the view as before, as far as the new rows allow.
    Vec2 lo = minOffset();
    double y =
        hadRows ? getContentSize().height - (getInnerContainerSize().height - fromTop) : lo.y;
    setInnerContainerPosition({0, std::clamp(y, lo.y, 0.0)});
    _laying = false;
    layoutCells();
}

RefPtr<TableViewCell> TableView::dequeueCell() {
    if (_free.empty()) return nullptr;
    RefPtr<TableViewCell> cell = _free.front();
    _free.erase(_free.begin());
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t row) const {
    for (const auto& c : _used) {
        if (c->_idx == row) return c.get();
    }
    return nullptr;
}

std::size_t TableView::rowAt(double fromTop) const {
    // Finds the first offset beyond the distance and steps back one: with {0, 50, 100, 150}, 50
    // gives row 1, and 200 is clamped to row 2. There must be at least one row, or getCellCount()
    // - 1 wraps around.
    auto it = std::upper_bound(_offsets.begin(), _offsets.end(), fromTop);
    std::size_t row =
        it == _offsets.begin() ? 0 : static_cast<std::size_t>(it - _offsets.begin()) - 1;
    return std::min(row, getCellCount() - 1);
}

void TableView::recycle(std::size_t usedIndex) {
    RefPtr<TableViewCell> cell = _used[usedIndex];
    _used.erase(_used.begin() + static_cast<long>(usedIndex));
    cell->removeFromParentAndCleanup(false);
    cell->_idx = TableViewCell::NO_INDEX;
    _free.push_back(cell);
}

void TableView::onInnerMoved() {
    if (!_laying) layoutCells();
}

void TableView::layoutCells() {
    std::size_t rows = getCellCount();
    if (rows == 0 || !_source.cellAtIndex) return;
    double innerHeight = getInnerContainerSize().height;
    double viewTop = getContentSize().height - getContentOffset().y;  // in inner coordinates
    double fromTop = std::max(0.0, innerHeight - viewTop);
    std::size_t first = rowAt(fromTop);
    std::size_t last = rowAt(fromTop + getContentSize().height);
    // Goes backwards because recycle() erases from _used, which shifts only entries already
    // visited. It runs before the source is asked, so the cells it frees can be dequeued for the
    // new rows.
    for (std::size_t i = _used.size(); i-- > 0;) {
        if (_used[i]->_idx < first || _used[i]->_idx > last) recycle(i);
    }
    for (std::size_t row = first; row <= last; ++row) {
        if (cellAtIndex(row)) continue;
        RefPtr<TableViewCell> cell = _source.cellAtIndex(*this, row);
        if (!cell) continue;
        // A cell the source took from the free list is no longer free.
        _free.erase(std::remove(_free.begin(), _free.end(), cell), _free.end());
        cell->_idx = row;
        cell->setAnchorPoint({0, 0});
        // y grows upward, so a cell is placed by its row's lower edge: row 0 of {0, 50, 100, 150}
        // goes to 150 - 50 = 100.
        cell->setPosition(0, innerHeight - _offsets[row + 1]);
        if (!cell->getParent()) getInnerContainer()->addChild(cell);
        _used.push_back(cell);
    }
}

void TableView::onOwnTouch(TouchEventType type, Touch& touch) {
    bool wasDragging = isDragging();
    ScrollView::onOwnTouch(type, touch);
    if (type == TouchEventType::Ended && !wasDragging &&
        isTap(touch.getStartLocation(), touch.getLocation()))
        reportTap(touch);
}

void TableView::reportTap(Touch& touch) {
    if (!_touched) return;
    Vec2 local = getInnerContainer()->convertToNodeSpace(touch.getLocation());
    for (const auto& c : _used) {
        Rect r(c->getPosition(), _offsets.empty()
                                     ? Size()
                                     : Size(getInnerContainerSize().width,
                                            _offsets[c->_idx + 1] - _offsets[c->_idx]));
        if (r.containsPoint(local)) {
            // The handler may reload the table and change _used, so the cell is held here and the
            // loop is left right after the call.
            RefPtr<TableViewCell> keep = c;
            _touched(*this, *keep);
            return;
        }
    }
}

}  // namespace engine
