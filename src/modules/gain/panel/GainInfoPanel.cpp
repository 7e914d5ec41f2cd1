/*
 * Builds and updates the list of buff rows from the config table and the running buffs. readTable
 * indexes the rows once; onItemBuffUpdate then matches buff records to row types in
 * `_serverDatas`, and update() counts them down and ends them. `_topTypes` holds the special and
 * ruin rows now listed, and renderList puts them before the standing rows. `_items` maps a row
 * type to the entry that shows it, so that a change can redraw one entry instead of the whole
 * list.
 */
#include "modules/gain/panel/GainInfoPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/TimeUtils.h"
#include "game/GameOf.h"
#include "game/const/GamePowerConfig.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/SDKManager.h"
#include "game/manager/Services.h"
#include "game/proxy/ItemBuffProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/gain/event/GainEvent.h"
#include "modules/gain/view/GainView.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* TABLE = "BuffMessageConfig";
constexpr const char* BAR = "Panel_progress/ProgressBar";
constexpr const char* TIME = "Panel_progress/Label_time";
constexpr double FULL = 100;

// A strength as a plain number: no point for a whole one, 14 significant digits at most.
std::string plainNumber(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", n);
    return text;
}

// Without a record the row's own default applies: the first element of its JSON `value` list, or 0
// for an empty list. With one, a value of 500 and a change of 1000 give 500 / 10 = 50; the last
// argument to divide is the result for a zero divisor.
double strengthOf(framework::ZeroDivisors& divisors, const Value& row, const Value& record) {
    if (record.isNull()) {
        const Value values = engine::parseJson(row["value"].asText());
        return values.size() > 0 ? values.at(0).asReal() : 0;
    }
    const double value = record["value"].asReal();
    return divisors.divide(value, row["change"].asReal() / 100, "change", value);
}

std::string describe(framework::ZeroDivisors& divisors, const Value& row, const Value& record) {
    std::string info = row["info"].asText();
    const double strength = strengthOf(divisors, row, record);
    const std::size_t at = info.find("%s");
    // Only the first "%s" is replaced: a strength of 12.5 puts "12.5%" in its place.
    if (strength > 0 && at != std::string::npos) info.replace(at, 2, plainNumber(strength) + "%");
    return info;
}

// The elapsed share of a duration; a duration of 0 counts as over.
double elapsedPercent(int64_t total, int64_t remaining) {
    // Guards the division below. For a total of 3600 with 900 remaining, the result is 2700 / 3600
    // * 100 = 75.
    if (total <= 0) return FULL;
    return static_cast<double>(total - remaining) / static_cast<double>(total) * 100;
}

}  // namespace

void GainInfoPanel::finalize() {
    _icons.finalize();
    // Both containers refer to entries of the list, so they are emptied before the base class
    // finalizes the panel.
    _setUp.clear();
    _items.clear();
    BasicPanel::finalize();
}

void GainInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    _listView = child<engine::ListView>("ListView");
    addTouchEventListener(child("btnPanel/Button_vip"), take<&GainInfoPanel::onVipTouch>());
    addTouchEventListener(child("btnPanel/Button_resGain"), take<&GainInfoPanel::onResGainTouch>());
    readTable();
}

void GainInfoPanel::readTable() {
    GC_PANEL_GUARD();
    Services* services = getView().services();
    if (!services) return;
    for (const ConfigRow row : services->configData().getConfigData(TABLE)) {
        const Value record = row.toValue();
        const int64_t type = record["type"].asInt();
        _rows[type] = record;
        const int64_t showType = record["showtype"].asInt();
        // Standing rows are appended, so a second run of this method would list them twice.
        if (showType == STANDING) _constantInfos.push_back(record);
        if (showType == RUIN) _ruinInfo = record;
        // Maps each attribute id to its row type. If two rows name the same id, the later row in
        // the table takes it.
        for (const Value& power : engine::parseJson(record["power"].asText()).items())
            _powerList[power.asInt()] = type;
    }
    // Stable, so rows with an equal `sort` keep their table order.
    std::stable_sort(
        _constantInfos.begin(), _constantInfos.end(),
        [](const Value& a, const Value& b) { return a["sort"].asInt() < b["sort"].asInt(); });
}

void GainInfoPanel::onShowHandler(const Value& /*data*/) {
    auto* role = proxy<RoleProxy>();
    if (role && !_ruinInfo.isNull()) {
        // The total is taken at each show and kept, because update() needs it to turn the time
        // left into an elapsed share.
        _ruinTime = role->getBoomRemainTime(RUIN_TOTAL_MODE);
        const int64_t ruinType = _ruinInfo["type"].asInt();
        // The row may still be listed from an earlier show, so it is inserted only when absent and
        // removed only when present.
        const bool listed = std::count(_topTypes.begin(), _topTypes.end(), ruinType) > 0;
        const bool ruined = role->getBoomState().inDanger;
        if (ruined && !listed) _topTypes.insert(_topTypes.begin(), ruinType);
        if (!ruined && listed) removeTop(ruinType);
    }
    renderList();
    if (_listView) _listView->jumpToTop();
}

