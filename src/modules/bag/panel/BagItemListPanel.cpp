/*
 * Fills one bag tab and decides what a tap on a cell leads to. onShowHandler reads the entries
 * into _list and renders them; renderCell stores each usable entry on its cell, and onCellTouch
 * reads it back from there. A tap goes first through specialLine, where the tab's rules allow it,
 * and otherwise to plainUse. Most outcomes are events for the module, while a larger stack opens
 * the amount chooser instead. An appearance item takes two steps: the tap asks which appearance is
 * in effect, and useSurFaceGoods finishes the use when the answer arrives.
 */
#include "modules/bag/panel/BagItemListPanel.h"

#include "component/shop/GoldCheck.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/module/BasicView.h"
#include "framework/utils/ColorUtils.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/bag/event/BagEvent.h"
#include "modules/bag/panel/BagSelectGoods.h"
#include "modules/bag/view/BagView.h"

namespace game {

using engine::Value;

namespace {

// Child names of a row's cells, in the order of the entries in that row; renderRow uses the
// position as the entry index.
constexpr const char* CELLS[] = {"itemBtn01", "itemBtn02"};

// The two items that are paid for with another item, or else with gold.
struct PaidUse {
    int64_t typeId;
    // Type id of the item that can pay in place of gold.
    int64_t needed;
    // Text id of the question when the paying item is in the list; lacksText is the one when it is
    // not.
    int holdsText;
    int lacksText;
};
// For example, tapping item 3161 looks for item 4001 and asks with text 5033 if it is found, or
// 5044 if not.
constexpr PaidUse PAID_USES[] = {{3161, 4001, 5033, 5044}, {3162, 4002, 5045, 5046}};

constexpr int64_t LORD_RENAME_ITEM = 3351;
constexpr int64_t LEGION_RENAME_ITEM = 3331;
constexpr int64_t APPEARANCE_TYPE = 18;
constexpr int64_t LEGION_CONTRIBUTION_TYPE = 37;
constexpr int64_t RELOCATION_TYPE = 30;
constexpr int64_t NOTICE_TYPE = 36;
constexpr int64_t TARGET_TYPE = 27;
// Both types open the special-item screen with the same kind, LOCATE.
constexpr int64_t LOCATE_TYPES[] = {29, 32};
// These two values travel as costType in ITEM_USE and tell how the item is paid for.
constexpr int64_t PAID_WITH_ITEM = 1;
constexpr int64_t PAID_WITH_GOLD = 2;

// Needs two loops because the list holds rows, and each row holds one or two entries.
bool holds(const Value& rows, int64_t typeId) {
    for (const Value& row : rows.items()) {
        for (const Value& entry : row.items()) {
            if (entry["serverData"]["typeid"].asInt() == typeId) return true;
        }
    }
    return false;
}

}  // namespace

void BagItemListPanel::finalize() {
    _icons.finalize();
    BasicPanel::finalize();
}

void BagItemListPanel::initPanel() {
    BasicPanel::initPanel();
    _listView = child<engine::ListView>("bgListView");
}

void BagItemListPanel::onShowHandler(const Value& /*data*/) {
    auto* items = proxy<ItemProxy>();
    Game* game = gameOf(getView().getState());
    if (!items || !game || !_listView) return;
    const Value entries = _rules.showType == 0 ? items->getAllItemEntries()
                                                : items->getItemByClassify(_rules.showType);
    // Kept as a member because askPaidUse searches it after the render and getList hands it out.
    _list = ItemProxy::sortList(entries);
    if (_rules.scrollTopFirst) _listView->jumpToTop();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, _list, Value(),
                                              take<&BagItemListPanel::renderRow>());
    // The jump waits for a timer so that it works on the list after this render; it counts the row
    // widgets built by then.
    game->services().timerManager().addOnce(JUMP_DELAY_MS,
                                            take<&BagItemListPanel::jumpToCurIndex>(), this);
}

