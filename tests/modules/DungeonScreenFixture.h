/*
 * Sets up a logged-in game in which the dungeon screen can be opened, tapped and inspected. The
 * constructor registers the module's factory, enter() starts the game and logs in, and
 * openDungeon() comes last, after the replies the screen will ask for have been registered. The
 * panel helpers walk from the running state through the module and its view anew on each call and
 * dereference without a null check, so they need the module to exist. Tests should fetch panels
 * through them again after a reopening instead of keeping references.
 */
#pragma once
// The dungeon map over the game's real proxies and the in-process server:
// enter() logs in with energy and gold and soldiers to fight with,
// openDungeon() makes a dungeon current and opens the map, record() is a
// dungeon record with cities of the given stars, and answerRecord() lets
// the server answer 60001 with it.
#include <string>
#include <vector>

#include "TeamScreenFixture.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/DungeonProxy.h"
#include "modules/dungeon/DungeonModule.h"
#include "modules/dungeon/panel/DungeonCityPanel.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"
#include "modules/dungeon/panel/DungeonRewardPanel.h"
#include "modules/dungeon/view/DungeonView.h"

namespace entrytest {

namespace P = game::PlayerPowerDefine;

// A record of chapter 101 (or an adventure) whose cities 1..n won these stars.
inline engine::Value dungeonRecord(int64_t dungeon, const std::vector<int64_t>& stars,
                                   engine::Value boxes = engine::Value::list()) {
    engine::Value cities = engine::Value::list();
    int64_t won = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Chapters number their cities in steps of two, adventures in steps of one: the second
        // city of chapter 101 is 1000 + 100 + 2 + 1 = 1103, that of adventure 2 is 5000 + 200 + 1
        // + 1 = 5202.
        const int64_t id = dungeon >= 101
                               ? 1000 + (dungeon - 100) * 100 + 2 * static_cast<int64_t>(i) + 1
                               : 5000 + dungeon * 100 + static_cast<int64_t>(i) + 1;
        cities.push(engine::Value::map({{"id", id}, {"star", stars[i]}}));
        won += stars[i];
    }
    // The star total is the sum over the cities, so the two can't disagree. Times are left out; a
    // test that needs them sets "times" and "timesTotal" itself.
    return engine::Value::map(
        {{"rs", 0}, {"dungeoId", dungeon}, {"eventInfo", cities}, {"star", won}, {"boxes", boxes}});
}

struct DungeonScreenFixture : TeamScreenFixture {
    DungeonScreenFixture() {
        setup.modules["DungeonModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<game::DungeonModule>(state));
        };
    }
    void enter(std::map<int, int64_t> attrs = {}) {
        start();
        // Looks for the key and not its value, so a test can ask for 0 energy. The command
        // attribute below is overwritten in any case.
        if (!attrs.count(P::POWER_energy)) attrs[P::POWER_energy] = 10;
        if (!attrs.count(P::POWER_gold)) attrs[P::POWER_gold] = 1000;
        attrs[P::POWER_command] = 1000;
        login({buildingRecord(1, 1, 20), buildingRecord(9, 2, 15)}, attrs);
        own({{401, 5000}, {402, 5000}});
        step(0.1);
    }
    game::DungeonProxy& dungeons() {
        return *dynamic_cast<game::DungeonProxy*>(game->getProxy("Dungeon"));
    }
    void answerRecord(const engine::Value& record) {
        gameServer.answer(
            6, 60001,
            [this, record](const testsupport::TestGameServer::Message&, const engine::Value&) {
                return std::vector<testsupport::TestGameServer::Message>{
                    gameServer.message(6, 60001, record)};
            });
    }
    // Serves commands of module 6 only; replies of other modules have to be delivered through the
    // net channel.
    void answer(uint32_t cmd, const engine::Value& reply) {
        gameServer.answer(
            6, cmd,
            [this, cmd, reply](const testsupport::TestGameServer::Message&, const engine::Value&) {
                return std::vector<testsupport::TestGameServer::Message>{
                    gameServer.message(6, cmd, reply)};
            });
    }
    void openDungeon(int64_t dungeon, int64_t kind = 1) {
        // The current dungeon must be set before the module opens, because the opening asks for
        // that dungeon's record.
        dungeons().setCurrType(dungeon, kind);
        openModule("DungeonModule");
        step(0.5);
    }
    std::string stored(const std::string& key) {
        // The placeholder text keeps a key that was never written apart from one with a stored
        // value.
        return map().getLocalData(key).value_or("<none>");
    }
    game::DungeonModule* module() {
        return dynamic_cast<game::DungeonModule*>(state()->getModule("DungeonModule"));
    }
    game::DungeonMapPanel& map() { return *module()->getDungeonView()->getMapPanel(); }
    game::DungeonCityPanel& cityPanel() { return *module()->getDungeonView()->getCityPanel(); }
    game::DungeonRewardPanel& rewardPanel() {
        return *module()->getDungeonView()->getRewardPanel();
    }
};

}  // namespace entrytest
