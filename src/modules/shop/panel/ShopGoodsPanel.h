#pragma once
// One goods tab of the shop (one family, one ShopConfig type each): its
// list "ListView", whose first item is the row template, filled once with
// the type's shop records in `sort` order and rows made as the list needs
// them. A row shows the item's icon (a tap opens its detail), coloured name,
// description and gold price, and a buy button that opens the buy dialog
// with the row's record. Every show jumps the list back to its top.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ShopGoodsPanel : public framework::BasicPanel {
public:
    static constexpr int BUY_TEXT = 1605;

    ShopGoodsPanel(framework::BasicView& view, const std::string& name, int64_t type,
                 std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)), _type(type) {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void renderItemPanel(const engine::Value& args);
    void onBuyTouch(const engine::Value& touch);

    // The records listed, in order.
    engine::Value getRecords();
    // The row widget drawn for the record at a position, or null.
    engine::Widget* getRow(std::size_t position);

private:
    const int64_t _type;
    engine::ListView* _listView = nullptr;
    engine::Value _records = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
