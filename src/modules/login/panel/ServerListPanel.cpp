/*
 * Shows the view's server list in pages and turns a tap on a server into the selection.
 * updateServerInfoList cuts the flat list into pages of rows, updateListView hands the page
 * _curPage to the list view, and renderServerItem fills a row's cells through renderServerPanel.
 * That method stores the record on the widget as its "server" property, where onServerInfoTouch
 * finds it again. The last and newest server panels share the same rendering and touch handler.
 * The selection itself lives in LoginPanel and is asked for at each rendering.
 */
#include "modules/login/panel/ServerListPanel.h"

#include "component/ComponentUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/GameOf.h"
#include "modules/login/panel/LoginPanel.h"
#include "modules/login/panel/ServerStateLabel.h"
#include "modules/login/view/LoginView.h"

namespace game {

namespace {

constexpr int TITLE_TEXT = 329;

// Two records are the same server when both id and ip agree, so equal ids at different addresses
// stay apart. A null record matches nothing, not even another null.
bool sameServer(const engine::Value& a, const engine::Value& b) {
    return !a.isNull() && !b.isNull() && a["serverId"].asText() == b["serverId"].asText() &&
           a["ip"].asText() == b["ip"].asText();
}

engine::Widget* childWidget(engine::Node* node, const std::string& name) {
    return node ? dynamic_cast<engine::Widget*>(node->getChildByName(name)) : nullptr;
}

}  // namespace

void ServerListPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, getTextWord(TITLE_TEXT));
    _listView = child<engine::ListView>("bgPanel/serverListView");
    _curPage = 1;
    LoginPanel* login = static_cast<LoginView&>(getView()).getLoginPanel();
    updateLastServerPanel(login->getLastServerInfo());
}

void ServerListPanel::registerEvents() {
    BasicPanel::registerEvents();
    // These two panels get their listener here because renderServerPanel adds one for list cells
    // alone. A tap before a record has been stored on them does nothing.
    for (const char* panel : {"bgPanel/lastServerPanel", "bgPanel/newServerPanel"}) {
        if (auto* widget = dynamic_cast<engine::Widget*>(getChildByName(panel))) {
            widget->setTouchEnabled(true);
            addTouchEventListener(widget, take<&ServerListPanel::onServerInfoTouch>());
        }
    }
    for (int i = 1; i <= TAB_COUNT; ++i) {
        if (auto* tab = dynamic_cast<engine::Widget*>(
                getChildByName("bgPanel/tabBtn" + std::to_string(i)))) {
            // The tag is the page number, counted from 1 like _curPage; onTabBtnTouch relies on
            // it.
            tab->setTag(i);
            addTouchEventListener(tab, take<&ServerListPanel::onTabBtnTouch>());
        }
    }
    // A tap that reaches the panel root closes the list and leaves the selection as it was.
    if (auto* root = dynamic_cast<engine::Widget*>(getPanelRoot())) {
        root->setTouchEnabled(true);
        addTouchEventListener(root, take<&ServerListPanel::onCloseTouch>());
    }
}

void ServerListPanel::updateServerInfoList(const engine::Value& list) {
    GC_PANEL_GUARD();
    _pages = engine::Value::list();
    const std::vector<engine::Value>& servers = list.items();
    for (std::size_t i = 0; i < servers.size(); ++i) {
        // With 54 servers, index 50 opens page 2 and its first row, index 52 opens the second row,
        // and index 53 becomes that row's second cell.
        if (i % MAX_PAGE_SEVER_NUM == 0) _pages.push(engine::Value::list());
        engine::Value page = _pages.at(_pages.size() - 1);
        // A new page gets its first row here only because MAX_PAGE_SEVER_NUM is a multiple of
        // SERVERS_PER_ROW. With 50 and 3, page 2 would start without a row and the next line would
        // have none to add to.
        if (i % SERVERS_PER_ROW == 0) page.push(engine::Value::list());
        page.at(page.size() - 1).push(servers[i]);
    }
    // The last entry counts as the newest. An empty list passes null, which leaves the panel as it
    // was.
    updateNewServerPanel(list.empty() ? engine::Value() : list.at(list.size() - 1));
    updateTabBtnView();
    updateListView();
}

void ServerListPanel::updateLastServerPanel(const engine::Value& record) {
    GC_PANEL_GUARD();
    if (record.isNull()) return;
    renderServerPanel(child<engine::Widget>("bgPanel/lastServerPanel"), record, false);
}

