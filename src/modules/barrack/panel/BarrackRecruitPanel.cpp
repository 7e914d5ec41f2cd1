/*
 * Turns the viewed building's product table into a sorted list of records, draws it in one of two
 * list widgets and passes a tapped record to the product dialog. onUpdateBuildingInfo does the
 * whole build: it reads the building from BuildingProxy, fills _products and lets renderListView
 * call a row renderer. The renderers hang each record on its widget as the "product" property, and
 * the tap handlers read it back from there, so a tap never depends on list positions. initPanel
 * must have found both lists first, or a rebuild returns without drawing.
 */
#include "modules/barrack/panel/BarrackRecruitPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "component/BarrackLook.h"
#include "component/ComponentUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/TextureManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/barrack/panel/BarrackProductPanel.h"
#include "modules/barrack/view/BarrackView.h"

namespace game {

namespace {

using barrack::qualityColour;
using barrack::setColour;
using barrack::showNode;
using engine::Value;
using framework::BasicPanel;
using framework::ColorUtils;

constexpr engine::Color3B LOCKED_RED{255, 0, 0};

// The product a tapped cell, row or button stands for.
Value productOf(engine::Node* sender) {
    // The walk starts at the sender itself and climbs its parents, because the workshop's button
    // carries no record of its own while its row does. The nearest record wins; a null sender, or
    // one outside any product row, yields a null Value.
    for (engine::Node* node = sender; node; node = node->getParent()) {
        const Value product = node->getProperty("product");
        if (!product.isNull()) return product;
    }
    return Value();
}

}  // namespace

Value BarrackRecruitPanel::getProducts() {
    GC_PANEL_GUARD(Value::list());
    return _products;
}

void BarrackRecruitPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void BarrackRecruitPanel::initPanel() {
    BasicPanel::initPanel();
    _itemList = child<engine::ListView>("listView1");
    _soldierList = child<engine::ListView>("listView2");
}

void BarrackRecruitPanel::onShowHandler(const Value& /*data*/) { onUpdateBuildingInfo(); }

void BarrackRecruitPanel::onUpdateBuildingInfo() {
    GC_PANEL_GUARD();
    if (BasicPanel* frame = getPanel(getView().getMainPanelName()))
        frame->setBgType(ModulePanelBgType::NONE);
    BuildingProxy* buildings = proxy<BuildingProxy>();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    // Leaving here, or at the check of record and table below, keeps _products and the drawn list
    // as they were, since neither has been touched yet.
    if (!buildings || !services || !game || !_itemList || !_soldierList) return;
    const Value record = buildings->getCurBuildingInfo();
    const std::optional<std::string> table = buildings->getCurBuildingProConfigName();
    if (record.isNull() || !table) return;

    std::vector<ConfigRow> rows = services->configData().getConfigDataBySortId(*table);
    // The "sort" column counts only if every row has it; otherwise all rows are compared by ID.
    // Choosing the key row by row could give the sort a contradictory order. With rows (ID 1, sort
    // 9) and (ID 2, no sort), ID decides and 1 comes first. Rows with equal keys keep the order
    // the config gave them.
    const bool everyRowSorted =
        std::all_of(rows.begin(), rows.end(), [](const ConfigRow& r) { return r.has("sort"); });
    std::stable_sort(rows.begin(), rows.end(), [&](const ConfigRow& a, const ConfigRow& b) {
        return everyRowSorted ? a.getInt("sort") < b.getInt("sort") : a.getInt("ID") < b.getInt("ID");
    });
    const int type = record["buildingType"].asInt32();
    const int index = record["index"].asInt32();
    _products = Value::list();
    for (const ConfigRow& row : rows) {
        const BuildingProxy::ProductCondition unlock =
            buildings->getProductConditionResult(type, index, row);
        // The drill ground counts the soldiers it would turn into this type.
        const Value sources = row.getJson("tankneed");
        // Takes the first number of the first "tankneed" entry: [[101, 5]] makes the cell count
        // soldiers of type 101. With no entries the product's own ID is counted.
        const Value counted = sources.size() > 0 ? sources.at(0).at(0) : row["ID"];
        // These records are all the row renderers and tap handlers get to see, so the unlock
        // result is fixed here until the next rebuild.
        _products.push(Value::map({{"info", row.toValue()},
                                   {"allowed", unlock.allowed},
                                   {"lockText", unlock.message},
                                   {"countedType", counted}}));
    }

    const bool workshop = type == BuildingTypeConfig::MAKE;
    // Both lists are set on each rebuild, because the viewed building may have changed from a
    // workshop to another kind or back since the last one.
    _itemList->setVisible(workshop);
    _soldierList->setVisible(!workshop);
    if (workshop) {
        component::ComponentUtils::renderListView(game->uiServices(), _itemList, _products,
                                                  Value(), take<&BarrackRecruitPanel::renderItemRow>(),
                                                  false, true);
        return;
    }
    // Each element handed to renderSoldierRow is a group of products for one row, filling Panel1
    // and Panel2 in turn.
    const Value pairs = ItemProxy::sortList(_products);
    component::ComponentUtils::renderListView(game->uiServices(), _soldierList, pairs, Value(),
                                              take<&BarrackRecruitPanel::renderSoldierRow>(),
                                              false, true);
}

// In the arguments from renderListView, 1 is the row widget, 2 the row's data and 3 its position
// counted from 0; renderItemRow reads the same layout.
void BarrackRecruitPanel::renderSoldierRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value pair = args.at(2);
    const int64_t position = args.at(3).asInt();
    for (std::size_t cell = 0; cell < 2; ++cell) {
        auto* widget = child<engine::Widget>(row, "Panel" + std::to_string(cell + 1));
        if (!widget) continue;
        // A last row with a single product hides its second cell. Visibility is also set back to
        // true, so a cell hidden earlier returns once it has a product again.
        const bool present = cell < pair.size();
        widget->setVisible(present);
        if (!present) continue;
        // Numbering runs across the rows from 1: position 0 gives itemPanel1 and itemPanel2, and
        // the second cell of position 1 gives 2 * 1 + 1 + 1 = 4.
        storeWidget("itemPanel" + std::to_string(2 * position + static_cast<int64_t>(cell) + 1),
                    widget);
        renderSoldierCell(widget, pair.at(cell));
    }
}

