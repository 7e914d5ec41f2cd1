/*
 * Builds quest records, logs in with them and reads the quest screen back as strings, flags and
 * widget pointers, so a test can compare plain values. A test calls login() first, then
 * openTasks(); after that the accessors walk from the module to its view, its tab frame and its
 * panels. That walk checks nothing on the way, so the module has to be open before view(),
 * frame(), panel() or anything built on them is used. Server pushes such as mainClaimed() go in
 * through the net channel and are followed by a step, so the screen has time to react before the
 * next read.
 */
#pragma once
// The quest screen over the real stores and an in-process server: login()
// enters the city with the commander's level and the role data's quest
// list; the server's quest messages are delivered as the channel would.
// The main tab's rows are read from its table by the quest's typeId.
#include <map>
#include <string>
#include <vector>

#include "ActivityScreenFixture.h"
#include "component/UIExpandTableView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "framework/utils/Printf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/TaskModule.h"
#include "modules/task/panel/MainTaskPanel.h"
#include "modules/task/panel/TaskPanel.h"
#include "modules/task/view/TaskView.h"

namespace entrytest {

struct TaskScreenFixture : ActivityScreenFixture {
    static engine::Value quest(int64_t table, int64_t typeId, int64_t state, int64_t num = 0) {
        return engine::Value::map({{"tableType", table},
                                   {"typeId", typeId},
                                   {"num", num},
                                   {"state", state},
                                   {"accept", 0},
                                   {"finishTimes", 0}});
    }
    static engine::Value mainQuest(int64_t typeId, int64_t state, int64_t num = 0) {
        return quest(game::TaskProxy::MAIN, typeId, state, num);
    }
    // Starts from quest(), which writes accept as 0, and then overwrites that field, so the other
    // fields keep the same defaults as a main quest.
    static engine::Value daily(int64_t typeId, int64_t accept, int64_t state, int64_t num = 0) {
        engine::Value record = quest(game::TaskProxy::DAILY, typeId, state, num);
        record.set("accept", accept);
        return record;
    }
    void login(const engine::Value& taskInfos, int64_t level = 10, std::map<int, int64_t> attrs = {},
               int64_t dailyDone = 0) {
        // The level parameter wins over a level given in attrs: passing attrs with a level of 30
        // and leaving the parameter out still logs in at 10.
        attrs[game::PlayerPowerDefine::POWER_level] = level;
        loginWith(attrs, "taskList",
                  engine::Value::map({{"taskInfos", taskInfos},
                                      {"dayliynum", dailyDone},
                                      {"dayActivityId", 1},
                                      {"hasGetMaxId", 0},
                                      {"exploitHasget", engine::Value::list()}}));
    }
    // The server's answer to a claim of the main line: the main list as it now stands.
    void mainClaimed(const engine::Value& taskInfos) {
        // Delivered straight into the channel, so the test needs no claim request from the screen
        // first. taskInfos has to be the whole list wanted afterwards, not just the quest that
        // changed.
        game->netChannel().deliver(19, 190001,
                                   engine::Value::map({{"rs", 0},
                                                       {"tableType", 1},
                                                       {"dayliynum", 0},
                                                       {"taskInfos", taskInfos}}));
        step(0.2);
    }
    void openTasks(const std::string& panelName = "") { openModule("TaskModule", panelName); }
    void closeTasks() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "TaskModule"}}));
        step(0.5);
    }

    // Null when the state holds no such module; view() dereferences the result unchecked.
    game::TaskModule* module() {
        return dynamic_cast<game::TaskModule*>(state()->getModule("TaskModule"));
    }
    game::TaskView& view() { return *module()->getTaskView(); }
    game::TaskPanel& frame() { return *view().getTaskPanel(); }
    template <class Panel>
    Panel& panel() {
        // The cast is unchecked: Panel must be the class registered under its own NAME, and the
        // panel must already exist in the view.
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    game::TaskProxy& tasks() { return *dynamic_cast<game::TaskProxy*>(game->getProxy("Task")); }

    // The badge of a tab: its number, or "" while hidden.
    std::string badge(int tab) {
        engine::Widget* item = frame().getTabs()->getTabItem(tab);
        engine::Widget* tip = item ? item->getChildWidgetByName("Image_tip") : nullptr;
        // A tab without an Image_tip reads the same as a hidden badge. A badge that is shown but
        // has no count label gives "?", so that broken layout can't pass for a hidden one.
        if (!tip || !tip->isVisible()) return "";
        auto* count = dynamic_cast<engine::Text*>(tip->getChildWidgetByName("count"));
        return count ? count->getString() : "?";
    }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = framework::BasicPanel::child<engine::Text>(from, path);
        return label ? label->getString() : "<none>";
    }
    static bool visible(engine::Node* from, const std::string& path) {
        engine::Node* node = framework::BasicPanel::child(from, path);
        return node && node->isVisible();
    }
    // Declaring this overload hides the base's word(), which is why the using-declaration follows.
    // A format that yields no value comes back as an empty string.
    static std::string word(int id, std::initializer_list<engine::Value> args) {
        return framework::formatPrintf(CityScreenFixture::word(id), args).value_or("");
    }
    using CityScreenFixture::word;
    // Both flags must be set, and a path that leads nowhere counts as not enabled.
    static bool enabled(engine::Node* from, const std::string& path) {
        auto* widget = framework::BasicPanel::child(from, path);
        return widget && widget->isEnabled() && widget->isTouchEnabled();
    }
    // The drawn rows of a list panel, filled in full, by the quest's typeId.
    template <class Panel>
    std::map<int64_t, engine::Widget*> listRows() {
        step(1);
        // Keyed by typeId, so of two visible rows with the same typeId the later one replaces the
        // earlier. The pointers are borrowed from the list and must not be kept across a rebuild
        // of it.
        std::map<int64_t, engine::Widget*> rows;
        for (const auto& item : panel<Panel>().getListView()->getItems())
            if (item->isVisible()) rows[item->getProperty("record")["typeId"].asInt()] = item.get();
        return rows;
    }
    std::string currentTab() { return frame().getTabs()->getCurPanelName().value_or(""); }

    // The drawn rows of the main tab, titles included, in order.
    std::vector<engine::Widget*> mainRows() {
        step(0.2);
        std::vector<engine::Widget*> rows;
        auto* list = panel<game::MainTaskPanel>().getListView();
        // No expand table for the list gives an empty vector rather than a failure, so a test
        // should check the size before it indexes.
        component::UIExpandTableView* table = game->uiServices().utils.getExpandTableView(list);
        if (!table) return rows;
        for (std::size_t i = 0; i < table->getTableView()->getCellCount(); ++i) {
            engine::TableViewCell* cell = table->getTableView()->cellAtIndex(i);
            // A missing cell, or one without a widget under ROW_TAG, is pushed as null instead of
            // skipped: position i in the result stays cell i of the table.
            rows.push_back(cell ? dynamic_cast<engine::Widget*>(
                                      cell->getChildByTag(component::UIExpandTableView::ROW_TAG))
                                : nullptr);
        }
        return rows;
    }
    // Null rows and rows without a record, such as titles, are passed over before typeId is read.
    // Each call goes through mainRows(), so it also advances the clock by 0.2.
    engine::Widget* mainRow(int64_t typeId) {
        for (engine::Widget* row : mainRows())
            if (row && !row->getProperty("record").isNull() &&
                row->getProperty("record")["typeId"].asInt() == typeId)
                return row;
        return nullptr;
    }
};

}  // namespace entrytest
