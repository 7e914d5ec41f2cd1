#pragma once
// The arena's screens over the real stores: a login as 赵云 with or without
// soldiers in the arena team, arena records and report answers delivered as
// the server sends them, and a stand-in chat store journaling the player
// cards it is asked for.
#include <map>
#include <string>
#include <vector>

#include "FakeNeighbours.h"
#include "ShopFixture.h"
#include "game/proxy/ArenaProxy.h"

namespace entrytest {

struct ArenaScreenFixture : ShopFixture {
    static constexpr const char* SELF = "赵云";

    // Starts the game and logs in; `soldiers` puts 10 in the arena team's first slot.
    void loginArena(bool soldiers, const std::map<int, int64_t>& attrs = {}) {
        setup.proxies["Chat"] = [this] {
            return engine::RefPtr<framework::BasicProxy>(engine::make<modulestest::FakeChat>(calls));
        };
        addModule("RechargeModule");
        start();
        engine::Value teams = engine::Value::list();
        if (soldiers) {
            teams.push(engine::Value::map(
                {{"type", 3},
                 {"members", engine::Value::list({engine::Value::map(
                                 {{"post", 1}, {"typeid", 101}, {"num", 10}})})}}));
        }
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actorRecord(SELF, attrs)},
                                {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                {"soldierList", engine::Value::list({engine::Value::map(
                                                    {{"typeid", 101}, {"num", 10}})})},
                                {"info", teams}}));
        step(0.5);
    }
    // The eight bytes of a player id that belongs to no real player.
    static engine::Value noPlayerId() { return engine::Value(std::string("\x03\0\0\0\0\0\0\xff", 8)); }
    static engine::Value opponent(int64_t rank, const std::string& name, const engine::Value& playerId) {
        return engine::Value::map({{"rank", rank}, {"name", name}, {"level", 10 + rank},
                                   {"capity", 1000 * rank + 500}, {"playerId", playerId}});
    }
    // An arena record; fields of `with` replace the defaults.
    static engine::Value record(const engine::Value& with = engine::Value::map()) {
        engine::Value r = engine::Value::map(
            {{"rs", 0}, {"remainTime", 0}, {"nextRefreshTime", 20000}, {"challengetimes", 3},
             {"money", 9}, {"buytimes", 0}, {"lastReward", 0}, {"lasttimes", 12},
             {"wintimes", 4},
             {"fightInfos", engine::Value::list({opponent(3, "马超", 8), opponent(1, "关羽", 7),
                                                 opponent(2, SELF, 5), opponent(4, "黄巾", noPlayerId())})}});
        for (const auto& [key, value] : with.entries()) r.set(key, value);
        return r;
    }
    void deliver(int64_t cmd, const engine::Value& answer) {
        game->netChannel().deliver(20, cmd, answer);
        step(0.5);
    }
    // Ends one case's game, so that a table of cases can start the next afresh.
    void endRun() {
        endGame();
        journal.clear();
        toasts.clear();
        calls.clear();
        setup.proxies.clear();
    }
    game::ArenaProxy& arena() { return *dynamic_cast<game::ArenaProxy*>(game->getProxy("Arena")); }

    std::vector<std::string> calls;
};

}  // namespace entrytest