void BarrackRecruitPanel::renderSoldierCell(engine::Widget* cell, const Value& product) {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    if (!services || !game) return;
    const Value info = product["info"];
    const int64_t typeId = info["ID"].asInt();
    const bool allowed = product["allowed"].asBool();
    // Written on every render, outside the "wired" check, so the listener added once finds the
    // current record even when the cell now shows another product.
    cell->setProperty("product", product);
    // The flag lives on the widget itself, so rendering the same cell again adds no second
    // listener.
    if (!cell->getProperty("wired").asBool()) {
        cell->setProperty("wired", true);
        cell->setTouchEnabled(true);
        addTouchEventListener(cell, take<&BarrackRecruitPanel::onProductTouch>());
    }

    const ConfigRow kind = services->configData().getConfigById("ArmKindsConfig", Value(typeId));
    const engine::Color3B colour = allowed ? qualityColour(kind.getInt("color")) : LOCKED_RED;
    auto* name = child<engine::Text>(cell, "nameLab");
    if (name) name->setString(allowed ? info["name"].asText() : product["lockText"].asText());
    setColour(name, colour);

    auto* soldiers = proxy<SoldierAccess>();
    auto* count = child<engine::Text>(cell, "numLab");
    showNode(count, allowed);
    showNode(child(cell, "Image_40"), allowed);
    if (count) {
        // The number belongs to countedType, which can differ from the type whose name and picture
        // the cell shows. Without soldier access the count reads 0.
        count->setString(std::to_string(soldiers ? soldiers->getSoldierCountById(product["countedType"].asInt()) : 0));
        setColour(count, colour);
    }
    TextureManager& textures = game->uiServices().textures;
    if (auto* grade = child<engine::ImageView>(cell, "colorImg"))
        textures.updateImageView(
            grade, "images/barrack/" + std::to_string(kind.getInt("gradation")) + ".png");
    textures.onUpdateSoldierImg(child<engine::ImageView>(cell, "iconImg"),
                                static_cast<int>(typeId));
}

