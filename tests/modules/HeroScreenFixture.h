#pragma once
// The heroes screen on the city's server fixture: login() runs the login
// sync with a barracks level (which opens the troop positions) and the
// role's heroes (records as the role data carries them, made by hero()),
// change() pushes hero records as the change push does, openHero() opens
// the screen. notes keeps the module events raised as "<tag> <record>".
#include <string>
#include <vector>

#include "CityScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Text.h"
#include "game/proxy/HeroProxy.h"
#include "modules/hero/HeroModule.h"
#include "modules/hero/panel/HeroPanel.h"
#include "modules/hero/view/HeroView.h"

namespace entrytest {

struct HeroScreenFixture : CityScreenFixture {
    // A hero id as the protocol carries it: eight bytes, least significant first.
    static engine::Value idOf(int64_t id) {
        std::string bytes(8, '\0');
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(id >> (8 * i));
        return engine::Value(bytes);
    }
    static engine::Value hero(int64_t dbId, int64_t type, int64_t position, int64_t level = 1,
                              int64_t star = 0) {
        return engine::Value::map({{"heroDbId", idOf(dbId)},
                                   {"heroId", type},
                                   {"heroLv", level},
                                   {"heroExp", 0},
                                   {"heroStar", star},
                                   {"heroPosition", position},
                                   {"strategicsInfo", engine::Value::list()}});
    }
    // The barracks' level opens positions 1 and 2 at 1, 3 at 4, 4 at 7, 5 at 10, 6 at 15.
    void login(int64_t barracksLevel, engine::Value heroes, std::map<int, int64_t> attrs = {}) {
        start();
        attrs.try_emplace(110, 20);
        attrs.try_emplace(106, 100);
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map(
                {{"actorInfo", actorRecord("赵云", attrs)},
                 {"buildingInfos",
                  buildingList({buildingRecord(1, 1, 20), buildingRecord(9, 2, barracksLevel)})},
                 {"heroInfo", heroes}}));
        step(0.25);
        for (std::string_view event :
             {game::AppEvent::MODULE_OPEN_EVENT, game::AppEvent::MODULE_CLOSE_EVENT}) {
            game->getMsgCenter().addEventListener(
                std::string(game::AppEvent::MODULE_EVENT), std::string(event),
                engine::Callback::lambda([this, event](const engine::Value& record) {
                    const std::string tag =
                        event == game::AppEvent::MODULE_OPEN_EVENT ? "open " : "close ";
                    notes.push_back(tag + record["moduleName"].asText());
                }));
        }
    }
    // The change push of hero records.
    void change(engine::Value heroes) {
        game->netChannel().deliver(2, 20007, engine::Value::map({{"rs", 0}, {"heros", heroes}}));
        step(0.25);
    }
    void openHero() { openModule("HeroModule"); }

    game::HeroModule* module() {
        return dynamic_cast<game::HeroModule*>(state()->getModule("HeroModule"));
    }
    game::HeroView& view() { return *module()->getHeroView(); }
    game::HeroProxy& heroes() { return *dynamic_cast<game::HeroProxy*>(game->getProxy("Hero")); }
    template <class Panel>
    Panel& panel() {
        return *static_cast<Panel*>(view().getPanel(Panel::NAME));
    }
    game::HeroPanel& main() { return panel<game::HeroPanel>(); }
    // Taps a wired widget as a finger would.
    void tap(engine::Widget* widget) {
        ASSERT_TRUE(widget);
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 centre = widget->convertToWorldSpace({size.width / 2, size.height / 2});
        stage.director.getTouchDispatcher().drag(centre, centre);
        step(0.5);
    }
    std::string text(engine::Node* from, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(
            engine::findWidgetByPath(dynamic_cast<engine::Widget*>(from), path));
        return label ? label->getString() : "<none>";
    }

    std::vector<std::string> notes;
};

}  // namespace entrytest
