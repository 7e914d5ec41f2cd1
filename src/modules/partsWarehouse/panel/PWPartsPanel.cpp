/*
 * Lists the unworn parts and carries out what the player picks for one of them. The store's list
 * is grouped into rows and drawn cell by cell, and each cell keeps a record of its part. A tap
 * hands that record to the part pop-up with this panel as host, and the pop-up's buttons return it
 * to the touch handlers below. From there it goes to the resolve preview, to the improvement
 * screen through a view event, or to the store as a request.
 */
#include "modules/partsWarehouse/panel/PWPartsPanel.h"

#include "component/IconPopups.h"
#include "component/UiServices.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/ModuleConfig.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/PartsProxy.h"
#include "modules/partsWarehouse/event/PartsWarehouseEvent.h"
#include "modules/partsWarehouse/panel/WarehouseRows.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* CELLS[] = {"Button_cell1", "Button_cell2"};
// These values travel as index in the open record and must match the page numbers
// PartsStrengthenView::onShowView expects.
constexpr int STRENGTHEN_PAGE = 1, REMOULD_PAGE = 2, EVOLVE_PAGE = 3;

}  // namespace

// The icons are finalized before the base class, while the panel they were shown for still stands.
void PWPartsPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void PWPartsPanel::initPanel() {
    BasicPanel::initPanel();
    // The cells' icons open the part pop-up over this panel.
    enableTouch = Value(true);
    _listView = child<engine::ListView>("listView");
}

void PWPartsPanel::registerEvents() {
    addTouchEventListener(child("downPanel/Button_batchResolve"), take<&PWPartsPanel::onBatchBtnClicked>());
}

void PWPartsPanel::onShowHandler(const Value& /*data*/) { updateListView(); }

engine::ListView* PWPartsPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

Value PWPartsPanel::getRows() {
    GC_PANEL_GUARD(Value::list());
    return _rows;
}

// Reads the store afresh on each call, so it serves both the tab's showing and a refresh after a
// change. Nothing is redrawn if the game, the store or the list is missing.
void PWPartsPanel::updateListView() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<PartsProxy>();
    if (!game || !store || !_listView) return;
    const Value stored = store->getOrdnanceUnEquipInfos();
    // Anything but a list counts as no parts and clears the rows. Five parts give three rows, the
    // last holding one.
    _rows = ItemProxy::sortList(stored.isList() ? stored : Value::list());
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _rows, Value(),
                                              take<&PWPartsPanel::renderRow>());
}

// Index 1 of the arguments is the row's node and index 2 its parts; drawRow calls back for a cell
// with its part.
void PWPartsPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    warehouse::drawRow(dynamic_cast<engine::Node*>(args.at(1).asObject()), CELLS, args.at(2),
                       [this](engine::Widget* cell, const Value& part, int num) { renderItemPanel(cell, part, num); });
}

void PWPartsPanel::renderItemPanel(engine::Widget* cell, const Value& part, int num) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<PartsProxy>();
    if (!game || !store) return;
    // One record serves both the icon and the cell, so a tap on either shows the same part. The
    // touch handlers later read the part back from its parts key, so that key must stay. num is
    // the number drawRow passes along, not a field of the part.
    const Value record = Value::map({{"num", num},
                                     {"power", GamePowerConfig::Ordnance},
                                     {"typeid", part["typeid"]},
                                     {"parts", part},
                                     {"equip", 1}});
    // Kept on the cell and overwritten at each drawing, because a reused cell must open the part
    // it shows now.
    cell->setProperty("record", record);
    addTouchEventListener(cell, take<&PWPartsPanel::onCellClicked>());
    component::UIIconOptions options;
    options.showCount = false;
    options.panel = this;
    _icons.show(game->uiServices(), cell, child(cell, "iconContainer"), record, options);

    // The name and attributes come from the part's config values, while the colour below follows
    // the quality in the part's own record.
    const Value values = store->getDataFromOrdnanceConfig(part);
    if (auto* name = child<engine::Text>(cell, "nameTxt")) {
        name->setString(values["name"].asText());
        name->setTextColor(engine::Color4B(
            framework::ColorUtils::getColorByQuality(part["quality"].asInt32()).value_or(framework::ColorUtils::wordWhiteColor),
            255));
    }
    // A reused cell that showed two attributes shows an empty second line for a part with one.
    const OrdnanceAttributes::Lines lines = PartsProxy::initAttrData(values);
    // n counts from 1 to match the text names, so titleTxt01 takes lines.names[0]. With one
    // attribute, n = 2 fails the size test and both texts of the second line are emptied.
    for (std::size_t n = 1; n <= ATTRIBUTE_LINES; ++n) {
        const bool has = n <= lines.names.size();
        setText(cell, "titleTxt0" + std::to_string(n), has ? lines.names[n - 1] : "");
        setText(cell, "valueTxt0" + std::to_string(n), has ? lines.values[n - 1] : "");
    }
}

// The record is read from the cell at the moment of the tap, not captured when the listener was
// added. A sender that is not a node is ignored.
void PWPartsPanel::onCellClicked(const Value& touch) {
    GC_PANEL_GUARD();
    auto* cell = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!cell || !game) return;
    if (component::IconPopups* popups = game->uiServices().utils.getIconPopups())
        popups->watchOrdnance(*this, cell->getProperty("record"));
}

void PWPartsPanel::onBatchBtnClicked() {
    GC_PANEL_GUARD();
    static_cast<PartsWarehouseView&>(getView()).showBatchSelect(component::UIResolvePreview::PARTS);
}

// A single part is wrapped in a list of one, so the preview gets datas in the same form as from
// the batch dialog; isBatch tells the two apart.
void PWPartsPanel::onPartTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    static_cast<PartsWarehouseView&>(getView())
        .showResolvePreview(*this, Value::map({{"tag", component::UIResolvePreview::PARTS},
                                               {"isBatch", false},
                                               {"datas", Value::list({record["parts"]})}}));
}

// The shared end of the three improvement buttons. The pop-up's record goes in unchanged as data,
// and index picks the page that opens.
void PWPartsPanel::openStrengthen(const Value& record, int index) {
    GC_PANEL_GUARD();
    dispatchEvent(PartsWarehouseEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", std::string(ModuleName::PartsStrengthenModule)},
                              {"extraMsg", Value::map({{"data", record}, {"index", index}})}}));
}

void PWPartsPanel::onStrengthTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, STRENGTHEN_PAGE);
}

void PWPartsPanel::onReformTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, REMOULD_PAGE);
}

void PWPartsPanel::onEvolveTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    openStrengthen(record, EVOLVE_PAGE);
}

// Only the part's id goes to the store. Nothing is redrawn here; the list changes when the store's
// update event reaches the module.
void PWPartsPanel::onEquipTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->ordnanceEquipedReq(record["parts"]["id"]);
}

// Sends the store's unwield request, the counterpart of the equip request above.
void PWPartsPanel::onWearTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->ordnanceUnwieldReq(record["parts"]["id"]);
}

}  // namespace game
