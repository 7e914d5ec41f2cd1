#pragma once
// The development server's event fights: the events DevEvents.json authors
// (each of a battle type, in a dungeon, with its defending group and the
// rewards of a victory), and per role the events it has won and the
// challenge times left of each adventure dungeon.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

struct DevEvent {
    int type = 0;
    int64_t dungeon = 0;
    std::vector<DevFighter> group;
    engine::Value rewards;  // [[power, type, count]]
};

// The authored events by id, read from DevEvents.json.
std::map<int64_t, DevEvent> loadDevEvents();

class DevCampaign : public DevState {
public:
    static constexpr int64_t START_TIMES = 3;

    std::set<int64_t> won;
    // Adventure dungeon -> challenge times left; START_TIMES until one is used.
    std::map<int64_t, int64_t> times;
    int64_t timesLeft(int64_t dungeon) const {
        auto it = times.find(dungeon);
        return it == times.end() ? START_TIMES : it->second;
    }
};

}  // namespace testsupport
