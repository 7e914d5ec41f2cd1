#pragma once
// The battles the server replays by id that no mailbox holds (the arena's
// fights): the battle push (50000) a replay request sends again. Their ids
// start above 2^32, apart from the features' own battle counters, so a
// replay by id finds this one fight. The oldest go first beyond
// MAX_BATTLES. Whichever rules file keeps a battle first adds this world
// state; the replay request reads it when the mailbox has none.
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevReplays : public DevState {
public:
    static constexpr std::size_t MAX_BATTLES = 2000;

    // The world's archive, added at the first use.
    static DevReplays& of(DevStates& world) {
        DevReplays* replays = world.find<DevReplays>();
        return replays ? *replays : world.add<DevReplays>();
    }

    int64_t nextId() { return ++_lastId; }
    void keep(int64_t battleId, const engine::Value& push) {
        _battles[battleId] = push;
        while (_battles.size() > MAX_BATTLES) _battles.erase(_battles.begin());
    }
    // The push of that battle, or null.
    engine::Value find(int64_t battleId) const {
        const auto it = _battles.find(battleId);
        return it == _battles.end() ? engine::Value() : it->second;
    }

private:
    std::map<int64_t, engine::Value> _battles;  // ids grow: the first is the oldest
    int64_t _lastId = int64_t{1} << 32;
};

}  // namespace testsupport
