#pragma once
// The barracks screen's produce tab: everything the viewed building can
// make, locked or not. The barracks and the drill ground list soldier types
// two to a row ("listView2"), the workshop its items one to a row
// ("listView1"); a locked product shows why in place of its name (or its
// time) and ignores taps. A tap on an unlocked one opens the product dialog.
// The tutorial finds the soldier cells as `itemPanel<k>`, k = 2 × row + cell.
//
// The list is rebuilt from the viewed building whenever the tab is shown and
// whenever the view hears that the building's record changed.
#include <optional>

#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class BarrackRecruitPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "BarrackRecruitPanel";
    static constexpr int OWNED_TEXT = 824;
    static constexpr int MAKE_BUTTON_TEXT = 8005;
    static constexpr double TIP_GAP = 20;

    BarrackRecruitPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "BarrackRecruitPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void onUpdateBuildingInfo();
    // A tap on a product cell, row or button; a preset count (the tutorial's)
    // goes to the dialog as its count.
    void onAddArmUseTouch(engine::Widget* sender, std::optional<int64_t> presetCount = {});
    void onProductTouch(const engine::Value& touch);

    // The products as last listed, in the order shown: {info (the table row),
    // allowed, lockText, countedType (the soldier type whose count it shows)}.
    engine::Value getProducts();

private:
    void renderSoldierRow(const engine::Value& args);
    void renderItemRow(const engine::Value& args);
    void renderSoldierCell(engine::Widget* cell, const engine::Value& product);

    engine::ListView* _itemList = nullptr;
    engine::ListView* _soldierList = nullptr;
    engine::Value _products = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
