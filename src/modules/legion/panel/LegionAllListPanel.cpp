/*
 * Lists legions with their place, level, members and capacity, the player's own on top, and lets
 * the player search by name. Showing the panel asks for the full list; the answer is kept in
 * _allList and drawn, while a search result is drawn without being kept, so the reset button can
 * bring the full list back with no new request. Both go through renderList(), which sorts the rows
 * and has them drawn by renderRow().
 */
#include "modules/legion/panel/LegionAllListPanel.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legion/LegionRankMark.h"
#include "modules/legion/event/LegionEvent.h"
#include "modules/legion/panel/LegionOtherInfoPanel.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* LIST = "legionListView";

}  // namespace

void LegionAllListPanel::finalize() {
    // Cleared before the base class finalizes the panel, so a tap handler that still ran would
    // find null and skip the box.
    _searchBox = nullptr;
    BasicPanel::finalize();
}

void LegionAllListPanel::initPanel() {
    BasicPanel::initPanel();
    if (Game* game = gameOf(getView().getState())) {
        _searchBox = component::ComponentUtils::addEditeBox(game->uiServices(), child("inputPanel"), SEARCH_LENGTH,
                                                            getTextWord(SEARCH_PLACEHOLDER_TEXT), {}, false);
    }
    addTouchEventListener(child("searchBtn"), take<&LegionAllListPanel::onSearchTap>());
    addTouchEventListener(child("resetBtn"), take<&LegionAllListPanel::onResetTap>());
}

void LegionAllListPanel::onShowHandler(const Value& /*data*/) {
    if (Game* game = gameOf(getView().getState())) game->uiServices().utils.jumpToTop(child<engine::ListView>(LIST));
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220100Req();
}

void LegionAllListPanel::onLegionAllListResp(const Value& list) {
    GC_PANEL_GUARD();
    // A value that is not a list becomes an empty one, which draws no rows.
    _allList = list.isList() ? list : Value::list();
    renderList(_allList);
}

void LegionAllListPanel::onSearchLegionInfos(const Value& list) {
    GC_PANEL_GUARD();
    renderList(list.isList() ? list : Value::list());
}

void LegionAllListPanel::renderList(const Value& list) {
    GC_PANEL_GUARD();
    // A copy, so sorting and moving rows leaves the order in _allList alone. The sort is stable:
    // rows of equal rank keep the order they came in.
    std::vector<Value> rows = list.items();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Value& a, const Value& b) { return a["rank"].asInt() < b["rank"].asInt(); });
    const auto* role = proxy<RoleProxy>();
    const std::string own = role ? role->getLegionName() : std::string();
    auto mine = std::find_if(rows.begin(), rows.end(), [&own](const Value& r) { return r["name"].asText() == own; });
    // Moves the own legion to the front and shifts the ones before it down by one: ranks 1, 2, 3,
    // 4 with own rank 3 become 3, 1, 2, 4. When no name matches, the sorted order stands.
    if (mine != rows.end()) std::rotate(rows.begin(), mine, mine + 1);
    Game* game = gameOf(getView().getState());
    auto* listView = child<engine::ListView>(LIST);
    if (!game || !listView) return;
    component::ComponentUtils::renderListView(game->uiServices(), listView, Value::listOf(std::move(rows)), Value(),
                                              take<&LegionAllListPanel::renderRow>());
}

void LegionAllListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    Game* game = gameOf(getView().getState());
    if (!row || !game) return;
    const Value record = args.at(2);
    const int64_t position = args.at(3).asInt();
    const auto* role = proxy<RoleProxy>();
    row->setVisible(true);
    // Kept on the widget for onRowTap(), which passes it to the detail panel.
    row->setProperty("record", record);
    markLegionPlace(game->uiServices(), row, record["rank"].asInt());
    setText(row, "nameTxt", record["name"].asText());
    setText(row, "levelTxt", std::to_string(record["level"].asInt()));
    setText(row, "numTxt", framework::formatPrintf("(%d/%d)", {record["curNum"], record["maxNum"]}).value_or(""));
    setText(row, "capacityTxt", framework::StringUtils::formatNumberByK(record["capacity"]));
    // Only the front row can be the own legion: drawing puts it there.
    const bool own = position == 0 && role && record["name"].asText() == role->getLegionName();
    if (engine::Node* mark = child(row, "mineBg")) mark->setVisible(own);
    // Positions count from 0, so the second, fourth and further even rows get the stripe; it
    // follows the drawn order, not the rank.
    if (engine::Node* stripe = child(row, "bgImg")) stripe->setVisible(position % 2 == 1);
    addTouchEventListener(row, take<&LegionAllListPanel::onRowTap>());
}

void LegionAllListPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    if (BasicPanel* detail = getPanel(LegionOtherInfoPanel::NAME)) detail->show(sender->getProperty("record"));
}

void LegionAllListPanel::onSearchTap() {
    GC_PANEL_GUARD();
    const std::string text = _searchBox ? _searchBox->getText() : std::string();
    // An empty box ends in a message and sends no request. Otherwise the text goes to
    // LegionModule::onSearchReq(), which sends it on unchanged.
    if (text.empty()) {
        showSysMessage(getTextWord(EMPTY_SEARCH_TEXT));
        return;
    }
    dispatchEvent(LegionEvent::LEGION_SEARCH_REQ, Value::map({{"name", text}}));
}

void LegionAllListPanel::onResetTap() {
    GC_PANEL_GUARD();
    if (_searchBox) _searchBox->setText("");
    renderList(_allList);
}

}  // namespace game
