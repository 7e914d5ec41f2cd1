#pragma once
// The server list: a dialog of pages of 50 servers, two to a row, with a tab
// for each of the first four pages, the server selected when the list first
// showed and the list's newest (last) server. A tap on a server selects it
// on the login panel and hides the list; the page chosen stays for later
// openings. Pages past the fourth have no tab: their servers are reachable
// only as the newest server.
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

namespace game {

class ServerListPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "ServerListPanel";
    static constexpr int MAX_PAGE_SEVER_NUM = 50;
    static constexpr int SERVERS_PER_ROW = 2;
    static constexpr int TAB_COUNT = 4;
    static constexpr double CONTENT_HEIGHT = 860;

    ServerListPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(CONTENT_HEIGHT), nullptr, false, "ServerListPanel") {
    }

    void initPanel() override;
    void registerEvents() override;

    void updateServerInfoList(const engine::Value& list);
    void updateLastServerPanel(const engine::Value& record);
    void updateNewServerPanel(const engine::Value& record);
    void updateTabBtnView();
    void updateListView();
    // The list's row renderer: {obj, item, row, index}.
    void renderServerItem(const engine::Value& args);
    void renderServerPanel(engine::Widget* widget, const engine::Value& record, bool inList);
    void onServerInfoTouch(const engine::Value& touch);
    void onTabBtnTouch(const engine::Value& touch);
    void onCloseTouch();

    int getCurPage() {
        GC_PANEL_GUARD(0);
        return _curPage;
    }
    // Pages of rows of server records.
    engine::Value getPages() {
        GC_PANEL_GUARD(engine::Value());
        return _pages;
    }

private:
    engine::ListView* _listView = nullptr;
    int _curPage = 1;
    engine::Value _pages = engine::Value::list();
};

}  // namespace game
