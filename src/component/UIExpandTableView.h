#pragma once
// A cell-reusing table view in the place of a layout's list widget, so that
// long lists, and lists with title rows between groups of item rows, keep
// only the row widgets in view. The list is hidden and kept for its item
// pool; item rows are clones of its first item, title rows (records whose
// own `isTitleInfo` is true) clones of the title widget. While the owning
// panel is hidden the table has no rows. The row function is called with
// [row widget, row record, row index from 0].
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"

namespace framework {
class BasicPanel;
}

namespace component {

class ComponentUtils;

class UIExpandTableView : public engine::Ref {
public:
    static constexpr int ROW_TAG = 123;

    UIExpandTableView(ComponentUtils& pools, engine::ListView* list, framework::BasicPanel* panel,
                      engine::Widget* titleWidget, engine::Callback rowFunction);
    ~UIExpandTableView() override;

    void initTableViewData(const engine::Value& data);
    // Keeps the scroll position unless it would stand below the new top.
    void updateTableViewData(const engine::Value& data, bool noReload = false);
    void jumpToIndex(std::size_t i);
    void setVisible(bool visible);
    engine::TableView* getTableView() const { return _tableView.get(); }

private:
    std::size_t rowCount() const;
    engine::Size rowSize(std::size_t row) const;
    engine::RefPtr<engine::TableViewCell> cellFor(engine::TableView& table, std::size_t row);
    engine::RefPtr<engine::Widget> newWidget(bool title);
    bool isTitle(std::size_t row) const;

    ComponentUtils& _pools;
    engine::WeakRef<engine::ListView> _list;
    engine::RefPtr<engine::Widget> _itemModel;
    engine::RefPtr<engine::Widget> _titleWidget;
    engine::WeakRef<framework::BasicPanel> _panel;
    bool _hasPanel;
    engine::Callback _rowFunction;
    double _margin;
    double _itemWidth;
    double _itemHeight;
    engine::Value _data;
    engine::RefPtr<engine::TableView> _tableView;
};

}  // namespace component
