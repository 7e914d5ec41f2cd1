/*
 * Picks mail recipients by marking private copies of contact records and writing the marked names
 * into the composer's box. Showing the panel and tapping a tab both go through onGetFriendsHandle,
 * which swaps the lists, drops old marks, fetches entries not yet held and renders. Rows and marks
 * meet in _entries: renderRow puts an entry's position on its button, onChooseTouch finds the
 * entry again by it, and onConfirmTouch reads the marks back. Recent contacts arrive later and are
 * rendered from onLaterPersonResp.
 */
#include "modules/mail/panel/MailSelectFriendPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/module/BasicView.h"
#include "framework/utils/PlainText.h"
#include "framework/utils/Printf.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/manager/access/FriendAccess.h"
#include "game/manager/access/LegionAccess.h"
#include "game/proxy/RoleProxy.h"
#include "modules/mail/event/MailEvent.h"

namespace game {

using engine::Value;

namespace {

// Slot 0 stands for NONE, so a Tab value indexes the array directly; the loops over it start at
// LEGION.
constexpr const char* TABS[] = {"", "mainPanel/connect_Image/teamBtn", "mainPanel/connect_Image/nearBtn",
                                "mainPanel/connect_Image/friBtn", "mainPanel/connect_Image/getBtn"};
constexpr engine::Color3B SHOWN_TAB{255, 255, 255};
constexpr engine::Color3B OTHER_TAB{95, 88, 78};
constexpr int64_t BOOKMARKED_CITY = 0;

// Fresh records, so the marks never touch the stores' own, each knowing its place.
Value copied(const Value& records) {
    Value out = Value::list();
    for (const Value& r : records.items()) {
        Value entry = r.clone();
        // The size is read before the push, so it is the entry's own index: the first record gets
        // 0, the third 2.
        entry.set("pos", static_cast<int64_t>(out.size()));
        out.push(entry);
    }
    return out;
}

}  // namespace

void MailSelectFriendPanel::finalize() {
    // The head images are finalized while the map still holds them, and before the base panel is
    // finalized.
    for (auto& [row, head] : _heads) head->finalize();
    _heads.clear();
    BasicPanel::finalize();
}

void MailSelectFriendPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    setLocalZOrder(Z_ORDER);
    for (int tab = LEGION; tab <= BOOKMARKS; ++tab) {
        if (auto* button = child<engine::Widget>(TABS[tab])) {
            // The button carries its own tab number, which lets onTabTouch serve all four tabs.
            button->setProperty("tab", int64_t{tab});
            addTouchEventListener(button, take<&MailSelectFriendPanel::onTabTouch>());
        }
        if (engine::ListView* list = getListView(tab)) initListView(list);
        // Starts as an empty list so that the entries can be read before they are fetched, as when
        // RECENT is left while its answer is still due.
        _entries[tab] = Value::list();
    }
    addTouchEventListener(child("mainPanel/allBtn"), take<&MailSelectFriendPanel::onAllTouch>());
    addTouchEventListener(child("mainPanel/choosebtn"), take<&MailSelectFriendPanel::onConfirmTouch>());
}

engine::ListView* MailSelectFriendPanel::getListView(int tab) {
    GC_PANEL_GUARD(nullptr);
    engine::Node* main = getChildByName("mainPanel");
    // Lists are found by tag, not by name: FRIENDS is 50000 + 3, so 50003. A missing child or one
    // of another type gives null.
    return main ? dynamic_cast<engine::ListView*>(main->getChildByTag(LIST_TAG + tab)) : nullptr;
}

Value MailSelectFriendPanel::getEntries(int tab) {
    GC_PANEL_GUARD(Value::list());
    return tab >= LEGION && tab <= BOOKMARKS ? _entries[tab] : Value::list();
}

void MailSelectFriendPanel::onShowHandler(const Value& data) {
    // Held weakly because the box is the composer's: if it is gone when the choice is confirmed,
    // onConfirmTouch only hides the panel.
    _nameBox = engine::WeakRef<engine::EditBox>(dynamic_cast<engine::EditBox*>(data["nameEditBox"].asObject()));
    // If the old tab stayed current, a panel last closed on LEGION would return early from
    // onGetFriendsHandle and keep its old marks.
    _current = NONE;
    setAll(false);
    onGetFriendsHandle(LEGION);
}

void MailSelectFriendPanel::onTabTouch(const Value& touch) {
    GC_PANEL_GUARD();
    if (auto* button = dynamic_cast<engine::Node*>(touch["sender"].asObject()))
        onGetFriendsHandle(static_cast<int>(button->getProperty("tab").asInt()));
}

void MailSelectFriendPanel::onGetFriendsHandle(int tab) {
    GC_PANEL_GUARD();
    if (tab < LEGION || tab > BOOKMARKS) return;
    for (int t = LEGION; t <= BOOKMARKS; ++t) {
        if (auto* button = child<engine::Button>(TABS[t])) button->setColor(t == tab ? SHOWN_TAB : OTHER_TAB);
        if (engine::ListView* list = getListView(t)) list->setVisible(t == tab);
    }
    // Colors and visibility are set before this check, so tapping the open tab again leaves its
    // marks and the select-all state alone.
    if (tab == _current) return;
    clearMarks(_current);
    _current = tab;
    setAll(false);
    if (!_taken[tab]) {
        if (tab == RECENT) {
            // _taken stays false until the answer comes, so opening the tab again before then asks
            // again.
            dispatchEvent(MailEvent::GET_LATERPERSON_REQ, Value::map());
            return;
        }
        auto* friends = proxy<FriendAccess>();
        auto* legion = proxy<LegionAccess>();
        auto* role = proxy<RoleProxy>();
        if (tab == LEGION)
            _entries[tab] = legion && role && role->hasLegion() ? copied(legion->getMemberInfoList(true)) : Value::list();
        if (tab == FRIENDS) _entries[tab] = friends ? copied(friends->getFriendInfos()) : Value::list();
        if (tab == BOOKMARKS)
            _entries[tab] = friends ? copied(friends->getWorldCollectionsByIsPerson(BOOKMARKED_CITY)) : Value::list();
        _taken[tab] = true;
    }
    // Marks can outlive a closed panel, since onShowHandler resets _current without clearing the
    // tab it named. A friends tab closed with two marks is cleared here when it is next opened.
    clearMarks(tab);
    if (engine::Node* all = getChildByName("mainPanel/allBtn")) all->setVisible(tab == LEGION);
    render(tab);
}

