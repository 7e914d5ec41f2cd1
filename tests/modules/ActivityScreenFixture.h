#pragma once
// The activity screens (the VIP chest, the recharge rebate) over the real
// stores: a stand-in activity store whose current activity runs from
// 1/5 09:03 to 1/12 21:30, and a login into a city with a level-5 hall whose
// role record carries the screen's own field. endRun() ends one case's game
// so that a table of cases can start the next afresh.
#include <map>
#include <string>
#include <vector>

#include "FakeNeighbours.h"
#include "ShopFixture.h"

namespace entrytest {

struct ActivityScreenFixture : ShopFixture {
    static constexpr int64_t ACTIVITY_START = 1704416580;
    static constexpr int64_t ACTIVITY_END = 1705066200;

    // Before start: the activity the screen reads as current.
    void withActivity(int64_t activityId, int64_t effectId) {
        setup.proxies["Activity"] = [this, activityId, effectId] {
            auto activity = engine::make<modulestest::FakeActivity>(calls);
            activity->current = engine::Value::map({{"activityId", activityId},
                                                    {"effectId", effectId},
                                                    {"startTime", ACTIVITY_START},
                                                    {"endTime", ACTIVITY_END}});
            return engine::RefPtr<framework::BasicProxy>(activity);
        };
    }
    // Starts the game and logs in with the attributes and the role record's `field`.
    void loginWith(const std::map<int, int64_t>& attrs, const std::string& field,
                   const engine::Value& value) {
        addModule("RechargeModule");
        start();
        game->netChannel().deliver(
            2, 20000,
            engine::Value::map({{"actorInfo", actorRecord("赵云", attrs)},
                                {"buildingInfos", buildingList({buildingRecord(1, 1, 5)})},
                                {field, value}}));
        step(0.5);
    }
    void endRun() {
        endGame();
        journal.clear();
        setup.proxies.clear();
    }

    std::vector<std::string> calls;
};

}  // namespace entrytest
