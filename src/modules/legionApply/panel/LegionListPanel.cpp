/*
 * Draws the legions as rows and keeps them in step with the filter, the search and application
 * replies. A list enters through updateLegionList or updateLegionList2 and goes to renderListView,
 * which filters, sorts and has renderRow called with a row and its record; renderRow notes the row
 * by legion id and renderItem fills it. updateLegionInfo uses that note to redraw a single row. A
 * tap opens the detail panel with the row's record and requests the full detail.
 */
#include "modules/legionApply/panel/LegionListPanel.h"

#include <algorithm>

#include "component/TipLineLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "framework/log/Logger.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "modules/legionApply/event/LegionApplyEvent.h"
#include "modules/legionApply/panel/LegionApplyInfoPanel.h"

namespace game {

using engine::Value;
using framework::StringUtils;

namespace {

constexpr const char* LIST = "legionListV";
constexpr const char* COUNT_LABEL = "countLabel";
constexpr double GAP = 6;

Value segment(const std::string& text, const char* colour) {
    return Value::map({{"content", text}, {"foneSize", LegionListPanel::COUNT_FONT}, {"color", colour}});
}

// `node` must not be null; placeAfter tests both of its nodes before calling.
double widthOf(engine::Node* node) {
    auto* text = dynamic_cast<engine::Text*>(node);
    return text ? text->getMeasuredSize().width : node->getContentSize().width;
}

// Puts `label` just right of `before`.
void placeAfter(engine::Node* before, engine::Node* label) {
    if (!before || !label) return;
    // The anchors are worked out so that the edges, not the positions, end up GAP apart. With
    // `before` at 100, width 80, anchor 0, and `label` of width 40, anchor 0.5, the label goes to
    // 100 + 80 + 20 + 6 = 206, so its left edge is at 186, six past the other's right edge at 180.
    label->setPositionX(before->getPositionX() + widthOf(before) * (1 - before->getAnchorPoint().x) +
                        widthOf(label) * label->getAnchorPoint().x + GAP);
}

// The records with room in a legion open to joining.
Value getJoinEnableInfos(const Value& list) {
    std::vector<Value> open;
    // A full legion drops out even if open: 29 of 30 stays, 30 of 30 goes.
    for (const Value& r : list.items())
        if (r["isCanJoin"].asInt() == 1 && r["curNum"].asInt() < r["maxNum"].asInt()) open.push_back(r);
    return Value::listOf(std::move(open));
}

}  // namespace

void LegionListPanel::finalize() {
    _searchBox = nullptr;
    _rowsById.clear();
    BasicPanel::finalize();
}

void LegionListPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    if (game) {
        _searchBox = component::ComponentUtils::addEditeBox(
            game->uiServices(), child<engine::Widget>("Panel_search"), SEARCH_LENGTH,
            getTextWord(SEARCH_PLACEHOLDER_TEXT), {}, false, SEARCH_BACKGROUND);
    }
    addTouchEventListener(child<engine::Widget>("searchBtn"), take<&LegionListPanel::onSearchTap>());
    addTouchEventListener(child<engine::Widget>("Panel_search/resetBtn"), take<&LegionListPanel::onResetTap>());
    if (auto* box = child<engine::CheckBox>("joinBox")) {
        engine::Callback changed = take<&LegionListPanel::onJoinBoxChange>();
        // The event's own arguments are dropped, because renderListView reads the box's state
        // itself.
        box->addEventListener([changed](engine::CheckBox*, engine::CheckBoxEventType) { changed(Value()); });
    }
}

void LegionListPanel::onShowHandler(const Value& /*data*/) {
    if (Game* game = gameOf(getView().getState())) game->uiServices().utils.jumpToTop(child<engine::ListView>(LIST));
    if (auto* box = child<engine::CheckBox>("joinBox")) box->setSelected(false);
    if (_searchBox) _searchBox->setText("");
}

void LegionListPanel::updateLegionList(const Value& list) {
    GC_PANEL_GUARD();
    // Cloned because updateLegionInfo later writes applyState into the kept records, which must
    // not reach the caller's data. Anything but a list counts as an empty one and clears the rows.
    _fullList = list.isList() ? list.clone() : Value::list();
    renderListView(_fullList);
}

void LegionListPanel::updateLegionList2(const Value& list) {
    GC_PANEL_GUARD();
    // _fullList is left alone so that onResetTap can go back to it without asking the server.
    renderListView(list.isList() ? list : Value::list());
}

void LegionListPanel::renderListView(const Value& list) {
    GC_PANEL_GUARD();
    // Kept before filtering: onJoinBoxChange passes this list in again, and unticking the box
    // could not bring back legions already filtered out of it.
    _shownList = list;
    // The old entries go first, or an id from the previous list could still lead to a row that now
    // shows another legion.
    _rowsById.clear();
    auto* box = child<engine::CheckBox>("joinBox");
    const Value chosen = box && box->isSelected() ? getJoinEnableInfos(list) : list;
    std::vector<Value> rows = chosen.items();
    // Lowest rank number first, and equal ranks keep their incoming order. The sort works on a
    // copy of the items, so the kept list's own order doesn't change.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Value& a, const Value& b) { return a["rank"].asInt() < b["rank"].asInt(); });
    Game* game = gameOf(getView().getState());
    auto* listView = child<engine::ListView>(LIST);
    if (!game || !listView) return;
    game->uiServices().utils.jumpToTop(listView);
    component::ComponentUtils::renderListView(game->uiServices(), listView, Value::listOf(std::move(rows)), Value(),
                                              take<&LegionListPanel::renderRow>());
}

void LegionListPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    // The arguments hold the row widget at 1 and its record at 2.
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!row) return;
    const Value record = args.at(2);
    // Held weakly, so the map doesn't keep a removed row alive; if an id occurs twice, the row
    // drawn last wins.
    _rowsById[record["id"].asText()] = row;
    renderItem(row, record);
}

// Runs for a first drawing and again for an application's reply, so it must give the right result
// on a row already filled.
void LegionListPanel::renderItem(engine::Widget* row, const Value& record) {
    GC_PANEL_GUARD();
    row->setVisible(true);
    // The record is attached to the row here and to the button below, since onRowTap reads it from
    // whichever of the two was tapped.
    row->setProperty("record", record);
    const bool applied = record["applyState"].asInt() == 1;
    setText(row, "nameTxt", record["name"].asText());
    setText(row, "levelTxt", "Lv." + std::to_string(record["level"].asInt()));
    setText(row, "rankTxt", framework::formatPrintf(getTextWord(RANK_TEXT), {record["rank"]}).value_or(""));
    setText(row, "capacityTxt", StringUtils::formatNumberByK(record["capacity"]));
    // Emptied because the coloured label added below it as a child shows the count instead.
    setText(row, "numTxt", "");
    // The texts must be set before this, as the positions depend on their widths. The level
    // follows the name and the state follows the level, so the order of the two placements matters
    // too.
    placeAfter(child(row, "nameTxt"), child(row, "levelTxt"));
    if (engine::Widget* state = child(row, "stateTxt")) {
        state->setVisible(applied);
        placeAfter(child(row, "levelTxt"), state);
    }
    if (engine::Widget* count = child(row, "numTxt")) {
        auto* label = dynamic_cast<component::TipLineLabel*>(count->getChildByName(COUNT_LABEL));
        // Made once per row and found by name afterwards, so redrawing changes the text instead of
        // stacking labels.
        if (!label) {
            engine::RefPtr<component::TipLineLabel> made = component::TipLineLabel::create(COUNT_FONT);
            made->setName(COUNT_LABEL);
            count->addChild(made);
            label = made.get();
        }
        // One line of three segments, so that only the current number is coloured: 12 members of
        // 30 read "(12/30)" with the 12 in COUNT_COLOUR.
        label->setString(Value::list({Value::list(
            {segment("(", "#ffffff"), segment(std::to_string(record["curNum"].asInt()), COUNT_COLOUR),
             segment("/" + std::to_string(record["maxNum"].asInt()) + ")", "#ffffff")})}));
    }
    if (auto* apply = child<engine::Button>(row, "applyBtn")) {
        apply->setTitleText(getTextWord(applied ? WITHDRAW_TEXT : APPLY_TEXT));
        apply->setProperty("record", record);
        addTouchEventListener(apply, take<&LegionListPanel::onRowTap>());
    }
    addTouchEventListener(row, take<&LegionListPanel::onRowTap>());
}

void LegionListPanel::onRowTap(const Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const Value record = sender->getProperty("record");
    // The pop-up opens at once with the short record; the request below asks for the detail that
    // fills in the rest.
    static_cast<LegionApplyInfoPanel*>(getPanel(LegionApplyInfoPanel::NAME))->show(record);
    dispatchEvent(LegionApplyEvent::LEGION_DETAIL_REQ, Value::map({{"id", record["id"]}}));
}

void LegionListPanel::onSearchTap() {
    GC_PANEL_GUARD();
    const std::string text = _searchBox ? _searchBox->getText() : "";
    if (text.empty()) {
        showSysMessage(getTextWord(EMPTY_SEARCH_TEXT));
        return;
    }
    dispatchEvent(LegionApplyEvent::LEGION_SEARCH_REQ, Value::map({{"name", text}}));
}

void LegionListPanel::onResetTap() {
    GC_PANEL_GUARD();
    if (_searchBox) _searchBox->setText("");
    // The join filter still applies if its box is ticked, as renderListView checks it again.
    renderListView(_fullList);
}

void LegionListPanel::onJoinBoxChange() {
    GC_PANEL_GUARD();
    renderListView(_shownList);
}

// Ids are compared as text, the same form that keys _rowsById. An id not in the full list changes
// nothing.
void LegionListPanel::updateLegionInfo(const Value& legionId, int64_t type) {
    GC_PANEL_GUARD();
    const std::string key = legionId.asText();
    for (const Value& entry : _fullList.items()) {
        if (entry["id"].asText() != key) continue;
        // A handle on the kept list's own record: the mark stays for the next drawing.
        Value record = entry;
        record.set("applyState", type == 1 ? 1 : 0);
        auto row = _rowsById.find(key);
        // There may be no row, for instance when the filter or a search result leaves this legion
        // out; the record is marked all the same.
        if (row != _rowsById.end() && row->second.get()) {
            renderItem(row->second.get(), record);
        } else {
            framework::logger::info("legion row not drawn: %s", StringUtils::fixed64ToNormalStr(key));
        }
        return;
    }
}

}  // namespace game
