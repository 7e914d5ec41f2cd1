/*
 * Answers the legion melee's commands from one DevMelee state shared through the world. Each call
 * of a logged-in role first passes the clocks to the melee and settles it, so replies show the
 * state at call.now. After that a battle replay is served to any role, while the other commands
 * need a legion and the melee's activity id. Signing up and cancelling are left to DevMelee, and
 * the rest of the commands read and reshape its records.
 */
#include "support/devserver/DevWarlordsRules.h"

#include <cmath>

#include "support/devserver/DevBattleActivities.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevMelee.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

Value refused(int rs) { return Value::map({{"rs", rs}}); }

// Creates the melee on first use and finds the same one afterwards, so rules objects built on the
// same world share it.
DevMelee& meleeOf(DevStates& world, DevWorld& owner, DevTables& tables) {
    if (DevMelee* melee = world.find<DevMelee>()) return *melee;
    return world.add<DevMelee>(owner, tables);
}

constexpr int64_t MEMBER_REWARDS = 1, LEGION_REWARDS = 2;  // CRankingRewardConfig groups

// Rounds up so that a remainder of 0.2 seconds is told as 1 and not as already over.
int64_t whole(double seconds) { return static_cast<int64_t>(std::ceil(seconds)); }

}  // namespace

DevWarlordsRules::DevWarlordsRules(const DevServices& services)
    : _services(services), _melee(meleeOf(services.world.states(), services.world, services.tables)) {}

std::optional<Value> DevWarlordsRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    // Both calls precede every read of the melee, the replay lookup included.
    _melee.noteWall(call.now, call.serverTime);
    _melee.settle(call.now);
    auto* legions = _services.world.states().find<DevLegions>();
    DevLegions::Legion* legion = legions ? legions->legionOf(role.playerId()) : nullptr;
    // Placed ahead of the legion check, so a role without a legion can watch a battle. The battle
    // itself travels as a journal push; the reply carries just the result code.
    if (call.cmdId == 330009) {
        const Value* battle = _melee.battle(call.fields["battleId"].asInt());
        if (!battle) return refused(BAD_REQUEST);
        role.journal().push(5, 50000, Value::map({{"rc", 0}, {"battle", *battle}, {"saveTraffic", 0}}));
        return Value::map({{"rs", 0}});
    }
    if (!legion || call.fields["activityId"].asInt() != DevBattleActivities::MELEE) return refused(BAD_REQUEST);
    // May be null, which the cases below treat as a legion with nobody enrolled.
    DevMelee::Side* side = _melee.sideOf(legion->id);
    switch (call.cmdId) {
        case 330000: return status(role, legion->id, call);
        case 330001: {
            Value members = Value::list();
            if (side)
                for (const DevMelee::Entry& e : side->entries)
                    members.push(Value::map({{"name", e.name}, {"level", e.level}, {"capacity", e.capacity},
                                             {"enrollTime", e.enrollTime}}));
            // allMemberNum counts the whole legion, enrolled or not, so the client can set it
            // against the list.
            return Value::map({{"rs", 0}, {"memberInfos", members},
                               {"allMemberNum", static_cast<int64_t>(legion->members.size())}});
        }
        case 330002: {
            Value list = Value::list();
            for (const DevMelee::Side& s : _melee.sides()) {
                // A side without entries is left out of the list; for the others the capacity is
                // the sum over their entries.
                if (s.entries.empty()) continue;
                int64_t capacity = 0;
                for (const DevMelee::Entry& e : s.entries) capacity += e.capacity;
                list.push(Value::map({{"name", s.name}, {"level", s.level},
                                      {"memberNum", static_cast<int64_t>(s.entries.size())}, {"capacity", capacity}}));
            }
            return Value::map({{"rs", 0}, {"legionInfos", list}});
        }
        case 330003: {
            const int64_t type = call.fields["type"].asInt();
            // Type 0 signs up and type 1 cancels. Any other type is refused without touching the
            // melee.
            const int rs = type == 0 ? _melee.signUp(role, legion->id, legion->name, legion->level,
                                                     call.fields["fightInfos"], call.now, call.serverTime)
                         : type == 1 ? _melee.cancel(role, legion->id, call.now)
                                     : BAD_REQUEST;
            if (rs != 0) return refused(rs);
            // Read again after the change, so the reply tells the new enrolment and the cooldown
            // as it now stands.
            return Value::map({{"rs", 0}, {"isEnroll", _melee.entryOf(role.playerId()) ? 1 : 0},
                               {"enrollCoolTime", whole(_melee.coolLeft(role.account(), call.now))}});
        }
        case 330004: {
            const DevMelee::Entry* entry = _melee.entryOf(role.playerId());
            return Value::map({{"rs", 0}, {"fightInfos", entry ? entry->fightInfos : Value::list()}});
        }
        case 330005:
            // The first argument picks the scope: 1 for all reports, 2 for the legion's, 3 for the
            // role's own.
            return Value::map({{"rs", 0},
                               {"allReportInfos", _melee.reports(1, legion->id, role.playerId())},
                               {"legionReportInfos", _melee.reports(2, legion->id, role.playerId())},
                               {"personalReportInfos", _melee.reports(3, legion->id, role.playerId())},
                               {"combatProgress", _melee.combatProgress(call.now)}});
        case 330007:
        case 330008: {
            // Both rankings share one reply shape; the command decides the rows, the name to look
            // for and the reward group.
            const Value ranks = call.cmdId == 330007 ? _melee.memberRanks() : _melee.legionRanks();
            const std::string mine = call.cmdId == 330007 ? role.name : legion->name;
            // Rank 0 stands for a role or legion that isn't in the ranking; a row with the same
            // name replaces it.
            Value own = Value::map({{"rank", 0}, {"name", mine}});
            for (const Value& row : ranks.items())
                if (row["name"].asText() == mine) own = row;
            return Value::map({{"rs", 0}, {"rankingreward", call.cmdId == 330007 ? MEMBER_REWARDS : LEGION_REWARDS},
                               {"myInfos", own}, {"memberInfos", ranks}});
        }
        default: return std::nullopt;
    }
}

Value DevWarlordsRules::status(DevRole& role, uint64_t legionId, const DevCall& call) {
    // Rounds follow each other in fixed periods of call.now, while the date sent is wall time. If
    // the period were 600, a now of 1250.5 would be 50.5 into its round, leaving 549.5, so
    // nextDate is serverTime + 550. Exactly on a boundary a full period is added.
    const double into = std::fmod(std::max(call.now, 0.0), DevBattleActivities::MELEE_PERIOD);
    const int64_t nextRound = call.serverTime + whole(DevBattleActivities::MELEE_PERIOD - into);
    const DevMelee::Side* side = _melee.sideOf(legionId);
    const int64_t state = _melee.state(call.now);
    return Value::map(
        {{"rs", 0},
         {"legionMelee",
          Value::map({{"state", state},
                      {"stateReason", state == 3 || state == 0 ? (_melee.failed() ? 1 : 0) : 0},
                      {"nextStateTime", DevBattleActivities::meleeNextStateTime(call.now)},
                      {"nextDate", nextRound},
                      {"enrollCoolTime", whole(_melee.coolLeft(role.account(), call.now))},
                      {"isEnroll", _melee.entryOf(role.playerId()) ? 1 : 0},
                      {"legionEnrollNum", side ? static_cast<int64_t>(side->entries.size()) : 0}})}});
}

}  // namespace testsupport
