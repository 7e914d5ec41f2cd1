/*
 * Lists the pieces held and carries out what the player picks for one of them. Drawing runs from
 * the store's list through grouped rows to single cells, each keeping a record of its piece. A tap
 * opens the piece pop-up with that record and this panel as host, and the chosen button brings it
 * back to a handler below. Resolving goes through the view's preview, compounding is a request to
 * the store, and getting more hands over to the dungeon access.
 */
#include "modules/partsWarehouse/panel/PWPiecePanel.h"

#include "component/IconPopups.h"
#include "component/UIResolvePreview.h"
#include "component/UiServices.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/PlainText.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/PartsProxy.h"
#include "modules/partsWarehouse/panel/WarehouseRows.h"
#include "modules/partsWarehouse/view/PartsWarehouseView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* CELLS[] = {"Button_cell1", "Button_cell2"};

}  // namespace

// The icons are finalized first, while the base panel they were shown for still stands.
void PWPiecePanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void PWPiecePanel::initPanel() {
    BasicPanel::initPanel();
    // The cells' icons open the piece pop-up over this panel.
    enableTouch = Value(true);
    _listView = child<engine::ListView>("listView");
}

void PWPiecePanel::registerEvents() {
    addTouchEventListener(child("downPanel/Button_batchResolve"), take<&PWPiecePanel::onBatchBtnClicked>());
}

void PWPiecePanel::onShowHandler(const Value& /*data*/) { updateListView(); }

Value PWPiecePanel::getRows() {
    GC_PANEL_GUARD(Value::list());
    return _rows;
}

// Draws from the store's current list each time, so no piece data has to be kept in step between
// calls. A missing game, store or list leaves the earlier rows as they are.
void PWPiecePanel::updateListView() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* store = proxy<PartsProxy>();
    if (!game || !store || !_listView) return;
    const Value held = store->getPieceInfos();
    // A result that is not a list is drawn as an empty tab. Three pieces give a row of two and a
    // row of one.
    _rows = ItemProxy::sortList(held.isList() ? held : Value::list());
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _rows, Value(),
                                              take<&PWPiecePanel::renderRow>());
}

// The row's node arrives at index 1 and its pieces at index 2. The cell number drawRow offers is
// ignored, since a piece's record takes num from the piece itself.
void PWPiecePanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    warehouse::drawRow(dynamic_cast<engine::Node*>(args.at(1).asObject()), CELLS, args.at(2),
                       [this](engine::Widget* cell, const Value& piece, int) { renderItemPanel(cell, piece); });
}

void PWPiecePanel::renderItemPanel(engine::Widget* cell, const Value& piece) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // Shared by the icon and the cell, so both open the same pop-up. The resolve and compound
    // handlers read the piece back from the piece key.
    const Value record = Value::map({{"num", piece["num"]},
                                     {"power", GamePowerConfig::OrdnanceFragment},
                                     {"typeid", piece["typeid"]},
                                     {"piece", piece}});
    // Replaced at each drawing, so a reused cell opens the piece it shows now.
    cell->setProperty("record", record);
    addTouchEventListener(cell, take<&PWPiecePanel::onCellClicked>());
    component::UIIconOptions options;
    options.showCount = false;
    options.panel = this;
    _icons.show(game->uiServices(), cell, child(cell, "iconContainer"), record, options);

    // A piece's name and quality both come from this config row, found by its type id; the piece
    // record supplies just the count and the id.
    const ConfigRow row = game->uiServices().configData.getConfigById("OrdnancePieceConfig", piece["typeid"]);
    if (auto* name = child<engine::Text>(cell, "nameTxt")) {
        name->setString(row.getText("name"));
        name->setTextColor(engine::Color4B(
            framework::ColorUtils::getColorByQuality(static_cast<int>(row.getInt("quality")))
                .value_or(framework::ColorUtils::wordWhiteColor),
            255));
    }
    // The memo line shows the count held, which is why the icon's count is switched off above.
    setText(cell, "memoTxt", framework::plainNumberText(piece["num"]));
}

// Reads the record off the tapped cell. Without a cell, a game or a pop-up service the tap does
// nothing.
void PWPiecePanel::onCellClicked(const Value& touch) {
    GC_PANEL_GUARD();
    auto* cell = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!cell || !game) return;
    if (component::IconPopups* popups = game->uiServices().utils.getIconPopups())
        popups->watchOrdnancePiece(*this, cell->getProperty("record"));
}

void PWPiecePanel::onBatchBtnClicked() {
    GC_PANEL_GUARD();
    static_cast<PartsWarehouseView&>(getView()).showBatchSelect(component::UIResolvePreview::PIECES);
}

// The preview expects a list in datas, so the one piece is wrapped; the tag marks it as a piece,
// and isBatch is false because it was chosen alone.
void PWPiecePanel::onResolveTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    static_cast<PartsWarehouseView&>(getView())
        .showResolvePreview(*this, Value::map({{"tag", component::UIResolvePreview::PIECES},
                                               {"isBatch", false},
                                               {"datas", Value::list({record["piece"]})}}));
}

// The request names a type of piece, not one stored record, so the type id is sent.
void PWPiecePanel::onCompoundTouchHandler(const Value& record) {
    GC_PANEL_GUARD();
    if (auto* store = proxy<PartsProxy>()) store->pieceCompoundReq(record["piece"]["typeid"].asInt());
}

// The record is ignored: whichever piece was tapped, the player is sent to the same adventure
// entry.
void PWPiecePanel::onGetTouchHandler(const Value& /*record*/) {
    GC_PANEL_GUARD();
    if (auto* dungeons = proxy<DungeonAccess>()) dungeons->onExterInstanceSender(ADVENTURE_ENTRY);
}

}  // namespace game
