/*
 * Shows long data with a constant number of row widgets by rotating them between the two ends of
 * the engine list. The scroll listener works out how many rows lie above the view, moves at most
 * one widget per report, changes its `index` by the widget count and shifts the content by one row
 * so the picture stands still. initListViewData has to come first, since scrolling is ignored
 * until the full set of widgets exists.
 */
#include "component/UIListView.h"

#include <cmath>

#include "component/ComponentUtils.h"

namespace component {

UIListView::UIListView(ComponentUtils& utils, engine::ListView* list, double itemWidth,
                       double itemHeight, engine::Callback rowFunction)
    : Ref("UIListView"),
      _utils(utils),
      _list(list),
      _itemWidth(itemWidth),
      _itemHeight(itemHeight),
      _margin(list->getItemsMargin()),
      _rowFunction(std::move(rowFunction)),
      _visibleRows(static_cast<int>(std::ceil(list->getContentSize().height / itemHeight))) {
    // The listener belongs to the list, which may outlive this object, hence the weak reference.
    // The listener set before is called first, so it keeps working.
    engine::WeakRef<UIListView> self(this);
    list->addEventListener([self, previous = list->getEventListener()](
                               engine::ScrollView* sender, engine::ScrollViewEventType type) {
        if (previous) previous(sender, type);
        if (UIListView* recycler = self.get()) recycler->onScroll(type);
    });
}

void UIListView::drawRows(std::size_t from, std::size_t to) {
    engine::ListView* list = _list.get();
    if (!list) return;
    // On an empty list the callers' count - 1 becomes the largest size_t; the test against the
    // item count then ends the loop at once.
    for (std::size_t i = from; i <= to && i < list->getItemCount(); ++i) {
        _rowFunction(engine::Value(static_cast<engine::Ref*>(list->getItem(i))));
    }
}

void UIListView::initListViewData(const engine::Value& data) {
    engine::ListView* list = _list.get();
    if (!list) return;
    _data = data;
    _rows = static_cast<int64_t>(data.size());
    // The number of widgets depends on the view, not on the data: a height of 450 with rows of 100
    // gives 5 visible and 8 widgets. With only 3 data rows the row function still gets indexes 3
    // to 7 and must cope with them.
    for (std::size_t i = 0; i < itemCount(); ++i) {
        list->pushBackDefaultItem();
        list->getItem(list->getItemCount() - 1)->setProperty("index", static_cast<int64_t>(i));
    }
    drawRows(0, list->getItemCount() - 1);
}

void UIListView::updateListViewData(const engine::Value& data) {
    engine::ListView* list = _list.get();
    if (!list) return;
    _data = data;
    _rows = static_cast<int64_t>(data.size());
    drawRows(0, list->getItemCount() - 1);
}

void UIListView::jumpToTop() {
    engine::ListView* list = _list.get();
    if (!list) return;
    // Scrolling has left the widgets with shifted indexes, so they are numbered from 0 again
    // before the redraw.
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        list->getItem(i)->setProperty("index", static_cast<int64_t>(i));
    drawRows(0, list->getItemCount() - 1);
    list->jumpToTop();
}

void UIListView::onScroll(engine::ScrollViewEventType type) {
    engine::ListView* list = _list.get();
    // Moving an item and the content reports scrolls of its own.
    if (!list || _moving || list->getItemCount() < itemCount()) return;
    const double step = _itemHeight + _margin;
    const double innerY = list->getInnerContainerPosition().y;
    // Whole rows scrolled off the top. With step 110, content 870, view 450 and innerY -200 this
    // is (870 - 450 - 200) / 110 = 2.
    const int k = static_cast<int>(std::floor(
        (list->getInnerContainerSize().height - list->getContentSize().height - std::abs(innerY)) /
        step));
    if (!_lastY) {
        _lastY = innerY;
        return;
    }
    const auto n = static_cast<int64_t>(itemCount());
    const std::size_t lastAt = itemCount() - 1;
    const int64_t lastIndex = list->getItem(lastAt)->getProperty("index").asInt();
    const bool scrolling = type == engine::ScrollViewEventType::Scrolling;
    const auto from = static_cast<std::size_t>(std::max(k, 0));
    _moving = true;
    // Two rows are hidden above and data remains below: the top widget goes to the end, where
    // index 0 becomes 8 with 8 widgets. Lowering innerY from -200 to -310 makes up for the lost
    // row and brings k to 1, where neither branch applies.
    if (k == 2 && scrolling && lastIndex < _rows - 1) {
        engine::Widget* moved = _utils.setListViewItemIndex(list, 0, lastAt);
        if (moved) moved->setProperty("index", moved->getProperty("index").asInt() + n);
        list->setInnerContainerPosition({list->getInnerContainerPosition().x, innerY - step});
        drawRows(from, from + static_cast<std::size_t>(_visibleRows));
    } else if (k == 0 && scrolling && lastIndex > _visibleRows + EXTRA_ROWS) {
        engine::Widget* moved = _utils.setListViewItemIndex(list, lastAt, 0);
        if (moved) moved->setProperty("index", moved->getProperty("index").asInt() - n);
        list->setInnerContainerPosition({list->getInnerContainerPosition().x, innerY + step});
        drawRows(from, from + static_cast<std::size_t>(_visibleRows));
    }
    _moving = false;
    _lastY = list->getInnerContainerPosition().y;
}

}  // namespace component
