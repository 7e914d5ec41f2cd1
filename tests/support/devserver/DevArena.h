#pragma once
// The arena the development server keeps: one ladder shared by every
// account (DevWorld::states()), ranked from 1. It starts with the scripted
// players of DevScriptedPlayers.h and a few keepers who are no real player
// (ids with the top bit set, so no card), each with a team; a role joins at
// the bottom the first time it asks for the arena. The reports seen by
// everybody are kept here too, newest first, with every report's detail.
//
// What one role has of the arena today (DevArenaDay): challenges left and
// bought, the cool-down's end, its rank reward, its wins, its own reports
// and the battle of its last challenge, which the battle request of type 3
// (module 5) answers with.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;

struct DevArenaRival {
    std::string name;
    uint64_t playerId = 0;
    int64_t level = 0;
    std::vector<DevFighter> team;  // a scripted rival's; a role fights with its arena team
    std::string account;           // "" for a scripted rival
};

class DevArena : public DevState {
public:
    static constexpr std::size_t MAX_REPORTS = 100;

    DevArena();

    // The role's rank, joining the ladder at its bottom first.
    int join(const DevRole& role);
    // 0 when the account is not on the ladder.
    int rankOf(const std::string& account) const;
    const std::vector<DevArenaRival>& ladder() const { return _ladder; }
    DevArenaRival& at(int rank) { return _ladder.at(static_cast<std::size_t>(rank - 1)); }
    // The winner of a challenge takes the loser's rank; those between move down one.
    void swap(int attacker, int defender);

    int64_t nextReportId() { return ++_lastReportId; }
    // Newest first, at most MAX_REPORTS.
    void addReport(std::vector<engine::Value>& list, const engine::Value& summary);
    std::vector<engine::Value>& allReports() { return _allReports; }
    std::map<int64_t, engine::Value>& details() { return _details; }

private:
    std::vector<DevArenaRival> _ladder;
    std::vector<engine::Value> _allReports;
    std::map<int64_t, engine::Value> _details;  // by report id
    int64_t _lastReportId = 0;
};

struct DevArenaDay : DevState {
    static constexpr int64_t CHALLENGES = 5;

    int64_t challenges = CHALLENGES;
    int64_t bought = 0;
    double coolDownEnd = 0;
    int64_t lastReward = 0;  // 0 nothing to claim, 1 claimable, 2 claimed
    int64_t lastRank = -1;
    int64_t wins = 0;
    int64_t day = -1;  // the wall clock's day last seen; -1 before the first request
    std::vector<engine::Value> reports;      // personal, newest first
    std::optional<engine::Value> battle;     // the 50000 answer of the last challenge
};

}  // namespace testsupport