void BarrackRecruitPanel::renderItemRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Services* services = getView().services();
    Game* game = gameOf(getView().getState());
    auto* role = proxy<RoleProxy>();
    BuildingProxy* buildings = proxy<BuildingProxy>();
    if (!row || !services || !game || !role || !buildings) return;
    const Value product = args.at(2);
    const Value info = product["info"];
    const bool allowed = product["allowed"].asBool();
    row->setProperty("product", product);
    auto* button = child<engine::Button>(row, "useBtn");
    if (!row->getProperty("wired").asBool()) {
        row->setProperty("wired", true);
        row->setTouchEnabled(true);
        addTouchEventListener(row, take<&BarrackRecruitPanel::onProductTouch>());
        // The button shares the row's handler; productOf climbs from it to the row to find the
        // record.
        addTouchEventListener(button, take<&BarrackRecruitPanel::onProductTouch>());
    }

    const ConfigRow item = services->configData().getConfigById("ItemConfig", info["ID"]);
    auto* name = child<engine::Text>(row, "nameTxt");
    if (name) name->setString(info["name"].asText());
    setColour(name, qualityColour(item.getInt("color")));
    if (engine::Node* tip = child(row, "tipImg"); tip && name) {
        // Places the tip TIP_GAP to the right of the name's right edge, whatever the anchor. With
        // x 100 and width 80, anchor 0 gives 100 + 80 + 20 = 200 and anchor 0.5 gives 100 + 40 +
        // 20 = 160. The name must be set before this, as its width depends on the text.
        tip->setPosition(name->getPosition().x +
                             name->getContentSize().width * (1 - name->getAnchorPoint().x) +
                             TIP_GAP,
                         tip->getPosition().y);
    }
    showNode(child(row, "clockImg"), allowed);
    showNode(button, allowed);
    auto* time = child<engine::Text>(row, "infoTxt");
    auto* locked = child<engine::Text>(row, "lockedTxt");
    showNode(locked, !allowed);
    if (allowed) {
        // The time shown is for one unit, after the building's speed rate is applied to the
        // table's "timeneed".
        const double unit = framework::TimeUtils::getTimeBySpeedRate(
            static_cast<double>(info["timeneed"].asInt()),
            static_cast<double>(buildings->getCurBuildingInfo()["speedRate"].asInt()));
        if (time) time->setString(framework::TimeUtils::getStandardFormatTimeString6(unit));
        setColour(time, ColorUtils::riceColor);
    } else {
        // Clears what an earlier render may have left in the row while the product was unlocked.
        if (time) time->setString("");
        if (locked) locked->setString(product["lockText"].asText());
    }
    setText(row, "numTxt",
            std::to_string(role->getRolePowerValue(GamePowerConfig::Item, info["ID"].asInt())));
    setText(row, "numTxt_0", getTextWord(OWNED_TEXT));
    if (button) button->setTitleText(getTextWord(MAKE_BUTTON_TEXT));

    // The icon is looked up by the table's "icon" value, not by the item's ID, while the
    // description comes from ItemConfig. The count of 0 is not drawn, because showCount is off and
    // "numTxt" already shows the owned amount.
    const Value iconRecord = Value::map({{"power", GamePowerConfig::Other},
                                         {"typeid", info["icon"]},
                                         {"num", 0},
                                         {"name", info["name"]},
                                         {"dec", item["info"]}});
    component::UIIconOptions options;
    options.showCount = false;
    options.panel = this;
    _icons.show(game->uiServices(), row, child(row, "iconImg"), iconRecord, options);
}

void BarrackRecruitPanel::onProductTouch(const Value& touch) {
    GC_PANEL_GUARD();
    // The tutorial presses a product with the count it wants recruited.
    const Value& preset = touch["value"];
    // A touch whose "value" is not a number counts as an ordinary tap without a preset.
    onAddArmUseTouch(dynamic_cast<engine::Widget*>(touch["sender"].asObject()),
                     preset.isNumber() ? std::optional<int64_t>(preset.asInt()) : std::nullopt);
}

void BarrackRecruitPanel::onAddArmUseTouch(engine::Widget* sender,
                                           std::optional<int64_t> presetCount) {
    GC_PANEL_GUARD();
    const Value product = productOf(sender);
    // Locked products stay wired for touches, so this check is what makes a tap on them do
    // nothing.
    if (product.isNull() || !product["allowed"].asBool()) return;
    Value data = Value::map({{"info", product["info"]}});
    // The key is added only when a preset came along, which lets the dialog tell the two cases
    // apart. The test is for presence, so a preset of 0 is passed on too.
    if (presetCount) data.set("minValue", *presetCount);
    if (BasicPanel* dialog = getPanel(BarrackProductPanel::NAME)) dialog->show(data);
}

}  // namespace game
