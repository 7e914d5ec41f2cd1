/*
 * Draws the bag's ordnance materials as a two-column list. updateListView filters and sorts the
 * bag's entries, groups them into rows and hands renderRow to the list as its callback; each row
 * then passes its entries to setItemView, which fills one cell. The grouped rows stay in _rows, so
 * getRows reports what was last drawn, not what the bag holds now.
 */
#include "modules/partsWarehouse/panel/PWMaterialPanel.h"

#include <algorithm>
#include <vector>

#include "component/UiServices.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/proxy/ItemProxy.h"
#include "modules/partsWarehouse/panel/WarehouseRows.h"

namespace game {

using engine::Value;

namespace {

// The two cell names inside a row's node, in column order; drawRow pairs them with the row's
// entries.
constexpr const char* CELLS[] = {"panelItem01", "panelItem02"};

}  // namespace

// The icons are finalized while the panel still stands, before the base class tears it down.
void PWMaterialPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void PWMaterialPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("listView");
}

void PWMaterialPanel::onShowHandler(const Value& /*data*/) { updateListView(); }

Value PWMaterialPanel::getRows() {
    GC_PANEL_GUARD(Value::list());
    return _rows;
}

// Two filters apply: the bag first narrows to its show type, then the config row's type picks the
// ordnance materials out of that group. Without an item store the list is empty.
Value PWMaterialPanel::getMaterialInfos() {
    GC_PANEL_GUARD(Value::list());
    auto* items = proxy<ItemProxy>();
    if (!items) return Value::list();
    std::vector<Value> materials;
    for (const Value& entry : items->getItemByClassify(SHOW_TYPE).items())
        if (entry["excelInfo"]["type"].asInt() == MATERIAL_TYPE) materials.push_back(entry);
    // The stable sort keeps entries that share a type id in the order the bag gave them.
    std::stable_sort(materials.begin(), materials.end(), [](const Value& a, const Value& b) {
        return a["serverData"]["typeid"].asInt() < b["serverData"]["typeid"].asInt();
    });
    return Value::listOf(std::move(materials));
}

void PWMaterialPanel::updateListView() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    // sortList groups the flat list into rows: three materials become one row of two and one row
    // of one.
    _rows = ItemProxy::sortList(getMaterialInfos());
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _rows, Value(),
                                              take<&PWMaterialPanel::renderRow>());
}

// The list passes the row's node at index 1 and that row's entries at index 2.
void PWMaterialPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    warehouse::drawRow(dynamic_cast<engine::Node*>(args.at(1).asObject()), CELLS, args.at(2),
                       [this](engine::Widget* cell, const Value& entry, int) { setItemView(cell, entry); });
}

// The held count and type id come from serverData; the name, colour and description come from
// excelInfo.
void PWMaterialPanel::setItemView(engine::Widget* cell, const Value& entry) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const Value item = entry["serverData"];
    const Value info = entry["excelInfo"];
    component::UIIconOptions options;
    // The icon's own count is off because countTxt shows it beside the name.
    options.showCount = false;
    options.panel = this;
    _icons.show(game->uiServices(), cell, child(cell, "iconContainer"),
                Value::map({{"power", GamePowerConfig::Item}, {"typeid", item["typeid"]}, {"num", item["num"]}}),
                options);
    auto* name = child<engine::Text>(cell, "nameTxt");
    if (name) {
        name->setString(info["name"].asText());
        // A quality without a colour of its own falls back to white.
        name->setTextColor(engine::Color4B(
            framework::ColorUtils::getColorByQuality(info["color"].asInt32()).value_or(framework::ColorUtils::wordWhiteColor),
            255));
    }
    setText(cell, "memoTxt", info["info"].asText());
    if (auto* count = child<engine::Text>(cell, "countTxt")) {
        count->setString("*" + std::to_string(item["num"].asInt()));
        // The name must already be set, as its measured width places the count: a name at x 100
        // that measures 80 puts the count at 180.
        if (name) count->setPositionX(name->getPositionX() + name->getMeasuredSize().width);
    }
}

}  // namespace game
