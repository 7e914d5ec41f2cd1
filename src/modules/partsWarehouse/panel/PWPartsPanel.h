#pragma once
// The warehouse's parts tab: the parts not worn, best first (the store's
// part order), two a row, each with its icon, its name in its quality's
// colour and its one or two attribute lines. A cell or its icon opens the
// part pop-up offering to wear the part; the pop-up's buttons come back
// here: resolve through the preview, wear, and the improvement screen on its
// strengthen, remould or evolve page. The batch button opens the batch
// dialog for parts.
#include "component/RowIcons.h"
#include "component/WatchOrdnanceHost.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class PWPartsPanel : public framework::BasicPanel, public component::WatchOrdnanceHost {
public:
    static constexpr const char* NAME = "PWPartsPanel";
    static constexpr int ATTRIBUTE_LINES = 2;

    PWPartsPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PWPartsPanel") {}

    void finalize() override;
    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void updateListView();
    void renderRow(const engine::Value& args);
    void onCellClicked(const engine::Value& touch);
    void onBatchBtnClicked();

    // The part pop-up's buttons.
    void onPartTouchHandler(const engine::Value& record) override;
    void onStrengthTouchHandler(const engine::Value& record) override;
    void onReformTouchHandler(const engine::Value& record) override;
    void onEvolveTouchHandler(const engine::Value& record) override;
    void onEquipTouchHandler(const engine::Value& record) override;
    void onWearTouchHandler(const engine::Value& record) override;

    // The rows drawn: lists of one or two part records.
    engine::Value getRows();
    engine::ListView* getListView();

private:
    void renderItemPanel(engine::Widget* cell, const engine::Value& part, int num);
    void openStrengthen(const engine::Value& record, int index);

    engine::ListView* _listView = nullptr;
    engine::Value _rows = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
