#pragma once
// The legion melee of the whole server (DevWorld::states()) on
// DevBattleActivities' schedule. Members of legions sign up with a line-up
// while the sign-up is open (the scripted legions' scripted members are
// signed up as the round begins); a cancel starts a cool-down of ENROLL_COOL seconds before the
// next sign-up. The fight goes one stage every STAGE_SECONDS: the first two
// legions still in send their first fighters still in to a duel, which
// DevBattleResolver fights; the loser is out, the winner's streak grows, a
// legion without fighters is eliminated on the place of the legions left,
// and the last legion wins. A round with fewer than two legions signed up
// fails. Every role hears each duel (330006, type 3 for its fighters, 2 for
// their legions' members, 1 for the rest), each phase (330100) and the
// fight's progress (330101). Reports are kept newest first, and the duels'
// battles for their replays, until the next round.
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
class DevTables;
class DevWorld;

class DevMelee : public DevState {
public:
    static constexpr double ENROLL_COOL = 60, STAGE_SECONDS = 30;
    static constexpr int DUEL_BATTLE = 3;
    static constexpr int64_t SCRIPTED_LEVEL = 20, SCRIPTED_SOLDIER = 101, SCRIPTED_STACK = 300;

    struct Entry {
        std::string account;  // "" for a scripted member
        uint64_t playerId = 0;
        std::string name;
        int64_t level = 1, capacity = 0, enrollTime = 0;
        engine::Value fightInfos = engine::Value::list();
        int64_t wins = 0, bestWins = 0;
        bool out = false;
    };
    struct Side {
        uint64_t legionId = 0;
        std::string name;
        int64_t level = 1;
        std::vector<Entry> entries;
        int64_t rank = 0;  // its place once eliminated or the winner
    };
    struct Report {
        engine::Value info;  // M33.ReportInfo
        std::vector<uint64_t> legions, players;
    };

    DevMelee(DevWorld& world, DevTables& tables);

    void settle(double now) override;
    // The wall clock's seconds at the server clock's `now`, for the reports' times.
    void noteWall(double now, int64_t serverTime) { _wallOffset = static_cast<double>(serverTime) - now; }

    // 0 idle, 1 sign-up, 2 waiting, 3 fighting; 1 in stateReason: the last round failed.
    int64_t state(double now) const;
    bool failed() const { return _failed; }
    Side* sideOf(uint64_t legionId);
    const Entry* entryOf(uint64_t playerId) const;
    double coolLeft(const std::string& account, double now) const;
    // 0, or the refusal: a line-up the role does not hold, not now, in the cool-down.
    int signUp(DevRole& role, uint64_t legionId, const std::string& legionName, int64_t legionLevel,
               const engine::Value& fightInfos, double now, int64_t serverTime);
    int cancel(DevRole& role, uint64_t legionId, double now);
    // The reports a list holds for a reader: 1 all, 2 his legion's, 3 his own.
    engine::Value reports(int list, uint64_t legionId, uint64_t playerId) const;
    engine::Value combatProgress(double now) const;
    // {rank, name, legionName, level, wins, capacity} by best streak, and
    // {rank, name, level, memberNum, capacity} of the legions by place.
    engine::Value memberRanks() const;
    engine::Value legionRanks() const;
    const engine::Value* battle(int64_t id) const;
    const std::vector<Side>& sides() const { return _sides; }

private:
    void startRound();
    void signScripted(int64_t serverTime);
    void fightStage(int64_t serverTime);
    void tell(const Report& report);
    void pushAll(int moduleId, int cmdId, const engine::Value& record);
    int64_t duelsLeft() const;

    DevWorld& _world;
    DevTables& _tables;
    DevBattleResolver _resolver;
    int64_t _round = -1;
    int64_t _phase = -1;
    int64_t _stagesDone = 0, _allStages = 0;
    double _nextStage = 0;
    bool _failed = false;
    std::vector<Side> _sides;
    std::vector<Report> _reports;  // newest first
    std::map<int64_t, engine::Value> _battles;
    std::map<std::string, double> _coolEnd;
    int64_t _lastBattle = 0;
    double _wallOffset = 0;
};

}  // namespace testsupport
