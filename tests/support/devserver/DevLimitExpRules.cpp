/*
 * Answers the expedition's commands for its panel, resets and sweeps, and records won stages for
 * all roles to see. Each call with a role first moves that role's expedition to the current day
 * and pays what a sweep has earned by now; the command then acts on that state. Wins arrive by
 * another way: a battle leaves a pending pass on the expedition, and answered turns it into an
 * entry of the shared passes with a replay.
 */
#include "support/devserver/DevLimitExpRules.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "support/devserver/DevExpedition.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevReplays.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr uint32_t INFO = 60100, RESET = 60101, SWEEP = 60102, STOP = 60103, SWEEP_OVER = 60105;
constexpr uint32_t BATTLE_START = 50000;
constexpr int HIGHEST_CAPACITY = 30, LEVEL = 110;

// Formats in the time zone of the machine. A year of four digits makes 16 characters, well within
// the buffer.
std::string passTime(int64_t serverTime) {
    const std::time_t t = static_cast<std::time_t>(serverTime);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

void DevExpeditionPasses::add(int64_t stage, const Value& pass) {
    Stage& passes = _byStage[stage];
    // The first pass is set once and then stays, while near keeps the newest at the front. A
    // stage's first win therefore stands in both until newer ones push it out of near.
    if (passes.first.isNull()) passes.first = pass;
    passes.near.push_front(pass);
    // One pass is added at a time, so dropping one is enough to hold the limit.
    if (passes.near.size() > NEAR_PASSES) passes.near.pop_back();
}

// Looks up without creating an entry; nullptr means nobody has passed the stage yet.
const DevExpeditionPasses::Stage* DevExpeditionPasses::of(int64_t stage) const {
    const auto it = _byStage.find(stage);
    return it == _byStage.end() ? nullptr : &it->second;
}

// The passes are placed in the world's states, not in a role's, which is what lets every role see
// the same winners.
DevLimitExpRules::DevLimitExpRules(const DevServices& services)
    : _services(services), _passes(services.world.states().add<DevExpeditionPasses>()) {}

// answer asks for this state on each call with a role, so it has to be added when the role is
// made.
void DevLimitExpRules::newRole(DevRole& role, double) { role.states().add<DevExpedition>(role.tables()); }

// Pays the role and describes the payment for the reply. The ids are gathered and given in one
// call, while the list spells out each id's triples; an id that appears twice is listed twice.
Value DevLimitExpRules::rewardsOf(const std::vector<int64_t>& fixedRewards, DevRole& role) const {
    Value ids = Value::list();
    Value listed = Value::list();
    for (int64_t id : fixedRewards) {
        ids.push(id);
        for (const Value& triple : DevTables::json(_services.tables.byId("FixRewardConfig", id)["reward"]).items())
            listed.push(Value::map({{"power", triple[0]}, {"typeid", triple[1]}, {"num", triple[2]}}));
    }
    role.give(ids);
    return listed;
}

std::optional<Value> DevLimitExpRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevExpedition& expedition = call.role->state<DevExpedition>();
    // These steps run before the command is looked at, so even a command answered with nullopt
    // below settles the sweep. The rewards paid here are not listed in the reply.
    expedition.dayOf(localDay(call.serverTime));
    std::vector<int64_t> swept;
    expedition.settleSweep(call.now, swept);
    rewardsOf(swept, *call.role);
    switch (call.cmdId) {
        case INFO:
            return info(call, expedition);
        case RESET:
            return Value::map({{"rs", expedition.reset(call.fields["id"].asInt())}});
        case SWEEP:
            return Value::map({{"rs", expedition.startSweep(call.now)}});
        case STOP: {
            // Asked after the settling above, so the test sees the sweep as it stands now, and
            // what was paid there comes before the rewards of stopping.
            if (!expedition.sweeping()) return Value::map({{"rs", DevExpedition::NOT_NOW}});
            return Value::map({{"rs", 0}, {"rewards", rewardsOf(expedition.stopSweep(call.now), *call.role)}});
        }
        // Reports the time left and pays nothing itself; rewards already earned were given above.
        case SWEEP_OVER:
            return Value::map({{"rs", 0}, {"moptime", expedition.sweepLeft(call.now)}});
        default:
            return std::nullopt;
    }
}

Value DevLimitExpRules::info(const DevCall& call, DevExpedition& expedition) const {
    struct Ranked {
        const DevRole* role;
        int64_t grade;
    };
    std::vector<Ranked> ranked;
    for (const DevRole* role : _services.world.roles()) {
        // Roles without an expedition or with a grade of 0 stay off the board.
        const DevExpedition* theirs = role->states().find<DevExpedition>();
        if (theirs && theirs->grade() > 0) ranked.push_back({role, theirs->grade()});
    }
    // Highest first; equal grades in the order of the roles' ids, so a list repeats exactly.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.grade != b.grade ? a.grade > b.grade : a.role->playerId() < b.role->playerId();
    });
    Value board = Value::list();
    // Stays 0 when the caller has no grade or stands below the last listed rank; the grade itself
    // is sent in either case.
    int64_t own = 0;
    for (std::size_t i = 0; i < ranked.size() && i < MAX_RANKS; ++i) {
        const int64_t index = static_cast<int64_t>(i) + 1;
        if (ranked[i].role == call.role) own = index;
        board.push(Value::map({{"index", index},
                               {"name", ranked[i].role->name},
                               {"fight", ranked[i].role->attr(HIGHEST_CAPACITY)},
                               {"grade", ranked[i].grade}}));
    }
    const bool sweeping = expedition.sweeping();
    Value reply = Value::map({{"rs", 0},
                              {"id", expedition.id()},
                              {"maxId", expedition.maxId()},
                              {"ismop", sweeping ? 1 : 0},
                              {"moptime", sweeping ? expedition.sweepLeft(call.now) : 0},
                              {"fightCount", expedition.fights()},
                              {"backCount", expedition.resets()},
                              {"myIndexInfo", Value::map({{"index", own}, {"grade", expedition.grade()}})},
                              {"allIndexInfo", board}});
    Value near = Value::list();
    // The passes shown are those of the caller's current stage. If nobody has won it, firstPass is
    // left out of the reply while nearPass is sent as an empty list.
    if (const DevExpeditionPasses::Stage* passes = _passes.of(expedition.id())) {
        reply.set("firstPass", passes->first);
        for (const Value& pass : passes->near) near.push(pass);
    }
    reply.set("nearPass", near);
    return reply;
}

// A won fight of a stage (told by the battles) joins the stage's passes,
// its battle kept for the replays.
void DevLimitExpRules::answered(const DevCall& call) {
    if (call.cmdId != BATTLE_START) return;
    DevExpedition* expedition = call.role->states().find<DevExpedition>();
    if (!expedition || !expedition->pendingPass) return;
    // Copied first, because reset destroys the pending pass. Clearing it keeps the next battle
    // start from recording the same win again.
    const DevExpedition::Pass pass = *expedition->pendingPass;
    expedition->pendingPass.reset();
    DevReplays& replays = DevReplays::of(_services.world.states());
    const int64_t battleId = replays.nextId();
    // The replay is stored under the id before the pass that names it is published; the pass
    // carries the id alone, not the battle.
    replays.keep(battleId, pass.battlePush);
    _passes.add(pass.stage, Value::map({{"name", call.role->name},
                                        {"lv", call.role->attr(LEVEL)},
                                        {"time", passTime(call.serverTime)},
                                        {"battleId", battleId}}));
}

}  // namespace testsupport
