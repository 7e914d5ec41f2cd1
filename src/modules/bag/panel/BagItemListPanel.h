#pragma once
// One tab of the bag: a selection of the player's items in rows of two cells,
// and what a tap on an item means. The four tabs are this one family; a tab
// differs only by its BagTabRules (which items, whether it scrolls to the top
// before each render, whether it publishes its cells as "item<typeid>" for
// the tutorial, whether the special lines of the tap table and the
// appearance check apply, and how a stack is used).
//
// Each show reads the tab's entries afresh (sequence descending), pairs them
// into rows, renders them through the shared list renderer (row widgets and
// icons are reused) and, 60 ms later, goes to the row remembered in
// ItemProxy: with index i and n row widgets built, i 0 goes to the top, i ÷ n
// above 1 to the end, anything else leaves the list where it is. Leaving the
// tab scrolls it to its top and forgets the remembered row.
//
// The last tapped item is the one an appearance reply is about; the
// appearance check does nothing before a tap.
#include <cstdint>
#include "component/RowIcons.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
}

namespace game {

struct BagTabRules {
    int64_t showType = 0;  // the ItemConfig ShowType listed; 0: every one but 4
    bool scrollTopFirst = false;
    bool registerCells = false;
    bool specialLines = false;
    // Stacks of a kind outside OTHER_CAN_BATCH are used one at a time.
    bool oneAtATime = false;
};

class BagItemListPanel : public framework::BasicPanel {
public:
    static constexpr int JUMP_DELAY_MS = 60;
    static constexpr int64_t GOLD_USE_PRICE = 50;
    static constexpr int NO_LEGION_TEXT = 4025;
    static constexpr int APPEARANCE_REPLACE_TEXT = 5047;
    static constexpr int RELOCATION_TEXT = 5048;
    static constexpr const char* USE_TEXT = "使用";
    static constexpr const char* CANCEL_TEXT = "取消";
    static constexpr const char* CONFIRM_TEXT = "确定";

    // The special-item kinds the special-item screen knows.
    enum EspecialKind : int64_t {
        LORD_RENAME = 0,
        LEGION_RENAME = 1,
        LOCATE = 2,
        TARGET = 3,
        NOTICE = 4
    };

    BagItemListPanel(framework::BasicView& view, const std::string& name, BagTabRules rules,
                     std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)), _rules(rules) {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void hideCallBack() override;

    void renderRow(const engine::Value& args);
    void onCellTouch(const engine::Value& touch);
    void useSurFaceGoods(int64_t typeId);
    void jumpToCurIndex();

    // The rows shown: lists of one or two entries {serverData, excelInfo}.
    engine::Value getList();
    engine::ListView* getListView();

private:
    void renderCell(engine::Widget* cell, const engine::Value& entry, int64_t rowIndex);
    void onItemTap(const engine::Value& entry, int64_t rowIndex);
    bool specialLine(const engine::Value& entry);
    void plainUse(const engine::Value& entry, int64_t rowIndex);
    void askPaidUse(int64_t typeId, int64_t needed, int holdsText, int lacksText);
    void openEspecial(const engine::Value& entry, int64_t kind);
    void useOne(int64_t typeId);

    BagTabRules _rules;
    engine::ListView* _listView = nullptr;
    engine::Value _list = engine::Value::list();
    int64_t _lastTapped = 0;
    component::RowIcons _icons;
};

}  // namespace game
