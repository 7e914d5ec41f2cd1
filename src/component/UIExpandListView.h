#pragma once
// Decides which rows of a vertical list to draw and when; the drawing stays
// with the row function, called with the list [column, row, order] (column
// always 0, rows from 0 at the top of the data, order a running number or 0).
//
// The first fill draws the visible rows plus PRE_LOAD_LIST_ITEM_NUM (or every
// row) at once or one per 30 ms; later the rows a scroll brings near are
// queued and drawn, a few per frame, by a per-frame schedule that runs from
// construction to finalize. Meanwhile spare rows are cloned from the list's
// item model into its item pool, one per preload delay (drawn once per
// loader, 200-500 ms), until list and pool cover the data. The loader holds
// its list weakly: once the list is gone its schedule stops and the row
// function is never called again.
#include <random>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/structure/Queue.h"

namespace game {
class TimerManager;
}

namespace component {

class ComponentUtils;

class UIExpandListView : public engine::Ref {
public:
    static constexpr int PRE_LOAD_LIST_ITEM_NUM = 4;
    static constexpr int DEFAULT_ROWS_PER_FRAME = 3;
    static constexpr int DELAYED_STEP_MS = 30;
    static constexpr int MIN_PRELOAD_DELAY_MS = 200;
    static constexpr int MAX_PRELOAD_DELAY_MS = 500;

    UIExpandListView(game::TimerManager& timers, ComponentUtils& pools, std::mt19937& random, engine::ListView* list,
                     double itemWidth, double itemHeight, engine::Callback rowFunction,
                     int rowsPerFrame = DEFAULT_ROWS_PER_FRAME);
    ~UIExpandListView() override;

    void finalize();
    void initListViewData(const engine::Value& data, int preloadCount = PRE_LOAD_LIST_ITEM_NUM, bool delayed = false,
                          bool all = false);
    void updateListViewData(const engine::Value& data, bool scrolling = false);
    void handleListViewMove(bool scrolling);
    void handleListViewMoveBottom();
    void delayPushPool();

    int getMinYTile() const { return _minYTile; }
    int getMaxYTile() const { return _maxYTile; }
    const engine::Value& getListViewData() const { return _data; }
    bool getInitState() const { return _ready; }
    int preloadDelayMs() const { return _preloadDelayMs; }
    int queuedRows() const { return _renderQueue.size(); }

private:
    struct Tile {
        int x = 0;
        int y = 0;
    };
    void drawRow(int row, int order);
    void onFrame();
    void delayedStep();
    void completeInit();
    void schedulePushPool();
    std::size_t dataSize() const;

    game::TimerManager& _timers;
    ComponentUtils& _pools;
    engine::WeakRef<engine::ListView> _list;
    double _itemWidth;
    double _itemHeight;
    double _margin;
    engine::Callback _rowFunction;
    int _rowsPerFrame;
    int _preloadDelayMs;
    int _visibleRows;
    engine::Value _data;
    engine::Value _pendingData;
    bool _ready = true;
    int _preloadCount = PRE_LOAD_LIST_ITEM_NUM;
    int _loadIndex = 0;
    int _delayedStep = 0;
    framework::Queue<Tile> _renderQueue;
    bool _hasWindow = false;
    bool _drawingWindow = false;
    int _minYTile = 0;
    int _maxYTile = 0;
    int _minXTile = 0;
    int _maxXTile = 0;
    engine::Callback _frame;
};

}  // namespace component