void GainInfoPanel::onClosePanelHandler() { static_cast<GainView&>(getView()).hideModuleHandler(); }

void GainInfoPanel::renderList() {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game || !_listView) return;
    Value rows = Value::list();
    for (int64_t type : _topTypes) rows.push(_rows[type]);
    for (const Value& row : _constantInfos) rows.push(row);
    // Forgets the old pairing of types and entries before the list is drawn again; renderEntry
    // records the new pairs as the entries are rendered.
    _items.clear();
    component::ComponentUtils::renderListView(game->uiServices(), _listView, rows, Value(),
                                              take<&GainInfoPanel::renderItem>());
}

void GainInfoPanel::renderItem(const Value& args) {
    GC_PANEL_GUARD();
    // The list passes the entry widget at index 1 and its row at index 2; other arguments are not
    // used.
    if (auto* entry = dynamic_cast<engine::Widget*>(args.at(1).asObject()))
        renderEntry(entry, args.at(2));
}

void GainInfoPanel::renderEntry(engine::Widget* entry, const Value& row) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    const int64_t type = row["type"].asInt();
    // Lets renderAgain and update() find this entry by type.
    _items[type] = entry;
    auto held = _serverDatas.find(type);
    // A null record means no buff runs for the row, and describe() then falls back on the default
    // strength.
    const Value record = held == _serverDatas.end() ? Value() : held->second;
    entry->setProperty("serverData", record);
    const Value iconRecord =
        Value::map({{"power", GamePowerConfig::Other}, {"typeid", row["icon"]}, {"num", 0}});
    // The insert succeeds only the first time an entry is seen, so the bar and label are blanked
    // once, and later renders leave the progress that update() has set.
    if (_setUp.insert(entry).second) setProgress(entry, 0, -1);
    component::UIIconOptions options;
    options.showCount = false;
    _icons.show(game->uiServices(), entry, child(entry, "Image_icon"), iconRecord, options);
    setText(entry, "Label_desc", describe(_zeroDivisors, row, record));
    const int64_t showType = row["showtype"].asInt();
    // The ruin row is driven by the city's state instead of a buff record, so its show type alone
    // makes the progress visible.
    if (engine::Node* progress = child(entry, "Panel_progress"))
        progress->setVisible(!record.isNull() || showType == RUIN);
    if (auto* button = child<engine::Widget>(entry, "Button_upgrate")) {
        button->setVisible(showType == STANDING);
        // Read back by onUpgradeTouch to tell which row's button was tapped.
        button->setProperty("type", type);
        addTouchEventListener(button, take<&GainInfoPanel::onUpgradeTouch>());
    }
}

// remaining below 0: an empty time label.
void GainInfoPanel::setProgress(engine::Widget* entry, double percent, int64_t remaining) {
    GC_PANEL_GUARD();
    if (auto* bar = child<engine::LoadingBar>(entry, BAR)) bar->setPercent(percent);
    setText(entry, TIME,
            remaining < 0 ? ""
                          : framework::TimeUtils::getStandardFormatTimeString8(
                                static_cast<double>(remaining)));
}

void GainInfoPanel::renderAgain(int64_t type) {
    GC_PANEL_GUARD();
    auto found = _items.find(type);
    // Null both when the type has no entry and when the widget behind the weak reference is gone.
    engine::Widget* entry = found == _items.end() ? nullptr : found->second.get();
    if (!entry) {
        framework::logger::error("GainInfoPanel: no entry yet for buff row %d", type);
        return;
    }
    renderEntry(entry, _rows[type]);
}

void GainInfoPanel::removeTop(int64_t type) {
    GC_PANEL_GUARD();
    // Drops the type from the order and from the entry map only. The list itself changes at the
    // next renderList, which callers have to arrange.
    std::erase(_topTypes, type);
    _items.erase(type);
}

void GainInfoPanel::onItemBuffUpdate() {
    GC_PANEL_GUARD();
    auto* buffs = proxy<ItemBuffProxy>();
    if (!buffs) return;
    // First step: find the record now running for each row type. Ids are visited in ascending
    // order and emplace keeps an existing key, so with several matching ids the lowest one
    // supplies the record.
    std::map<int64_t, Value> found;
    for (const auto& [powerId, type] : _powerList) {
        for (const auto& [key, record] : buffs->getItemBuffInfos()) {
            if (record["powerId"].asInt() != powerId) continue;
            found.emplace(type, record);
            break;
        }
    }
    std::vector<int64_t> changed;
    // Second step: types held before but no longer found have ended. The erase returns the next
    // iterator, which keeps the loop valid while removing.
    for (auto it = _serverDatas.begin(); it != _serverDatas.end();) {
        if (found.count(it->first)) {
            ++it;
            continue;
        }
        changed.push_back(it->first);
        it = _serverDatas.erase(it);
    }
    for (const auto& [type, record] : found) {
        auto old = _serverDatas.find(type);
        // Same duration and strength means nothing visible changed. The newer record is still
        // stored, because update() reads its ids, but the row isn't redrawn.
        if (old != _serverDatas.end() && old->second["time"] == record["time"] &&
            old->second["value"] == record["value"]) {
            old->second = record;
            continue;
        }
        _serverDatas[type] = record;
        changed.push_back(type);
    }
    // Last step: bring the list in line. Standing rows never move, so they are redrawn in place; a
    // special row that starts, ends or changes strength needs the whole list rendered once at the
    // end.
    bool reorder = false;
    for (int64_t type : changed) {
        if (_rows[type]["showtype"].asInt() == STANDING) {
            // Tested first, since renderAgain logs an error for a type without an entry.
            if (_items.count(type)) renderAgain(type);
            continue;
        }
        const bool listed = std::count(_topTypes.begin(), _topTypes.end(), type) > 0;
        if (!_serverDatas.count(type)) {
            if (listed) removeTop(type);
        } else if (!listed) {
            // Inserted at the front, so the newest special row stands above the others.
            _topTypes.insert(_topTypes.begin(), type);
        }
        reorder = true;
    }
    if (reorder) renderList();
}

