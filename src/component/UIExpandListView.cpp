/*
 * Chooses which rows to draw and hands them to the row function along three routes: a first fill,
 * a window worked out from the scroll position, and a running index for loads at the bottom. The
 * first fill keeps its data in _pendingData, and scrolling sees it only once completeInit copies
 * it to _data. Scrolls put rows in _renderQueue, which onFrame empties a few per frame.
 * updateListViewData replaces both copies of the data and drops the queued rows. finalize takes
 * back the frame schedule and the timers.
 */
#include "component/UIExpandListView.h"

#include <cmath>
#include <cstdlib>

#include "component/ComponentUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/manager/TimerManager.h"

namespace component {

// The list must exist and itemHeight must not be zero, since both are used at once. _visibleRows
// rounds up: a list 500 high with rows of 120 gives 4.17, so 5.
UIExpandListView::UIExpandListView(game::TimerManager& timers, ComponentUtils& pools,
                                   std::mt19937& random, engine::ListView* list, double itemWidth,
                                   double itemHeight, engine::Callback rowFunction,
                                   int rowsPerFrame)
    : Ref("UIExpandListView"),
      _timers(timers),
      _pools(pools),
      _list(list),
      _itemWidth(itemWidth),
      _itemHeight(itemHeight),
      _margin(list->getItemsMargin()),
      _rowFunction(std::move(rowFunction)),
      _rowsPerFrame(rowsPerFrame),
      _preloadDelayMs(
          std::uniform_int_distribution<int>(MIN_PRELOAD_DELAY_MS, MAX_PRELOAD_DELAY_MS)(random)),
      _visibleRows(static_cast<int>(std::ceil(list->getContentSize().height / itemHeight))) {
    // The list keeps this listener and may outlive the loader, so the loader is held weakly. The
    // previous listener is read before addEventListener runs.
    engine::WeakRef<UIExpandListView> self(this);
    // The list's bottom listener (ComponentUtils::isListViewInBottom) may be there first.
    list->addEventListener([self, previous = list->getEventListener()](
                               engine::ScrollView* sender, engine::ScrollViewEventType type) {
        if (auto* loader = self.get()) loader->handleListViewMove(true);
        if (previous) previous(sender, type);
    });
    _frame = engine::Callback::of<&UIExpandListView::onFrame>(this);
    engine::Director::current()->getScheduler().schedule(_frame, engine::Scheduler::Options{},
                                                         this);
}

UIExpandListView::~UIExpandListView() { finalize(); }

void UIExpandListView::finalize() {
    // The director can be gone by the time the destructor gets here. One loader can pass through
    // twice, from onFrame or its owner and then from the destructor.
    if (auto* director = engine::Director::current()) director->getScheduler().unschedule(_frame);
    _timers.remove(engine::Callback::of<&UIExpandListView::delayedStep>(this), this);
    _timers.remove(engine::Callback::of<&UIExpandListView::completeInit>(this), this);
    _timers.remove(engine::Callback::of<&UIExpandListView::delayPushPool>(this), this);
    _renderQueue.clear();
}

std::size_t UIExpandListView::dataSize() const { return _data.isList() ? _data.size() : 0; }

void UIExpandListView::drawRow(int row, int order) {
    if (_list.expired()) return;
    _rowFunction(engine::Value::list({engine::Value(0), engine::Value(row), engine::Value(order)}));
}

void UIExpandListView::onFrame() {
    if (_list.expired()) {
        finalize();
        return;
    }
    for (int i = 0; i < _rowsPerFrame; ++i) {
        // The tile leaves the queue before it is drawn, so a row function that causes the queue to
        // be cleared does not affect the tile in hand.
        auto tile = _renderQueue.pop();
        if (!tile) break;
        _rowFunction(engine::Value::list(
            {engine::Value(tile->x), engine::Value(tile->y), engine::Value(0)}));
    }
}

void UIExpandListView::initListViewData(const engine::Value& data, int preloadCount, bool delayed,
                                        bool all) {
    _ready = false;
    _pendingData = data;
    int rows = data.isList() ? static_cast<int>(data.size()) : 0;
    _preloadCount = all ? rows : preloadCount;
    int wanted = _visibleRows + _preloadCount;
    if (delayed) {
        _delayedStep = 0;
        _timers.addOnce(DELAYED_STEP_MS, engine::Callback::of<&UIExpandListView::delayedStep>(this),
                        this);
        return;
    }
    // The wait grows with the rows drawn: 9 rows add up 2 to 10, which is 54 ms.
    int64_t completion = 0;
    for (int k = 1; k <= rows && k <= wanted; ++k) {
        _loadIndex = k;
        drawRow(k - 1, k);
        completion += k + 1;
    }
    _timers.addOnce(completion, engine::Callback::of<&UIExpandListView::completeInit>(this), this);
    schedulePushPool();
}

void UIExpandListView::delayedStep() {
    ++_delayedStep;
    if (_delayedStep <= _visibleRows + _preloadCount) {
        drawRow(_delayedStep - 1, _delayedStep);
        _timers.addOnce(DELAYED_STEP_MS, engine::Callback::of<&UIExpandListView::delayedStep>(this),
                        this);
        return;
    }
    // completeInit comes 30 ms later and the pool timer 200 ms later at the earliest, so
    // delayPushPool compares against the new data.
    _timers.addOnce(DELAYED_STEP_MS, engine::Callback::of<&UIExpandListView::completeInit>(this),
                    this);
    schedulePushPool();
}

void UIExpandListView::completeInit() {
    // Until this runs, dataSize reports the earlier data, so a scroll during the first fill works
    // on that, or does nothing if there was none.
    _data = _pendingData;
    _ready = true;
}

void UIExpandListView::schedulePushPool() {
    _timers.addOnce(_preloadDelayMs, engine::Callback::of<&UIExpandListView::delayPushPool>(this),
                    this);
}

void UIExpandListView::delayPushPool() {
    engine::ListView* list = _list.get();
    if (!list || !list->getItemModel()) return;
    // A run adds one spare and books the next run. With 20 entries, 9 items and 11 spares end the
    // chain.
    if (list->getItemCount() + _pools.getListViewItemPoolNum(list) >= dataSize()) return;
    auto spare = list->getItemModel()->clone();
    _pools.pushListViewItemPool(list, spare.get());
    schedulePushPool();
}

void UIExpandListView::updateListViewData(const engine::Value& data, bool scrolling) {
    _renderQueue.clear();
    _data = data;
    // A completeInit still waiting from a first fill would otherwise put the older data back.
    _pendingData = data;
    _ready = true;
    _loadIndex = 0;
    handleListViewMove(scrolling);
    schedulePushPool();
}

void UIExpandListView::handleListViewMove(bool scrolling) {
    engine::ListView* list = _list.get();
    if (!list || dataSize() == 0 || _drawingWindow) return;
    const engine::Size& size = list->getContentSize();
    const engine::Vec2& offset = list->getInnerContainerPosition();
    double left = std::abs(offset.x), bottom = std::abs(offset.y);
    double right = size.width + left, top = size.height + bottom;
    int minX = static_cast<int>(std::floor(left / _itemWidth));
    int maxX = static_cast<int>(std::floor(right / _itemWidth));
    double step = _itemHeight + _margin;
    double content = static_cast<double>(list->getItemCount()) * step - _margin;
    // Heights are measured from the bottom of the content but rows count from the top, hence the
    // subtraction. With 20 items, a step of 110 and a margin of 10, content is 2190; a list 500
    // high scrolled to its top has bottom 1690 and top 2190, so rowAt gives 4 and 0, and the
    // window is rows 0 to 5.
    auto rowAt = [&](double y) { return static_cast<int>(std::floor((content - y) / step)); };
    int minY = std::max(0, rowAt(top) - 2);
    int maxY = std::max(0, rowAt(bottom) + 1);
    if (scrolling && _hasWindow && minX == _minXTile && maxX == _maxXTile && minY == _minYTile &&
        maxY == _maxYTile) {
        return;
    }
    if (!_hasWindow || !scrolling) {
        // Rows appended by this pass move the list and report scrolls; this pass covers them.
        _drawingWindow = true;
        int order = 1;
        for (int row = minY; row <= maxY + _preloadCount; ++row) {
            drawRow(row, order++);
            _loadIndex = row + 1;
        }
        _drawingWindow = false;
    } else if (maxY > _maxYTile) {
        // Starts at the old last row and runs past the new one: going from 5 to 7 with 4 preload
        // rows queues rows 5 to 11. The row function can therefore get a row it has already had.
        for (int row = _maxYTile; row <= maxY + _preloadCount; ++row) _renderQueue.push({0, row});
    } else {
        for (int row = minY; row <= _minYTile + _preloadCount; ++row) _renderQueue.push({0, row});
    }
    _hasWindow = true;
    _minXTile = minX;
    _maxXTile = maxX;
    _minYTile = minY;
    _maxYTile = maxY;
}

// Continues from the first row not yet counted in _loadIndex: at 9 with 5 visible rows and 12
// entries, it draws rows 9 to 11. The final max keeps the index from moving back when it is
// already past the data.
void UIExpandListView::handleListViewMoveBottom() {
    int rows = static_cast<int>(dataSize());
    int last = std::min(rows, _loadIndex + _visibleRows);
    for (int row = _loadIndex; row < last; ++row) drawRow(row, row + 1);
    _loadIndex = std::max(_loadIndex, last);
}

}  // namespace component
