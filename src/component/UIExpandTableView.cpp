/*
 * Shows a list's data through a table view put in the list's place, so that cells are reused as
 * rows scroll. The table asks back through its data source: rowCount, rowSize and cellFor read
 * _data, and cellFor has the row function fill the widget. The list stays hidden but still serves
 * as the key to the pool of item widgets. New data reaches the table through initTableViewData or
 * updateTableViewData.
 */
#include "component/UIExpandTableView.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/NodeUtils.h"

namespace component {

namespace {
// Which template a row widget was made from, so a reused cell swaps it when the kinds differ.
constexpr const char* TITLE_MARK = "isTitleWidget";
}  // namespace

// The width and height initialisers read _itemModel and _margin, so those two must be declared
// before them in the class. _itemHeight includes the margin: an item 100 high with a margin of 10
// makes rows of 110.
UIExpandTableView::UIExpandTableView(ComponentUtils& pools, engine::ListView* list,
                                     framework::BasicPanel* panel, engine::Widget* titleWidget,
                                     engine::Callback rowFunction)
    : Ref("UIExpandTableView"),
      _pools(pools),
      _list(list),
      _itemModel(list->getItem(0) ? list->getItem(0) : list->getItemModel()),
      _titleWidget(titleWidget),
      _panel(panel),
      _hasPanel(panel != nullptr),
      _rowFunction(std::move(rowFunction)),
      _margin(list->getItemsMargin()),
      _itemWidth(_itemModel ? _itemModel->getContentSize().width : 0),
      _itemHeight((_itemModel ? _itemModel->getContentSize().height : 0) + _margin) {
    list->setVisible(false);
    engine::TableViewDataSource source;
    // These callbacks hold a bare this, while the parent can keep the table alive longer; the
    // destructor replaces the source for that reason.
    source.numberOfCells = [this](engine::TableView&) { return rowCount(); };
    source.cellSize = [this](engine::TableView&, std::size_t row) { return rowSize(row); };
    source.cellAtIndex = [this](engine::TableView& table, std::size_t row) {
        return cellFor(table, row);
    };
    _tableView = engine::TableView::create(std::move(source), list->getContentSize());
    _tableView->setAnchorPoint({0, 0});
    _tableView->setPosition(list->getPosition());
    _tableView->setScale(1 / framework::NodeUtils::getAdaptiveScale());
    if (engine::Node* parent = list->getParent()) parent->addChild(_tableView);
}

UIExpandTableView::~UIExpandTableView() {
    if (_tableView) _tableView->setDataSource({});
}

std::size_t UIExpandTableView::rowCount() const {
    // _hasPanel tells a panel that is gone from one never given: the first empties the table, the
    // second sets no condition. A hidden panel also gives 0 rows, so data loaded meanwhile needs a
    // reload once the panel is visible.
    if (_hasPanel) {
        const framework::BasicPanel* panel = _panel.get();
        if (!panel || !panel->isVisible()) return 0;
    }
    return _data.isList() ? _data.size() : 0;
}

bool UIExpandTableView::isTitle(std::size_t row) const {
    return _data.at(row)["isTitleInfo"].asBool();
}

engine::Size UIExpandTableView::rowSize(std::size_t row) const {
    // A title row without a title widget takes the item's size, matching newWidget, which then
    // clones the item model.
    if (isTitle(row) && _titleWidget) return _titleWidget->getContentSize();
    return {_itemWidth, _itemHeight};
}

engine::RefPtr<engine::Widget> UIExpandTableView::newWidget(bool title) {
    engine::RefPtr<engine::Widget> widget;
    engine::Widget* model = title && _titleWidget ? _titleWidget.get() : _itemModel.get();
    // Only item widgets come from the pool; a title is cloned each time. If there is no model
    // either, an empty widget keeps the cell valid.
    if (!title) {
        if (engine::ListView* list = _list.get()) widget = _pools.popListViewItemPool(list);
    }
    if (!widget && model) widget = model->clone();
    if (!widget) widget = engine::Widget::create();
    widget->setVisible(true);
    widget->setAnchorPoint({0, 0});
    widget->setScale(1);
    const double width = model ? model->getContentSize().width : 0;
    // Centres the row by its model's width: in a table 600 wide, a model of 540 stands at x 30.
    widget->setPosition((_tableView->getContentSize().width - width) / 2, _margin);
    widget->setTag(ROW_TAG);
    widget->setProperty(TITLE_MARK, title);
    return widget;
}

engine::RefPtr<engine::TableViewCell> UIExpandTableView::cellFor(engine::TableView& table,
                                                                 std::size_t row) {
    const bool title = isTitle(row);
    engine::RefPtr<engine::TableViewCell> cell = table.dequeueCell();
    engine::RefPtr<engine::Widget> widget;
    if (cell) {
        widget = dynamic_cast<engine::Widget*>(cell->getChildByTag(ROW_TAG));
        if (widget && widget->getProperty(TITLE_MARK).asBool() != title) {
            // The widget pointer keeps the row alive after it leaves the cell, so its mark can
            // still be read and it can go to the pool. A title widget is simply dropped.
            widget->removeFromParent();
            const bool wasTitle = widget->getProperty(TITLE_MARK).asBool();
            engine::ListView* list = _list.get();
            if (!wasTitle && list) _pools.pushListViewItemPool(list, widget.get());
            widget = nullptr;
        }
    } else {
        cell = engine::TableViewCell::create();
    }
    if (!widget) {
        widget = newWidget(title);
        cell->addChild(widget);
    }
    // Runs for reused widgets too, which still show their previous row, so the row function must
    // set everything that differs between rows.
    _rowFunction(
        engine::Value::list({engine::Value(widget.get()), _data.at(row), engine::Value(row)}));
    return cell;
}

void UIExpandTableView::initTableViewData(const engine::Value& data) {
    _data = data;
    _tableView->reloadData();
}

void UIExpandTableView::updateTableViewData(const engine::Value& data, bool noReload) {
    _tableView->setVisible(true);
    // The offset and the presence of rows are read before the reload, which can change both.
    const engine::Vec2 offset = _tableView->getContentOffset();
    const bool hadRows = _tableView->getCellCount() > 0;
    _data = data;
    // The table is not told of the change, but cells it asks for from now on are filled from the
    // new data.
    if (noReload) return;
    _tableView->reloadData();
    if (!hadRows) return;
    const engine::Vec2 lo = _tableView->minContainerOffset();
    // Keeps the reader's place unless the content has become too short: an old offset of -600 with
    // a new minimum of -380 becomes -380.
    _tableView->setContentOffset({offset.x, std::max(offset.y, lo.y)});
}

void UIExpandTableView::jumpToIndex(std::size_t i) {
    const engine::Vec2 lo = _tableView->minContainerOffset();
    // Counts up from the minimum offset and stops at the maximum. With a minimum of -600, a
    // maximum of 0, rows of 110 and a scale of 1, index 3 gives -270, while index 6 would give 60
    // and is held at 0.
    const double y = std::min(lo.y + _itemHeight * (1 / framework::NodeUtils::getAdaptiveScale()) *
                                         static_cast<double>(i),
                              _tableView->maxContainerOffset().y);
    _tableView->setContentOffset({lo.x, y});
}

void UIExpandTableView::setVisible(bool visible) { _tableView->setVisible(visible); }

}  // namespace component
