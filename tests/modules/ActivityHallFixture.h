/*
 * Builds hall records and reward rows, logs a role in with them and drives the activity hall
 * through its module events. A test composes records with the static builders, passes them to
 * loginHall and then calls openHall, in that order, because the hall draws from what the store
 * received at login. The helpers that look at the screen reach the panel through the module and
 * its view, so they need an open hall. Lists are read through their visible items, and the widgets
 * handed out still belong to those lists.
 */
#pragma once
// The activity hall over the real activity store: hall records and their
// reward rows as the server writes them, a login with a hall list, the hall
// opened and its panel, entries and shown widgets.
#include <string>
#include <vector>

#include "ActivityScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activity/ActivityModule.h"
#include "modules/activity/panel/ActivityPanel.h"
#include "modules/activity/view/ActivityView.h"

namespace entrytest {

struct ActivityHallFixture : ActivityScreenFixture {
    static engine::Value reward(int64_t power, int64_t typeId, int64_t num) {
        return engine::Value::map({{"power", power}, {"typeid", typeId}, {"num", num}});
    }
    // The iscanget value picks the state of the row's button, and sort also numbers the
    // condition's name: sort 2 gives "条件2". Two fixed rewards are attached to the row.
    static engine::Value row(int64_t effectId, int64_t sort, int64_t iscanget) {
        return engine::Value::map({{"effectId", effectId}, {"sort", sort}, {"iscanget", iscanget},
                                   {"conditionName", "条件" + std::to_string(sort)}, {"info", "说明"},
                                   {"rewards", engine::Value::list({reward(401, 4001, 2), reward(407, 206, 50)})}});
    }
    // The kind doubles as the banner's name in bgIcon, so a record of kind 1 asks for picture "1".
    // The buttons start empty; tests that need some, or fields such as already, set them on the
    // returned record.
    static engine::Value hall(int64_t id, int64_t kind, int64_t sort, engine::Value rows = engine::Value::list()) {
        return engine::Value::map({{"activityId", id}, {"uitype", kind}, {"sort", sort},
                                   {"name", "活动" + std::to_string(id)}, {"title", "标题" + std::to_string(id)},
                                   {"info", "活动说明"}, {"bgIcon", std::to_string(kind)}, {"artIcon", 1},
                                   {"startTime", ACTIVITY_START}, {"endTime", ACTIVITY_END},
                                   {"effectInfos", rows}, {"buttons", engine::Value::list()}});
    }
    // The role is level 5, and its VIP level is 0 unless a test passes another.
    void loginHall(engine::Value list, int64_t vipLevel = 0) {
        loginWith({{game::PlayerPowerDefine::POWER_level, 5}, {game::PlayerPowerDefine::POWER_vipLevel, vipLevel}},
                  "activitys", list);
    }
    void openHall() { openModule("ActivityModule"); }
    void closeHall() {
        // Closes the hall by the module event rather than by a direct call, then steps half a
        // second so that the close is carried out before the test goes on.
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "ActivityModule"}}));
        step(0.5);
    }
    game::ActivityModule* hallModule() {
        // Null when no such module is loaded. hallPanel dereferences the result unchecked, so a
        // test that may find the hall closed should ask here first.
        return dynamic_cast<game::ActivityModule*>(state()->getModule("ActivityModule"));
    }
    game::ActivityPanel& hallPanel() { return *hallModule()->getActivityView()->getActivityPanel(); }
    game::ActivityProxy& store() { return *dynamic_cast<game::ActivityProxy*>(game->getProxy("Activity")); }
    // The entries' names, top first.
    std::vector<std::string> entryNames() {
        std::vector<std::string> names;
        for (const auto& item : hallPanel().getLeftList()->getItems())
            if (item->isVisible()) names.push_back(text(item.get(), "itemBtn/name"));
        return names;
    }
    engine::Widget* entry(std::size_t i) {
        std::size_t at = 0;
        // The counter moves on for visible items only, because && stops before at++ on a hidden
        // one. With items hidden, shown, shown, entry(1) is the third item. An index past the last
        // visible entry gives null.
        for (const auto& item : hallPanel().getLeftList()->getItems())
            if (item->isVisible() && at++ == i) return item.get();
        return nullptr;
    }
    static std::string text(engine::Node* from, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(framework::BasicPanel::child(from, path));
        return label ? label->getString() : "<none>";
    }
    bool shown(const std::string& path) {
        // A path that leads nowhere counts as not shown, the same as a hidden node.
        engine::Node* node = hallPanel().child(path);
        return node && node->isVisible();
    }
    // The rows of a right list, top first.
    std::vector<engine::Widget*> rows(const std::string& list) {
        step(0.5);  // the rows come one a frame
        std::vector<engine::Widget*> out;
        for (const auto& item : hallPanel().child<engine::ListView>(list)->getItems())
            if (item->isVisible()) out.push_back(item.get());
        return out;
    }
};

}  // namespace entrytest
