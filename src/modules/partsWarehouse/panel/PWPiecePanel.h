#pragma once
// The warehouse's pieces tab: every piece held, in the store's piece order,
// two a row, each with its icon, its name in its quality's colour and the
// count held. A cell or its icon opens the piece pop-up; its buttons come
// back here: resolve through the preview, compound, or get more on the
// second adventure. The batch button opens the batch dialog for pieces.
#include "component/RowIcons.h"
#include "component/WatchOrdnanceHost.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class PWPiecePanel : public framework::BasicPanel, public component::WatchOrdnanceHost {
public:
    static constexpr const char* NAME = "PWPiecePanel";
    static constexpr int ADVENTURE_ENTRY = 2;

    PWPiecePanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PWPiecePanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updateListView();
    void renderRow(const engine::Value& args);
    void onCellClicked(const engine::Value& touch);
    void onBatchBtnClicked();

    // The piece pop-up's buttons.
    void onResolveTouchHandler(const engine::Value& record) override;
    void onCompoundTouchHandler(const engine::Value& record) override;
    void onGetTouchHandler(const engine::Value& record) override;

    // The rows drawn: lists of one or two piece records.
    engine::Value getRows();

private:
    void renderItemPanel(engine::Widget* cell, const engine::Value& piece);

    engine::ListView* _listView = nullptr;
    engine::Value _rows = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
