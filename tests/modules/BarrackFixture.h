/*
 * Puts a player in the city with chosen holdings, opens the barracks screen on one building and
 * hands tests its panels by reference. Login data goes in as a server message, so it reaches the
 * stores the way a real login does. Each panel is looked up afresh through the module and its
 * view, so start the game, log in and open the screen before asking for one. The same screen
 * serves building types 9, 10 and 11.
 */
#pragma once
// The barracks screen over the game's real proxies and an in-process game
// server: loginWith() adds the items and soldiers the 20000 sync carries, openBarrack()
// makes a building the viewed one and opens the screen (on a tab when one is
// named), and the tabs are reached through the screen's view.
#include <map>
#include <string>

#include "CityScreenFixture.h"
#include "modules/barrack/BarrackModule.h"
#include "modules/barrack/panel/BarrackBuildPanel.h"
#include "modules/barrack/panel/BarrackPanel.h"
#include "modules/barrack/panel/BarrackProductPanel.h"
#include "modules/barrack/panel/BarrackRecruitPanel.h"
#include "modules/barrack/panel/RecruitingPanel.h"
#include "modules/barrack/view/BarrackView.h"

namespace entrytest {

// An entry for a building's production queue, with the same fields as a research order, so a
// change to researchOrder() changes both.
inline engine::Value productionOrder(int64_t product, int64_t units, int state, int64_t remain,
                                     int64_t queueNumber) {
    return researchOrder(product, units, state, remain, queueNumber);
}

struct BarrackFixture : CityScreenFixture {
    // Items and soldiers come as maps from type to count, so a type appears once and the lists are
    // built in ascending order of type.
    void loginWith(const std::vector<engine::Value>& buildings,
                   const std::map<int, int64_t>& attrs, const std::map<int64_t, int64_t>& items,
                   const std::map<int64_t, int64_t>& soldiers = {}) {
        engine::Value buildingList = engine::Value::list();
        for (const engine::Value& b : buildings) buildingList.push(b);
        engine::Value itemList = engine::Value::list();
        for (const auto& [id, num] : items)
            itemList.push(engine::Value::map({{"typeid", id}, {"num", num}}));
        engine::Value soldierList = engine::Value::list();
        for (const auto& [id, num] : soldiers)
            soldierList.push(engine::Value::map({{"typeid", id}, {"num", num}}));
        game->netChannel().deliver(2, 20000,
                                   engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                                       {"buildingInfos", buildingList},
                                                       {"itemList", itemList},
                                                       {"soldierList", soldierList},
                                                       {"itemBuffInfo", engine::Value::list()}}));
    }
    // An empty panelName names no tab and leaves the choice to the screen.
    void openBarrack(int type, int index, const std::string& panelName = "") {
        openBuildingScreen(type, index, "BarrackModule", panelName);
    }
    // Null if the module does not exist or is of another type. The panel accessors below
    // dereference the result, so they need the screen to have been opened.
    game::BarrackModule* barrack() {
        return dynamic_cast<game::BarrackModule*>(state()->getModule("BarrackModule"));
    }
    game::BarrackView& barrackView() { return *barrack()->getBarrackView(); }
    game::BarrackPanel& frame() { return *barrackView().getBarrackPanel(); }
    game::BarrackRecruitPanel& produce() { return *barrackView().getBarrackRecruitPanel(); }
    game::BarrackProductPanel& dialog() { return *barrackView().getBarrackProductPanel(); }
    game::RecruitingPanel& queue() { return *barrackView().getRecruitingPanel(); }
};

}  // namespace entrytest
