/*
 * Offers four groups of possible targets, one list at a time, and hands the single marked record
 * to the input dialog. _records keeps the list of each group, and the mark is the isSelect field
 * inside a record, with _lastData pointing at the marked one. Drawing reads that field, so a
 * change to a mark shows only after renderGroup. Opening fills the lists and selects the legion
 * group; a tick moves the mark; choosing passes the record on and clears it.
 */
#include "modules/especialGoodsUse/panel/EspecialSelectPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/LegionAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/especialGoodsUse/panel/EspecialGoodsUsePanel.h"
#include "modules/especialGoodsUse/view/EspecialGoodsUseView.h"

namespace game {

using engine::Value;

namespace {

// Ties a group number to the paths of its tab and its list. Setup, tab switching and drawing all
// walk this table, so a group without an entry is not drawn.
struct GroupWidgets {
    int group;
    const char* tab;
    const char* list;
};
constexpr GroupWidgets GROUPS[] = {
    {EspecialSelectPanel::LEGION, "mainPanel/teamBtn", "mainPanel/ListView_legion"},
    {EspecialSelectPanel::RECENT, "mainPanel/nearBtn", "mainPanel/ListView_last"},
    {EspecialSelectPanel::FRIENDS, "mainPanel/friBtn", "mainPanel/ListView_friend"},
    {EspecialSelectPanel::BOOKMARKS, "mainPanel/getBtn", "mainPanel/ListView_collect"},
};
constexpr engine::Color3B SHOWN_TAB{255, 255, 255};
constexpr engine::Color3B OTHER_TAB{95, 88, 78};
constexpr double HEAD_SCALE = 0.8;
constexpr int64_t BOOKMARKED_CITY = 0;

}  // namespace

// The heads and the info panel are finalized while the base panel is still intact, since they were
// created with this panel as their owner or on its rows. The map is cleared so that no finalized
// head can be found again.
void EspecialSelectPanel::finalize() {
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    BasicPanel::finalize();
}

void EspecialSelectPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    for (const GroupWidgets& g : GROUPS) {
        if (auto* tab = child<engine::Widget>(g.tab)) {
            // The group number travels on the tab itself, which lets one handler serve all the
            // tabs.
            tab->setProperty("group", int64_t{g.group});
            addTouchEventListener(tab, take<&EspecialSelectPanel::onTabTouch>());
        }
        if (auto* list = child<engine::ListView>(g.list)) initListView(list);
    }
    addTouchEventListener(child("mainPanel/choosebtn"),
                          take<&EspecialSelectPanel::onChooseTouch>());
}

// Three groups are read once per opening. The recent contacts are left to clearMarks, because
// their reply may come after the panel is shown.
void EspecialSelectPanel::onShowHandler(const Value& /*data*/) {
    auto* friends = proxy<FriendAccess>();
    auto* legion = proxy<LegionAccess>();
    auto* role = proxy<RoleProxy>();
    _records[FRIENDS] = friends ? friends->getFriendInfos() : Value::list();
    _records[BOOKMARKS] =
        friends ? friends->getWorldCollectionsByIsPerson(BOOKMARKED_CITY) : Value::list();
    // A player without a legion gets an empty list, as does a missing proxy, so drawing needs no
    // special case.
    _records[LEGION] =
        legion && role && role->hasLegion() ? legion->getMemberInfoList(true) : Value::list();
    clearMarks();
    selectGroup(LEGION);
}

void EspecialSelectPanel::onTabTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* tab = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (tab) selectGroup(static_cast<int>(tab->getProperty("group").asInt()));
}

// Switching drops the mark, so a record ticked under one tab cannot be chosen from another.
// Tapping the tab already shown clears its mark too.
void EspecialSelectPanel::selectGroup(int group) {
    GC_PANEL_GUARD();
    for (const GroupWidgets& g : GROUPS) {
        if (auto* tab = child<engine::Button>(g.tab))
            tab->setTitleColor(g.group == group ? SHOWN_TAB : OTHER_TAB);
        if (engine::Node* list = getChildByName(g.list)) list->setVisible(g.group == group);
    }
    _shownGroup = group;
    clearMarks();
    renderGroup(group);
}

void EspecialSelectPanel::clearMarks() {
    GC_PANEL_GUARD();
    // Fetching the recent contacts again here lets ones that arrived late appear at the next tab
    // tap.
    _records[RECENT] = static_cast<EspecialGoodsUseView&>(getView()).getNearData();
    for (auto& [group, records] : _records) {
        // The record is a copy of the Value, and the loop relies on copies sharing the same map;
        // otherwise the mark would be cleared on the copy alone. All groups are wiped together
        // with _lastData, so no row shows a tick while nothing is chosen.
        for (Value record : records.items()) record.set("isSelect", false);
    }
    _lastData = Value();
}

void EspecialSelectPanel::renderGroup(int group) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    for (const GroupWidgets& g : GROUPS) {
        if (g.group != group) continue;
        // The group is passed along as extra data and comes back as the first argument of
        // renderRow, ahead of the row and its record.
        component::ComponentUtils::renderListView(
            game->uiServices(), child<engine::ListView>(g.list), _records[group],
            Value(int64_t{group}), take<&EspecialSelectPanel::renderRow>());
    }
}

void EspecialSelectPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !row) return;
    const int group = static_cast<int>(args.at(0).asInt());
    Value record = args.at(2);
    const bool legion = group == LEGION;
    // A legion member of level 12 named Kai reads "Lv.12 Kai"; the other groups show the bare
    // name.
    setText(row, "name",
            legion ? "Lv." + std::to_string(record["level"].asInt()) + " " + record["name"].asText()
                   : record["name"].asText());
    if (engine::Node* fight = child(row, "fight")) {
        fight->setVisible(legion);
        if (legion) {
            const std::string pattern = getTextWord(FIGHT_TEXT);
            // If the pattern cannot be formatted, the raw pattern is shown instead of an empty
            // label.
            setText(
                row, "fight",
                framework::formatPrintf(
                    pattern, {Value(framework::StringUtils::formatNumberByK(record["capacity"]))})
                    .value_or(pattern));
        }
    }
    const bool recent = group == RECENT;
    // Recent contacts are drawn without a pendant: the flag is off and the pendant key is left out
    // of the map.
    Value head = Value::map({{"icon", record["iconId"]},
                             {"preName1", "headIcon"},
                             {"preName2", "headPendant"},
                             {"isCreatPendant", !recent},
                             {"isCreatButton", true}});
    if (!recent) head.set("pendant", record["pendantId"]);
    if (engine::Node* holder = child(row, "person")) {
        // Each row widget keeps one head, which later draws update. Every tick redraws the group,
        // so creating a head each time would pile them up in the same holder.
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            auto made = engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this);
            made->setHeadScale(HEAD_SCALE);
            found = _heads.emplace(row, made).first;
        } else {
            found->second->updateData(head);
        }
        if (engine::Button* button = found->second->getButton()) {
            // Legion records hold the player's id under "id", friends and recent contacts under
            // "playerId". A bookmark is looked up by name, so its 0 never gets into the card.
            const Value id = group == BOOKMARKS ? Value(0)
                             : legion           ? record["id"]
                                                : record["playerId"];
            button->setProperty("card", group == BOOKMARKS ? Value::map({{"name", record["name"]}})
                                                           : Value::map({{"playerId", id}}));
            addTouchEventListener(button, take<&EspecialSelectPanel::onHeadTouch>());
        }
    }
    if (auto* tick = child<engine::Widget>(row, "chooseBtn")) {
        // The record itself is stored on the tick, so a tap marks what the row last drew, without
        // a search by index.
        tick->setProperty("record", record);
        tick->setProperty("group", int64_t{group});
        addTouchEventListener(tick, take<&EspecialSelectPanel::onTickTouch>());
        if (engine::Node* img = child(tick, "img")) img->setVisible(record["isSelect"].asBool());
    }
}

void EspecialSelectPanel::onTickTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* tick = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!tick) return;
    Value record = tick->getProperty("record");
    const int group = static_cast<int>(tick->getProperty("group").asInt());
    // Read before the loop, which clears the tapped record as well; read afterwards it would
    // always be false and a second tap could not unmark. With A marked, tapping B clears A and
    // marks B; tapping B again clears it and leaves _lastData null.
    const bool wasMarked = record["isSelect"].asBool();
    for (Value other : _records[group].items()) other.set("isSelect", false);
    if (wasMarked) {
        _lastData = Value();
    } else {
        record.set("isSelect", true);
        _lastData = record;
    }
    // The whole list is drawn again because the row that lost its mark must hide its tick too.
    renderGroup(group);
}

void EspecialSelectPanel::onChooseTouch() {
    GC_PANEL_GUARD();
    // Kept aside first, since clearMarks sets _lastData to null. The marks are cleared whether or
    // not anything was chosen.
    const Value chosen = _lastData;
    clearMarks();
    if (chosen.isNull()) {
        showSysMessage(getTextWord(NOTHING_CHOSEN_TEXT));
        return;
    }
    // This panel hides first, then the record goes to the dialog, which takes only its name.
    hide();
    static_cast<EspecialGoodsUseView&>(getView()).getEspecialGoodsUsePanel()->updatePlayerInfo(
        chosen);
}

void EspecialSelectPanel::onHeadTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    auto* chat = proxy<ChatAccess>();
    // The card was built by renderRow and holds either a player id or, for a bookmark, a name.
    if (button && chat) chat->watchPlayerInfoReq(button->getProperty("card"));
}

void EspecialSelectPanel::onPlayerInfoResp(const Value& card) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The info panel is held in _watchPlayInfoPanel between replies, and finalize releases it.
    component::UIWatchPlayerInfo::ensure(_watchPlayInfoPanel, game->uiServices(), getView().getParent(), *this,
                                         false, true)
        .showAllInfo(card);
}

Value EspecialSelectPanel::getRecords(int group) {
    GC_PANEL_GUARD(Value::list());
    return _records[group];
}

// Null while nothing is marked, which is also how onChooseTouch detects an empty choice.
Value EspecialSelectPanel::getChosen() {
    GC_PANEL_GUARD(Value());
    return _lastData;
}

int EspecialSelectPanel::getShownGroup() {
    GC_PANEL_GUARD(0);
    return _shownGroup;
}

}  // namespace game
