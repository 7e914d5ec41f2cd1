#pragma once
// A recycling list: a fixed set of row widgets (the rows in view and three
// more) in an engine list, the top one moved to the bottom, or the bottom one
// back to the top, while the player scrolls, and pointed at its next data row.
// Each row widget's `index` property names its data row, from 0; the row
// function is called with the widget.
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"

namespace component {

class ComponentUtils;

class UIListView : public engine::Ref {
public:
    static constexpr int EXTRA_ROWS = 2;

    UIListView(ComponentUtils& utils, engine::ListView* list, double itemWidth, double itemHeight,
               engine::Callback rowFunction);

    void initListViewData(const engine::Value& data);
    void updateListViewData(const engine::Value& data);
    void jumpToTop();
    int visibleRows() const { return _visibleRows; }

private:
    void onScroll(engine::ScrollViewEventType type);
    void drawRows(std::size_t from, std::size_t to);
    std::size_t itemCount() const {
        return static_cast<std::size_t>(_visibleRows + EXTRA_ROWS + 1);
    }

    ComponentUtils& _utils;
    engine::WeakRef<engine::ListView> _list;
    double _itemWidth;
    double _itemHeight;
    double _margin;
    engine::Callback _rowFunction;
    engine::Value _data;
    int64_t _rows = 0;
    int _visibleRows;
    std::optional<double> _lastY;
    bool _moving = false;
};

}  // namespace component
