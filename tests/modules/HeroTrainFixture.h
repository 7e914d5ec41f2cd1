#pragma once
// The hero training screen on the city's server fixture: login() runs the
// login sync with the role's heroes (records made by hero()), its command
// and its bag; change() pushes hero records as the change push does; and
// openTrain() opens the screen for a hero as the heroes screen does, and
// closeTrain() closes it. The panels' widgets are reached by their layout
// paths.
#include <map>
#include <string>

#include "CityScreenFixture.h"
#include "component/ComponentUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Text.h"
#include "game/proxy/HeroProxy.h"
#include "modules/heroTrain/HeroTrainModule.h"
#include "modules/heroTrain/panel/HeroTrainPanel.h"
#include "modules/heroTrain/view/HeroTrainView.h"

namespace entrytest {

struct HeroTrainFixture : CityScreenFixture {
    static constexpr int COMMAND = 106;

    // A hero's database id as the protocol carries it: eight bytes, least significant first.
    static engine::Value idOf(int64_t id) {
        std::string bytes(8, '\0');
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(id >> (8 * i));
        return engine::Value(bytes);
    }
    static engine::Value hero(int64_t dbId, int64_t type, int64_t level = 1, int64_t exp = 0,
                              int64_t star = 0, int64_t position = 0,
                              engine::Value strategics = engine::Value::list()) {
        return engine::Value::map({{"heroDbId", idOf(dbId)},
                                   {"heroId", type},
                                   {"heroLv", level},
                                   {"heroExp", exp},
                                   {"heroStar", star},
                                   {"heroPosition", position},
                                   {"strategicsInfo", strategics}});
    }
    static engine::Value gone(int64_t dbId) {
        return engine::Value::map({{"heroDbId", idOf(dbId)}, {"heroId", 0}});
    }
    static engine::Value learned(int64_t id, int64_t level) {
        return engine::Value::list(
            {engine::Value::map({{"strategicsId", id}, {"strategicsLv", level}})});
    }

    // Starts the game and logs in with the heroes, the command and the bag (type -> count).
    void login(engine::Value heroes, int64_t command = 100, const std::map<int, int64_t>& bag = {}) {
        start();
        engine::Value items = engine::Value::list();
        for (const auto& [id, num] : bag)
            items.push(engine::Value::map({{"typeid", int64_t{id}}, {"num", num}}));
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actorRecord("赵云", {{110, 30}, {COMMAND, command}})},
                                {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                {"itemList", items},
                                {"heroInfo", heroes}}));
        step(0.25);
    }
    void change(engine::Value heroes) {
        game->netChannel().deliver(2, 20007, engine::Value::map({{"rs", 0}, {"heros", heroes}}));
        step(0.25);
    }
    void openTrain(const engine::Value& record) {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_OPEN_EVENT,
             engine::Value::map({{"moduleName", "HeroTrainModule"}, {"extraMsg", record}}));
        // The screen comes in behind the jump animation.
        step(1);
    }

    void closeTrain() {
        send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
             engine::Value::map({{"moduleName", "HeroTrainModule"}}));
        step(0.5);
    }

    game::HeroTrainModule* module() {
        return dynamic_cast<game::HeroTrainModule*>(state()->getModule("HeroTrainModule"));
    }
    game::HeroTrainView& view() { return *module()->getHeroTrainView(); }
    game::HeroProxy& heroes() { return *dynamic_cast<game::HeroProxy*>(game->getProxy("Hero")); }
    template <class Panel>
    Panel& panel() {
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    template <class Panel>
    engine::Widget* widget(const std::string& path) {
        return dynamic_cast<engine::Widget*>(panel<Panel>().getChildByName(path));
    }
    template <class Panel>
    std::string text(const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(widget<Panel>(path));
        return label ? label->getString() : "<none>";
    }
    template <class Panel>
    bool shown(const std::string& path) {
        engine::Widget* w = widget<Panel>(path);
        return w && w->isVisible();
    }
    template <class Panel>
    void tap(const std::string& path) {
        component::ComponentUtils::touch(widget<Panel>(path), engine::TouchEventType::Ended);
        step(0.1);
    }
    // A finger's tap at the widget's centre.
    void press(engine::Widget* widget) {
        ASSERT_TRUE(widget);
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 centre = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        stage.director.getTouchDispatcher().drag(centre, centre);
        step(0.25);
    }
    // Opens a tab of the frame.
    void showTab(const std::string& panelName) {
        panel<game::HeroTrainPanel>().getTabs()->setTabSelectByName(panelName);
        step(0.1);
    }
};

}  // namespace entrytest