void BagItemListPanel::jumpToCurIndex() {
    GC_PANEL_GUARD();
    auto* items = proxy<ItemProxy>();
    // Everything is checked again since the panel may have changed during the delay. The item
    // count must not be 0, as it is the divisor below.
    if (!items || !_listView || _listView->getItemCount() == 0 || _list.size() == 0) return;
    const int64_t index = items->getCurIndex();
    // The index counts rows, not items. With 4 row widgets built, row 3 gives 75 and the list
    // stays put, while row 5 gives 125 and the list jumps.
    const double percent =
        static_cast<double>(index) / static_cast<double>(_listView->getItemCount()) * 100;
    if (index == 0) {
        _listView->jumpToTop();
    } else if (percent > 100) {
        _listView->jumpToPercentVertical(percent);
    }
}

void BagItemListPanel::hideCallBack() {
    if (Game* game = gameOf(getView().getState()); game && _listView)
        game->uiServices().utils.jumpToTop(_listView);
    // The remembered row lives in ItemProxy, outside this tab, so resetting it keeps the next tab
    // shown from scrolling to a row chosen here.
    if (auto* items = proxy<ItemProxy>()) items->setCurIndex(0);
}

engine::ListView* BagItemListPanel::getListView() {
    GC_PANEL_GUARD(nullptr);
    return _listView;
}

Value BagItemListPanel::getList() {
    GC_PANEL_GUARD(Value::list());
    return _list;
}

// The renderer's arguments hold the row widget at 1, the row's entries at 2 and the row index at
// 3.
void BagItemListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value entries = args.at(2);
    const int64_t rowIndex = args.at(3).asInt();
    for (std::size_t i = 0; i < std::size(CELLS); ++i) {
        auto* cell = child<engine::Widget>(row, CELLS[i]);
        if (!cell) continue;
        // An odd number of items leaves the last row with one entry: 5 items make rows of 2, 2 and
        // 1, and the second cell of the third row is hidden.
        if (i >= entries.size()) {
            cell->setVisible(false);
            continue;
        }
        renderCell(cell, entries.at(i), rowIndex);
    }
}

void BagItemListPanel::renderCell(engine::Widget* cell, const Value& entry, int64_t rowIndex) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* items = proxy<ItemProxy>();
    if (!game || !items) return;
    // Row widgets are reused, so a cell hidden for an earlier short row has to be shown again.
    cell->setVisible(true);
    const Value item = entry["serverData"];
    const Value info = entry["excelInfo"];
    if (auto* name = child<engine::Text>(cell, "nameTxt")) {
        name->setString(info["name"].asText());
        // A quality without a colour of its own falls back to white.
        name->setTextColor(
            engine::Color4B(framework::ColorUtils::getColorByQuality(info["color"].asInt32())
                                .value_or(framework::ColorUtils::wordWhiteColor),
                            255));
    }
    setText(cell, "count", std::to_string(item["num"].asInt()));
    const Value iconRecord = Value::map(
        {{"power", GamePowerConfig::Item}, {"typeid", item["typeid"]}, {"num", item["num"]}});
    component::UIIconOptions options;
    options.panel = this;
    _icons.show(game->uiServices(), cell, child(cell, "Panel_10"), iconRecord, options);
    if (engine::Node* use = child(cell, "useBtn")) use->setVisible(false);
    // A cell for type id 3161 is published as "item3161".
    if (_rules.registerCells) storeWidget("item" + std::to_string(item["typeid"].asInt()), cell);
    const bool usable = items->isCanUse(item["typeid"].asInt());
    // An unusable item stores a null entry, which makes onCellTouch ignore the tap. Writing it on
    // each render also replaces the entry left by the item the reused cell showed before.
    cell->setProperty("entry", usable ? entry : Value());
    cell->setProperty("rowIndex", rowIndex);
    cell->setTouchEnabled(true);
    addTouchEventListener(cell, take<&BagItemListPanel::onCellTouch>());
}