void GainInfoPanel::update(int /*ms*/) {
    auto* buffs = proxy<ItemBuffProxy>();
    auto* role = proxy<RoleProxy>();
    if (!buffs || !role) return;
    bool reorder = false;
    // Iterates over a copy, as renderEntry and removeTop below change `_items`.
    const std::map<int64_t, engine::WeakRef<engine::Widget>> items = _items;
    for (const auto& [type, weak] : items) {
        engine::Widget* entry = weak.get();
        auto held = _serverDatas.find(type);
        if (!entry || held == _serverDatas.end()) continue;
        // Held by value, because the map element it comes from may be erased further down.
        const Value record = held->second;
        const int64_t remaining =
            buffs->getBuffRemainTimeByMore(record["itemId"], record["type"], record["powerId"]);
        if (remaining > 0) {
            setProgress(entry, elapsedPercent(record["time"].asInt(), remaining), remaining);
            continue;
        }
        // Must precede renderEntry, which looks the record up again: once it is gone, the row
        // shows its default strength and hides its progress.
        _serverDatas.erase(type);
        if (_rows[type]["showtype"].asInt() == STANDING) {
            renderEntry(entry, _rows[type]);
            setProgress(entry, 0, -1);
        } else {
            removeTop(type);
            reorder = true;
        }
    }
    // The ruin row has no place in the loop above unless a record is held for it, so its countdown
    // is run here from the role's remaining time.
    if (!_ruinInfo.isNull()) {
        const int64_t ruinType = _ruinInfo["type"].asInt();
        auto entry = _items.find(ruinType);
        if (std::count(_topTypes.begin(), _topTypes.end(), ruinType)) {
            const int64_t remaining = role->getBoomRemainTime(RUIN_LEFT_MODE);
            if (remaining <= 0) {
                // This erases the element `entry` points to, so the iterator must not be used
                // after it.
                removeTop(ruinType);
                reorder = true;
            } else if (entry != _items.end() && entry->second.get()) {
                setProgress(entry->second.get(), elapsedPercent(_ruinTime, remaining), remaining);
            }
        }
    }
    // One render covers all the rows removed in this pass.
    if (reorder) renderList();
}

void GainInfoPanel::onUpgradeTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    Game* game = gameOf(getView().getState());
    if (!button || !game) return;
    // The dialog opener is a hook that may be unset; a tap then only logs.
    if (!game->cityDialogs().showResourceBuy) {
        framework::logger::info("GainInfoPanel: no resource item list to open");
        return;
    }
    // The panel hands over onItemReq as the callback, so a choice made in the dialog travels
    // through the view to the module.
    game->cityDialogs().showResourceBuy(*this, button->getProperty("type").asInt(),
                                        take<&GainInfoPanel::onItemReq>());
}

void GainInfoPanel::onItemReq(const Value& request) {
    GC_PANEL_GUARD();
    static_cast<GainView&>(getView()).onItemReq(request);
}

void GainInfoPanel::onVipTouch() {
    GC_PANEL_GUARD();
    if (Game* game = gameOf(getView().getState())) game->sdkManager().showWebHtmlView(VIP_PAGE);
}

void GainInfoPanel::onResGainTouch() {
    GC_PANEL_GUARD();
    dispatchEvent(GainEvent::SHOW_OTHER_EVENT, Value(std::string(ModuleName::WarehouseModule)));
}

std::vector<int64_t> GainInfoPanel::getShownTypes() {
    GC_PANEL_GUARD({});
    // Same order as renderList: the top rows first, then the standing rows.
    std::vector<int64_t> types = _topTypes;
    for (const Value& row : _constantInfos) types.push_back(row["type"].asInt());
    return types;
}

engine::Widget* GainInfoPanel::getEntry(int64_t type) {
    GC_PANEL_GUARD(nullptr);
    auto found = _items.find(type);
    return found == _items.end() ? nullptr : found->second.get();
}

}  // namespace game
