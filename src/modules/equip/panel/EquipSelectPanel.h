#pragma once
// The equipment selection of the generals screen: for one slot (a troop
// position and an attribute) it shows the item worn there or that the slot
// is empty, lists the other items of the attribute (worn at other positions
// first, nearer position 1 first, then the stored ones) in rows of two, and
// wears the selected item or takes the worn one off. It acts on no reply:
// the equipment change that follows a wear or take-off moves the top with
// its animation (wearResp) and rebuilds the list.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"
#include "modules/equip/panel/EquipItemLook.h"

namespace engine {
class ImageView;
class ListView;
}  // namespace engine

namespace game {

class EquipSelectPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "EquipSelectPanel";
    static constexpr const char* TITLE_IMAGE = "equiphouse";
    static constexpr const char* CELL_NORMAL = EquipItemLook::CELL_NORMAL;
    static constexpr const char* CELL_PRESSED = EquipItemLook::CELL_PRESSED;
    static constexpr int POSITION_TEXT = 741;
    static constexpr int TAKE_OFF = 1, WEAR = 2;
    static constexpr int FIRST_ATTRIBUTE = 12;
    static constexpr const char* TOP = "mainPanel/topPanel/";

    EquipSelectPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "EquipSelectPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void onClosePanelHandler() override;

    // With a position (the opening call) the top is set at once; without,
    // it changes to the item (null: empty) with the animation.
    void updateTopInfo(const engine::Value& item, std::optional<int> position = std::nullopt);
    void updateListData(int attribute, int position);
    void wearResp();

    void renderRow(const engine::Value& args);
    void onCellTouch(const engine::Value& touch);
    void onWearTouch(const engine::Value& touch);
    void onTakeOffTouch(const engine::Value& touch);

    // The listed items in order, and the selected one (null when none).
    engine::Value getListedItems();
    engine::Value getSelectedItem();

private:
    void setTopInfo(const engine::Value& item);
    void fillCell(engine::Widget* cell, const engine::Value& item);
    void select(engine::Widget* cell);
    void stopTopAnimations();
    std::string caption(int64_t attribute);

    int _currPos = 1;
    int _currAttr = FIRST_ATTRIBUTE;
    engine::Value _wornItem;
    bool equipWear = false;
    int btnType = 0;
    engine::Value _willWearData;
    engine::WeakRef<engine::Widget> oldSender;
    engine::Value _selectedItem;
    double posX = 0, posY = 0;
    engine::Value _items = engine::Value::list();
    engine::ListView* _listView = nullptr;
    EquipFrameEffects _effects;
};

}  // namespace game
