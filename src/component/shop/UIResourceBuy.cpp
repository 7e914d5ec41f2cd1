/*
 * Turns the config rows of one type into a list popup whose buttons carry their row's data to the
 * touch handlers. show() collects the rows with their owned counts into _entries and hands them to
 * renderListView with renderRow() as callback; renderRow() stores the entry on both buttons, and
 * the touch handlers read it back from the sender. A use goes straight to _onItemReq, while a
 * purchase passes the message box and GoldCheck first; both hide the list afterwards. The owner is
 * held weakly, so show(), onBuyTouch() and buy() look it up anew.
 */
#include "component/shop/UIResourceBuy.h"

#include <algorithm>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicPanel.h"
#include "framework/utils/Printf.h"
#include "game/Game.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/TextWords.h"
#include "game/proxy/ItemProxy.h"

namespace game {

using engine::Value;
using framework::BasicPanel;

namespace {

constexpr engine::Color3B NONE_OWNED{255, 0, 0};
constexpr engine::Color3B OWNED{255, 255, 255};

std::string word(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

UIResourceBuy::UIResourceBuy(Game& game, engine::Node* parent, BasicPanel& owner,
                             engine::Callback onItemReq, bool visible)
    : Ref("UIResourceBuy"),
      _game(game),
      _parent(parent),
      _owner(&owner),
      _onItemReq(std::move(onItemReq)) {
    component::UiServices& services = game.uiServices();
    _skin = std::make_unique<component::UISkin>(services.layouts, LAYOUT);
    // Without a root node there is nothing to frame or to tie the lifetime to, so the object is
    // left without a frame and without the self-hold.
    if (!_skin->getRootNode()) return;
    _skin->setParent(parent);
    _skin->setVisible(visible);
    _frame = std::make_unique<component::UISecLvPanelBg>(
        services, _skin->getRootNode(), engine::Callback::of<&UIResourceBuy::hide>(this));
    if (engine::Widget* frameRoot = _frame->skin().getRootNode()) frameRoot->setLocalZOrder(-1);
    _frame->setContentHeight(CONTENT_HEIGHT);
    _frame->setBackGroundColorOpacity(component::UISecLvPanelBg::DEFAULT_COLOR_OPACITY);
    _frame->setTitle(word(TITLE_TEXT));
    _self.hold(this);
    _self.closeWithTree(_skin->getRootNode(), engine::Callback::of<&UIResourceBuy::finalize>(this));
}

UIResourceBuy::~UIResourceBuy() { finalize(); }

void UIResourceBuy::finalize() {
    // A second call ends here, such as the destructor's after an explicit finalize() or after the
    // release below.
    if (!_skin) return;
    // Its own cleanup below calls back here: the skin is gone by then.
    const std::unique_ptr<component::UISkin> skin = std::move(_skin);
    _icons.finalize();
    if (_frame) _frame->finalize();
    _frame.reset();
    skin->finalize();
    _self.release();  // last: it may free this
}

engine::Widget* UIResourceBuy::getChildByName(const std::string& path) const {
    return _skin ? BasicPanel::child(_skin->getRootNode(), path) : nullptr;
}

// Gives null for a position past the last entry, and also for a row whose widget is gone, because
// _rows keeps weak references.
engine::Widget* UIResourceBuy::getRow(std::size_t position) const {
    return position < _rows.size() ? _rows[position].get() : nullptr;
}

component::UIIcon* UIResourceBuy::getIcon(std::size_t position) const {
    return _icons.of(getRow(position));
}

void UIResourceBuy::hide() {
    if (_skin) _skin->setVisible(false);
}

bool UIResourceBuy::isVisible() const { return _skin && _skin->isVisible(); }

void UIResourceBuy::show(int64_t type) {
    if (type == 0) {
        framework::logger::info("UIResourceBuy: no list type to show");
        return;
    }
    BasicPanel* owner = _owner.get();
    auto* list = dynamic_cast<engine::ListView*>(getChildByName("mainPanel/ListView_1"));
    // A list that was found also proves that _skin is set, since getChildByName() returns null
    // without it; the next line relies on that.
    if (!owner || !list) return;
    _skin->setVisible(true);
    // The first show() has no earlier scroll position to undo. Later ones go back to the top, so
    // another type does not open where the previous one was left.
    if (_rendered) list->jumpToTop();
    const ItemProxy* items = owner->proxy<ItemProxy>();
    std::vector<ConfigRow> rows =
        _game.uiServices().configData.getConfigDataBySortKey(TABLE, "sort");
    _entries = Value::list();
    for (const ConfigRow& row : rows) {
        // Filtering the sorted rows keeps their order, so a position in _entries is also the
        // position on screen.
        if (row.getInt("type") != type) continue;
        // Without an ItemProxy the count is 0, so the rows offer a purchase instead of a use.
        const int64_t owned = items ? items->getItemNumByType(row.getInt("itemID")) : 0;
        _entries.push(Value::map({{"row", row.toValue()}, {"num", owned}}));
    }
    // This must precede the rendering, because renderRow() writes its widget into the slot of its
    // position and ignores positions past the end. Assigning empty references also drops the rows
    // of the previous show: going from 5 entries to 3 leaves 3 slots.
    _rows.assign(_entries.size(), {});
    _rendered = true;
    component::ComponentUtils::renderListView(_game.uiServices(), list, _entries, Value(),
                                              engine::Callback::of<&UIResourceBuy::renderRow>(this),
                                              false, true);
}

// Reads the row widget from argument 1, its entry from argument 2 and its zero-based position from
// argument 3. The entry is the {row, num} map built in show(), so the count drawn is the one read
// there and not a live value.
void UIResourceBuy::renderRow(const Value& args) {
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const Value entry = args.at(2);
    const auto position = static_cast<std::size_t>(args.at(3).asInt());
    if (!row) return;
    if (position < _rows.size()) _rows[position] = row;
    component::UiServices& services = _game.uiServices();
    const Value fill = entry["row"];
    const int64_t owned = entry["num"].asInt();
    const Value record = Value::map(
        {{"power", GamePowerConfig::Item}, {"typeid", fill["itemID"]}, {"num", owned}});
    if (component::UIIcon* icon = _icons.show(services, row, BasicPanel::child(row, "icon"), record)) icon->setNumColor(owned == 0 ? NONE_OWNED : OWNED);
    // The badge holds the price, so a price is seen just on rows with nothing owned, where the
    // count is red as well.
    if (engine::Widget* badge = BasicPanel::child(row, "Image_36")) badge->setVisible(owned == 0);
    const ConfigRow item = services.configData.getConfigById("ItemConfig", fill["itemID"]);
    BasicPanel::setText(row, "nameTxt", item.getText("name"));
    BasicPanel::setText(row, "infoTxt", item.getText("info"));
    BasicPanel::setText(row, "Image_36/priceTxt", std::to_string(fill["price"].asInt()));
    auto* use = BasicPanel::child<engine::Button>(row, "useBtn");
    auto* buy = BasicPanel::child<engine::Button>(row, "buyBtn");
    if (use) {
        // This test and the one for the buy button are opposites, so a row with both buttons shows
        // exactly one: 3 owned gives use, 0 owned gives buy.
        use->setVisible(owned > 0);
        use->setTitleText(word(USE_TEXT));
        // The handlers are shared by all rows and learn which one was touched from this property
        // alone. It must be set again whenever the row is filled, or the button would act on an
        // older entry.
        use->setProperty("entry", entry);
        services.utils.addTouchEventListener(use,
                                             engine::Callback::of<&UIResourceBuy::onUseTouch>(this));
    }
    if (buy) {
        buy->setVisible(owned <= 0);
        buy->setTitleText(word(BUY_TEXT));
        buy->setProperty("entry", entry);
        services.utils.addTouchEventListener(buy,
                                             engine::Callback::of<&UIResourceBuy::onBuyTouch>(this));
    }
}

void UIResourceBuy::onUseTouch(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value fill = sender->getProperty("entry")["row"];
    // A use names the item by itemID with a count, whereas the purchase request in buy() names the
    // config row by its ID. The receiver has to tell them apart by type.
    if (_onItemReq)
        _onItemReq(Value::map({{"type", USE_OWNED}, {"itemID", fill["itemID"]}, {"num", 1}}));
    hide();
}

void UIResourceBuy::onBuyTouch(const Value& touch) {
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    BasicPanel* owner = _owner.get();
    if (!sender || !owner) return;
    const Value entry = sender->getProperty("entry");
    const int64_t price = entry["row"]["price"].asInt();
    const std::string question =
        framework::formatPrintf(word(CONFIRM_TEXT), {Value(price)}).value_or(word(CONFIRM_TEXT));
    // The callback captures the entry and not the button, so the answer buys the row the question
    // was about even if that button has been given another entry meanwhile.
    owner->showMessageBox(question, engine::Callback::bind(this, [this, entry] { buy(entry); }));
}

void UIResourceBuy::buy(const Value& entry) {
    BasicPanel* owner = _owner.get();
    // Looked up again because the player may answer the message box long after the touch, when the
    // owner can be gone.
    if (!owner) return;
    const Value fill = entry["row"];
    const Value request =
        Value::map({{"type", BUY_AND_USE}, {"id", fill["ID"]}, {"price", fill["price"]}});
    // The owner's gold and store, the prompt of the parent this list was given.
    GoldCheck::isShowRechargeUI(
        *owner,
        Value::map({{"money", fill["price"]},
                    {"callFunc", engine::Callback::bind(this, [this, request] {
                         // Sending and hiding both wait for GoldCheck to call back; until it does,
                         // no request goes out and the list stays open.
                         if (_onItemReq) _onItemReq(request);
                         hide();
                     })}}),
        _parent.get());
}

}  // namespace game
