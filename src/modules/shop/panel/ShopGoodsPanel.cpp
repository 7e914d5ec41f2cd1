/*
 * Draws one shop type as a scrolling list and opens the buy dialog from its rows. initPanel reads
 * the records once and gives the list a render callback; renderItemPanel then fills a row for a
 * record and leaves two properties behind. The row's "position" lets getRow find it, and the
 * button's "record" lets onBuyTouch pass the right goods to the dialog. Showing the panel again
 * changes the scroll position and the list's fit, not the records.
 */
#include "modules/shop/panel/ShopGoodsPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "framework/module/BasicView.h"
#include "framework/utils/NodeUtils.h"
#include "game/GameOf.h"
#include "game/const/GlobalConfig.h"
#include "modules/shop/ShopGoods.h"
#include "modules/shop/panel/ShopBuyPanel.h"

namespace game {

using engine::Value;

void ShopGoodsPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void ShopGoodsPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("ListView");
    Game* game = gameOf(getView().getState());
    // Without a list or a game the panel stays empty: _records keeps its initial empty list and
    // onShowHandler returns early too.
    if (!_listView || !game) return;
    _records = ShopGoods::getShopConfigDataByType(game->uiServices().configData, _type);
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _records, Value(),
                                              take<&ShopGoodsPanel::renderItemPanel>());
}

void ShopGoodsPanel::onShowHandler(const Value& /*data*/) {
    Game* game = gameOf(getView().getState());
    if (!_listView || !game) return;
    _listView->jumpToTop();
    // The list is fitted between the tab bar and the bottom margin, so a panel without a tab bar
    // keeps the size of its layout.
    if (engine::Node* tabs = getTabsPanel()) {
        framework::NodeUtils::adaptiveListView(game->services().timerManager(), _listView,
                                               GlobalConfig::downHeight, tabs,
                                               GlobalConfig::topTabsHeight);
    }
}

Value ShopGoodsPanel::getRecords() {
    GC_PANEL_GUARD(Value::list());
    return _records;
}

// Searches the row widgets present in the list, so a record whose row has not been made yet gives
// null even when the position is valid.
engine::Widget* ShopGoodsPanel::getRow(std::size_t position) {
    GC_PANEL_GUARD(nullptr);
    if (!_listView) return nullptr;
    for (const auto& row : _listView->getItems()) {
        // The default of -1 keeps a widget without the property from matching position 0.
        if (row->getProperty("position").asInt(-1) == static_cast<int64_t>(position)) return row.get();
    }
    return nullptr;
}

void ShopGoodsPanel::renderItemPanel(const Value& args) {
    GC_PANEL_GUARD();
    // The list's arguments are read by index: 1 is the row widget, 2 the record and 3 its
    // position.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value record = args.at(2);
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    // Written on each render, so that getRow finds the row by the record it currently shows.
    row->setProperty("position", args.at(3));
    const Value shop = record["shopData"];
    const Value item = record["itemData"];
    // Here num comes from the shop record, so the icon stands for the amount one purchase row
    // holds.
    const Value icon =
        Value::map({{"power", record["power"]}, {"typeid", shop["itemID"]}, {"num", shop["num"]}});
    component::UIIconOptions options;
    // The icon is given this panel as its owner, which the buy dialog's icon does without.
    options.panel = this;
    _icons.showCentred(game->uiServices(), row, child(row, "Image_icon"), icon, options);
    auto* name = child<engine::Text>(row, "Label_name");
    if (name) name->setString(item["name"].asText());
    ShopGoods::setLabelColor(name, item["color"].asInt());
    setText(row, "Label_desc", item["info"].asText());
    setText(row, "Label_cost", std::to_string(shop["goldprice"].asInt()));
    if (auto* buy = child<engine::Button>(row, "Button_buy")) {
        buy->setTitleText(getTextWord(BUY_TEXT));
        // One handler serves all the rows, so the button itself has to carry the record; rendering
        // again replaces it.
        buy->setProperty("record", record);
        addTouchEventListener(buy, take<&ShopGoodsPanel::onBuyTouch>());
    }
}

void ShopGoodsPanel::onBuyTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    // The record becomes the dialog's show data, from which it takes the item, the price and the
    // id to buy.
    if (BasicPanel* dialog = getPanel(ShopBuyPanel::NAME)) dialog->show(sender->getProperty("record"));
}

}  // namespace game