void BagItemListPanel::onCellTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* cell = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!cell) return;
    const Value entry = cell->getProperty("entry");
    if (entry.isNull()) return;
    onItemTap(entry, cell->getProperty("rowIndex").asInt());
}

void BagItemListPanel::onItemTap(const Value& entry, int64_t rowIndex) {
    GC_PANEL_GUARD();
    // Recorded before any branch, because the appearance reply arrives later and carries the
    // appearance in effect, not the item that was tapped.
    _lastTapped = entry["serverData"]["typeid"].asInt();
    if (_rules.specialLines && specialLine(entry)) return;
    plainUse(entry, rowIndex);
}

// Returns true once the tap is dealt with, even if that only meant showing a message, and false
// when plainUse should take over. Type ids are tested before item types, so the paid and rename
// items are caught whatever their type is.
bool BagItemListPanel::specialLine(const Value& entry) {
    GC_PANEL_GUARD(false);
    const int64_t typeId = entry["serverData"]["typeid"].asInt();
    const int64_t type = entry["excelInfo"]["type"].asInt();
    for (const PaidUse& paid : PAID_USES) {
        if (typeId != paid.typeId) continue;
        askPaidUse(typeId, paid.needed, paid.holdsText, paid.lacksText);
        return true;
    }
    if (typeId == LORD_RENAME_ITEM) {
        openEspecial(entry, LORD_RENAME);
    } else if (typeId == LEGION_RENAME_ITEM) {
        openEspecial(entry, LEGION_RENAME);
    } else if (type == LOCATE_TYPES[0] || type == LOCATE_TYPES[1]) {
        openEspecial(entry, LOCATE);
    } else if (type == TARGET_TYPE) {
        openEspecial(entry, TARGET);
    } else if (type == NOTICE_TYPE) {
        openEspecial(entry, NOTICE);
    } else if (type == APPEARANCE_TYPE) {
        // Sends no item id: the event only asks for the current appearance, and useSurFaceGoods
        // uses _lastTapped once the answer is in.
        dispatchEvent(BagEvent::SURFACEGOODSUSE_REQ, Value::map());
    } else if (type == LEGION_CONTRIBUTION_TYPE) {
        auto* role = proxy<RoleProxy>();
        // Without a legion, or without a RoleProxy to ask, the player gets a message and no
        // request is raised.
        if (role && role->hasLegion()) {
            dispatchEvent(BagEvent::LEGIONCONTRIBUTEGOODSUSE_REQ,
                          Value::map({{"typeId", typeId}, {"num", 1}}));
        } else {
            showSysMessage(getTextWord(NO_LEGION_TEXT));
        }
    } else if (type == RELOCATION_TYPE) {
        showMessageBox(
            getTextWord(RELOCATION_TEXT),
            engine::Callback::bind(
                this, [this] { dispatchEvent(BagEvent::CHANGEPOINTGOODSUSE_REQ, Value::map()); },
                "BagItemListPanel.relocate"),
            {}, CONFIRM_TEXT, CANCEL_TEXT);
    } else {
        return false;
    }
    return true;
}

// Asks first, then passes the price and the sending step to GoldCheck. ITEM_USE is raised only
// when that inner callback runs, so cancelling the question sends nothing.
void BagItemListPanel::askPaidUse(int64_t typeId, int64_t needed, int holdsText, int lacksText) {
    GC_PANEL_GUARD();
    const bool owned = holds(_list, needed);
    const int64_t costType = owned ? PAID_WITH_ITEM : PAID_WITH_GOLD;
    // Captures by value, since it runs after this function has returned and its locals are gone.
    auto use = [this, typeId, costType] {
        const engine::Callback send = engine::Callback::bind(
            this,
            [this, typeId, costType] {
                dispatchEvent(BagEvent::ITEM_USE,
                              Value::map({{"typeId", typeId}, {"num", 1}, {"costType", costType}}));
            },
            "BagItemListPanel.paidUseSend");
        GoldCheck::isShowRechargeUI(
            *this, Value::map({{"money", GOLD_USE_PRICE}, {"callFunc", Value(send)}}));
    };
    showMessageBox(getTextWord(owned ? holdsText : lacksText),
                   engine::Callback::bind(this, use, "BagItemListPanel.paidUse"), {}, USE_TEXT,
                   CANCEL_TEXT);
}