void MailSelectFriendPanel::onLaterPersonResp(const Value& infos) {
    GC_PANEL_GUARD();
    // The entries are replaced as a whole and numbered anew, so the rows must be rendered again to
    // carry matching positions.
    _entries[RECENT] = copied(infos);
    _taken[RECENT] = true;
    clearMarks(RECENT);
    if (engine::Node* all = getChildByName("mainPanel/allBtn")) all->setVisible(false);
    render(RECENT);
}

void MailSelectFriendPanel::clearMarks(int tab) {
    GC_PANEL_GUARD();
    if (tab < LEGION || tab > BOOKMARKS) return;
    // The loop variable is a handle on the stored record, so a mark set through it changes
    // _entries itself.
    for (Value entry : _entries[tab].items()) entry.set("isSelect", false);
}

void MailSelectFriendPanel::setAll(bool on) {
    GC_PANEL_GUARD();
    _allOn = on;
    if (engine::Node* check = getChildByName("mainPanel/allBtn/img")) check->setVisible(on);
}

void MailSelectFriendPanel::render(int tab) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The tab number goes along as the row callback's first argument, because renderRow serves all
    // tabs and must know whether to show the legion details.
    component::ComponentUtils::renderListView(game->uiServices(), getListView(tab), _entries[tab],
                                              Value(int64_t{tab}), take<&MailSelectFriendPanel::renderRow>());
}

void MailSelectFriendPanel::renderRow(const Value& args) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    auto* row = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    if (!game || !row) return;
    const int tab = static_cast<int>(args.at(0).asInt());
    const Value entry = args.at(2);
    setText(row, "name", entry["name"].asText());
    const bool legion = tab == LEGION;
    // Other tabs get empty text here and in the strength label, rather than being skipped, so
    // nothing from an earlier fill of the row remains.
    setText(row, "lv", legion ? "Lv." + framework::plainNumberText(entry["level"]) : std::string());
    std::string fight;
    if (legion) {
        const std::string pattern = getTextWord(FIGHT_TEXT);
        // If the pattern cannot be formatted, its raw text is shown instead.
        fight = framework::formatPrintf(pattern, {Value(framework::StringUtils::formatNumberByK(entry["capacity"]))})
                    .value_or(pattern);
    }
    setText(row, "lvAndFight", fight);
    const Value head =
        Value::map({{"icon", entry["iconId"]}, {"preName1", "headIcon"}, {"isCreatPendant", false}, {"isCreatButton", false}});
    if (engine::Node* holder = child(row, "headImg")) {
        // Each row widget has one head image, made on its first render; a later render only hands
        // it new data.
        auto found = _heads.find(row);
        if (found == _heads.end()) {
            _heads.emplace(row, engine::make<component::UIHeadImg>(game->uiServices(), holder, head, this));
        } else {
            found->second->updateData(head);
        }
    }
    if (auto* choose = child<engine::Widget>(row, "chooseBtn")) {
        choose->setProperty("index", entry["pos"]);
        addTouchEventListener(choose, take<&MailSelectFriendPanel::onChooseTouch>());
        if (engine::Node* check = child(choose, "img")) check->setVisible(entry["isSelect"].asBool());
    }
}

void MailSelectFriendPanel::onChooseTouch(const Value& touch) {
    GC_PANEL_GUARD();
    auto* choose = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!choose || _current == NONE) return;
    const int64_t index = choose->getProperty("index").asInt();
    // Keeps the lookup inside the current list: with 3 entries, positions 0 to 2 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= _entries[_current].size()) return;
    Value entry = _entries[_current].at(static_cast<std::size_t>(index));
    entry.set("isSelect", !entry["isSelect"].asBool());
    if (engine::Node* check = child(choose, "img")) check->setVisible(entry["isSelect"].asBool());
}

void MailSelectFriendPanel::onAllTouch() {
    GC_PANEL_GUARD();
    if (_current == NONE) return;
    const bool on = !_allOn;
    // The marks must be set before rendering, because renderRow takes each tick from isSelect.
    for (Value entry : _entries[_current].items()) entry.set("isSelect", on);
    setAll(on);
    render(_current);
}

void MailSelectFriendPanel::onConfirmTouch() {
    GC_PANEL_GUARD();
    std::string names;
    if (_current != NONE)
        for (const Value& entry : _entries[_current].items()) {
            if (!entry["isSelect"].asBool()) continue;
            // The separator goes in front of every name but the first: marks on A and C give
            // "A;C".
            if (!names.empty()) names += ";";
            names += entry["name"].asText();
        }
    if (names.empty()) {
        // The panel stays open in this case and the composer's box keeps its text.
        showSysMessage(getTextWord(NOTHING_CHOSEN_TEXT));
        return;
    }
    if (engine::EditBox* box = _nameBox.get()) box->setText(names);
    hide();
}

}  // namespace game