void ServerListPanel::updateNewServerPanel(const engine::Value& record) {
    GC_PANEL_GUARD();
    if (record.isNull()) return;
    renderServerPanel(child<engine::Widget>("bgPanel/newServerPanel"), record, false);
}

void ServerListPanel::updateTabBtnView() {
    GC_PANEL_GUARD();
    for (int i = 1; i <= TAB_COUNT; ++i) {
        engine::Node* tab = getChildByName("bgPanel/tabBtn" + std::to_string(i));
        if (!tab) continue;
        // 120 servers make three pages, so tabs 1 to 3 are shown and tab 4 is hidden.
        const bool exists = static_cast<std::size_t>(i) <= _pages.size();
        tab->setVisible(exists);
        if (engine::Node* selected = tab->getChildByName("Image_selected"))
            selected->setVisible(exists);
    }
}

void ServerListPanel::updateListView() {
    GC_PANEL_GUARD();
    if (!_listView) return;
    // _curPage counts from 1 and outlives the closing of the list. If the page it names comes back
    // null, an empty list is rendered.
    const engine::Value rows = _pages.at(static_cast<std::size_t>(_curPage - 1));
    component::ComponentUtils::renderListView(
        gameOf(getView().getState())->uiServices(), _listView,
        rows.isNull() ? engine::Value::list() : rows, engine::Value(),
        take<&ServerListPanel::renderServerItem>(), false, true);
}

void ServerListPanel::renderServerItem(const engine::Value& args) {
    GC_PANEL_GUARD();
    auto* item = dynamic_cast<engine::Widget*>(args.at(1).asObject());
    const engine::Value row = args.at(2);
    // A last row can be short: 51 servers leave one record on page 2, so serverPanel1 is filled
    // and serverPanel2 hidden. Visibility is set in both cases, not just when hiding.
    for (int i = 1; i <= SERVERS_PER_ROW; ++i) {
        engine::Widget* panel = childWidget(item, "serverPanel" + std::to_string(i));
        if (!panel) continue;
        const engine::Value server = row.at(static_cast<std::size_t>(i - 1));
        panel->setVisible(!server.isNull());
        if (!server.isNull()) renderServerPanel(panel, server, true);
    }
}

void ServerListPanel::renderServerPanel(engine::Widget* widget, const engine::Value& record,
                                        bool inList) {
    GC_PANEL_GUARD();
    if (!widget) return;
    // Asked for anew at each call, so the marks show the selection at the moment of rendering. A
    // pick does not redraw them; the list closes then and is rendered again at its next opening.
    const engine::Value selected =
        static_cast<LoginView&>(getView()).getLoginPanel()->getLastServerInfo();
    const bool isSelected = sameServer(record, selected);
    if (auto* name = dynamic_cast<engine::Text*>(widget->getChildByName("serverNameTxt"))) {
        name->setString(record["name"].asText());
    }
    showServerState(dynamic_cast<engine::Text*>(widget->getChildByName("stateTxt")), record, *this);
    if (engine::Node* mark = widget->getChildByName("stateImg")) mark->setVisible(isSelected);
    if (inList) {
        if (engine::Node* mark = widget->getChildByName("Image_select"))
            mark->setVisible(isSelected);
        widget->setTouchEnabled(true);
        addTouchEventListener(widget, take<&ServerListPanel::onServerInfoTouch>());
    }
    // onServerInfoTouch reads the record back from this property, so one handler serves all server
    // widgets without needing an index.
    widget->setProperty("server", record);
}

void ServerListPanel::onServerInfoTouch(const engine::Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    if (!sender) return;
    const engine::Value record = sender->getProperty("server");
    if (record.isNull()) return;
    static_cast<LoginView&>(getView()).onSelectedServerInfo(record);
    hide();
}

void ServerListPanel::onTabBtnTouch(const engine::Value& touch) {
    GC_PANEL_GUARD();
    auto* sender = dynamic_cast<engine::Node*>(touch["sender"].asObject());
    // A tap on the current page's tab is ignored, which spares rendering the same rows again.
    if (!sender || sender->getTag() == _curPage) return;
    _curPage = sender->getTag();
    updateListView();
}

void ServerListPanel::onCloseTouch() {
    GC_PANEL_GUARD();
    hide();
}

}  // namespace game