// The record's num carries the special-item kind, not a count: a lord rename item sends 0 and a
// notice item 4.
void BagItemListPanel::openEspecial(const Value& entry, int64_t kind) {
    GC_PANEL_GUARD();
    dispatchEvent(BagEvent::HIDE_SELF_EVENT, Value::map());
    dispatchEvent(BagEvent::SHOW_OTHER_EVENT,
                  Value::map({{"moduleName", std::string(ModuleName::EspecialGoodsUseModule)},
                              {"extraMsg", Value::map({{"name", entry["excelInfo"]["name"]},
                                                       {"typeid", entry["serverData"]["typeid"]},
                                                       {"num", kind}})}}));
}

void BagItemListPanel::plainUse(const Value& entry, int64_t rowIndex) {
    GC_PANEL_GUARD();
    auto* items = proxy<ItemProxy>();
    if (!items) return;
    const int64_t typeId = entry["serverData"]["typeid"].asInt();
    const int64_t num = entry["serverData"]["num"].asInt();
    // In an ordinary tab a stack of 1 is used at once and a stack of 5 opens the chooser. With
    // oneAtATime the item's kind decides: 5 of a kind that cannot be batched send a single use,
    // while a batchable kind opens the chooser even for 1.
    const bool single =
        _rules.oneAtATime
            ? num > 0 && !ItemProxy::isOthenCanBatch(entry["excelInfo"]["type"].asInt())
            : num <= 1;
    if (single) {
        dispatchEvent(BagEvent::ITEM_USE, Value::map({{"num", 1}, {"typeId", typeId}}));
        // Remembers the row so that the render after the item update can go back to it; the
        // chooser gets the same row as index.
        items->setCurIndex(rowIndex);
        return;
    }
    static_cast<BagView&>(getView()).getBagSelectGoods()->show(Value::map(
        {{"info", entry["excelInfo"]}, {"data", entry["serverData"]}, {"index", rowIndex}}));
}

// Finishes an appearance tap. With no appearance in effect (0), or the tapped one already in
// effect, the item is used directly; any other id means a replacement, which the player must
// confirm.
void BagItemListPanel::useSurFaceGoods(int64_t typeId) {
    GC_PANEL_GUARD();
    if (!_rules.specialLines || _lastTapped == 0) return;
    if (typeId == 0 || typeId == _lastTapped) {
        useOne(_lastTapped);
        return;
    }
    Game* game = gameOf(getView().getState());
    const std::string name =
        game ? game->services().configData().getItemConfig().find(typeId).getText("name") : "";
    const std::string text = getTextWord(APPEARANCE_REPLACE_TEXT);
    // If the text cannot be formatted, the raw text is shown, so the question still appears.
    const std::string question = framework::formatPrintf(text, {Value(name)}).value_or(text);
    // Copied because another tap could change _lastTapped while the question is open; the
    // confirmed item stays the one asked about.
    const int64_t tapped = _lastTapped;
    showMessageBox(question,
                   engine::Callback::bind(
                       this, [this, tapped] { useOne(tapped); }, "BagItemListPanel.appearance"),
                   {}, USE_TEXT, CANCEL_TEXT);
}

void BagItemListPanel::useOne(int64_t typeId) {
    GC_PANEL_GUARD();
    dispatchEvent(BagEvent::ITEM_USE, Value::map({{"num", 1}, {"typeId", typeId}}));
}

}  // namespace game
