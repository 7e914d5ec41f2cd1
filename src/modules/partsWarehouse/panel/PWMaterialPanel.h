#pragma once
// The warehouse's materials tab: the bag's ordnance materials (ShowType 4,
// type 17) by type id from low to high, two a row, each with its icon (a
// tap shows the item's tip), its name in its quality's colour, its
// description and "*" with the count right after the name. Nothing raises
// its refresh event, so the list is drawn whenever the tab shows.
#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

class PWMaterialPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "PWMaterialPanel";
    static constexpr int64_t SHOW_TYPE = 4;
    static constexpr int64_t MATERIAL_TYPE = 17;

    PWMaterialPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "PWMaterialPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateListView();
    void renderRow(const engine::Value& args);
    // The material entries {serverData, excelInfo, sequence} in type-id order.
    engine::Value getMaterialInfos();
    // The rows drawn: lists of one or two entries.
    engine::Value getRows();

private:
    void setItemView(engine::Widget* cell, const engine::Value& entry);

    engine::ListView* _listView = nullptr;
    engine::Value _rows = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
