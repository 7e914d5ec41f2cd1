#pragma once
// The equipment storage of the generals screen: every item no general
// wears, in rows of two, the number of them against the storage capacity,
// an item's detail with the ways to strengthen it (not an experience
// ticket) or to go and wear it, and more capacity for 50 gold. The capacity
// is the role attribute, or the count of the last expansion reply until
// the panel is shown again.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/equip/panel/EquipItemLook.h"

namespace engine {
class ListView;
}

namespace game {

class EquipAddPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipAddPanel";
    static constexpr const char* TITLE_IMAGE = "equiphouse";
    static constexpr int EXPAND_TEXT = 745;
    static constexpr int64_t EXPAND_PRICE = 50;
    static constexpr const char* NUMS = "mainPanel/numPanel/";

    EquipAddPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipAddPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void updateListData();
    // With the count of an expansion reply, else the kept or role capacity.
    void updateNums(std::optional<int64_t> capacity = std::nullopt);
    void showInfo(const engine::Value& item);

    void renderRow(const engine::Value& args);
    void onCellTouch(const engine::Value& touch);
    void onAddTouch(const engine::Value& touch);
    void onAddSure();
    void onUpTouch(const engine::Value& touch);
    void onChangeTouch(const engine::Value& touch);
    void onInfoCloseTouch(const engine::Value& touch);

    engine::Value getStoredItems();
    // The item the detail shows.
    engine::Value getInfoItem();

private:
    void fillCell(engine::Widget* cell, const engine::Value& item);
    void closeInfo();
    std::string caption(int64_t attribute);

    engine::Value id;
    std::optional<int64_t> _capacity;
    engine::Value _items = engine::Value::list();
    engine::ListView* _listView = nullptr;
    EquipFrameEffects _effects;
};

}  // namespace game
