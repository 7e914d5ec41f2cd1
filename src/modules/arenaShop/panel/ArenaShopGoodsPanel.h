#pragma once
// One goods tab of the points shop (one ArenaShopConfig page each): its list
// "ListView_2" built once, on the first show, from the page's rows in `ID`
// order. A row shows the goods' icon, name, description and points price,
// and a buy button enabled while the price is within the arena points; a
// tap asks the module to buy the row's goods.
//
// A points change that reaches the tab while it is hidden waits in the view
// for the tab's next show. The tabs other than the first also read the points on their
// first show, since none reached them before.
#include <cstdint>

#include "component/RowIcons.h"
#include "engine/core/Value.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicPanel.h"

namespace game {

class ArenaShopGoodsPanel : public framework::BasicPanel {
public:
    ArenaShopGoodsPanel(framework::BasicView& view, const std::string& name, int64_t page,
                        std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)), _page(page) {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;

    void renderItemPanel(const engine::Value& args);
    void updateRoleInfo();
    // The shop rows listed, in order.
    engine::Value getRecords();

private:
    void onBuyTouch(const engine::Value& touch);

    const int64_t _page;
    bool _shownOnce = false;
    int64_t _points = 0;  // as last read; rows drawn later take it
    engine::ListView* _listView = nullptr;
    engine::Value _records = engine::Value::list();
    component::RowIcons _icons;
};

}  // namespace game
