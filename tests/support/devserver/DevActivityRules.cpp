/*
 * Answers the activity commands by bringing the role's DevActivities up to the request's time and
 * then passing the work on to it or to DevTimedEvents. newRole() attaches both states, which the
 * later calls look up on the role. addToRoleData() sends the first lists and remembers the hall in
 * `toldState`; from then on answered() compares against that text and pushes a new hall when it
 * differs. Spending ranks are not stored but worked out from the world's roles each time they are
 * needed.
 */
#include "support/devserver/DevActivityRules.h"

#include <algorithm>

#include "support/devserver/DevActivities.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTimedEvents.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int LEVEL = 110;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

void DevActivityRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevActivities>(role, _tables);
    role.states().add<DevTimedEvents>(role, _tables, static_cast<uint64_t>(role.number()));
}

void DevActivityRules::addToRoleData(const DevWorld& world, DevRole& role, Value& actor, Value& data,
                                     int64_t wallSeconds) {
    auto* activities = role.states().find<DevActivities>();
    if (!activities) return;
    activities->look(wallSeconds);
    const Value hall = activities->hallList(rankOf(world, role));
    // Remembers exactly the hall sent here, so answered() has something to compare with.
    activities->toldState = hall.toJson();
    data.set("activitys", hall);
    data.set("limitActivitys", activities->limitedList());
    actor.set("totalOnlineTime", activities->onlineToday());
    if (auto* events = role.states().find<DevTimedEvents>()) {
        events->dayOf(wallSeconds);
        data.set("turntableInfos", events->turntableInfos());
        data.set("kindreward", events->kindreward());
        data.set("theleague", events->theleague());
    }
}

void DevActivityRules::answered(const DevCall& call) {
    auto* activities = call.role->states().find<DevActivities>();
    // An empty `toldState` means that the role data has not gone out yet, so there is no earlier
    // hall to update.
    if (!activities || activities->toldState.empty()) return;
    activities->look(call.serverTime);
    const Value hall = activities->hallList(rankOf(_world, *call.role));
    const std::string now = hall.toJson();
    if (now == activities->toldState) return;
    // Updated along with the push, so the same hall is not pushed again after the next request.
    activities->toldState = now;
    call.role->journal().push(23, 230007, Value::map({{"activityInfo", hall}}));
}

std::optional<Value> DevActivityRules::answer(const DevCall& call) {
    // The activity commands need a role; without one this returns no answer instead of a refusal.
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    auto& activities = role.state<DevActivities>();
    // Runs before the command is chosen, so a claim just after midnight already meets the new
    // day's online rows.
    activities.look(call.serverTime);
    switch (call.cmdId) {
        case 230001: return claim(call.fields, role);
        case 230008: return close(call.fields, role);
        case 230010:
        case 230011: return Value::map({{"rs", 0}});
        case 230012: return Value::map({{"rs", 0}, {"totalOnlineTime", activities.onlineToday()}});
        case 230013:
            return Value::map({{"rs", 0},
                               {"activityRankInfo", Value::list({Value::map({{"activityid", DevActivities::SPEND_RANK},
                                                                            {"rank", rankOf(_world, role)}})})}});
        case 230019: return ranking(call.fields, role);
        case 230022:
        case 230023:
        case 230024:
        case 230025: return timedEvent(call);
        default: return refused(BAD_REQUEST);
    }
}

Value DevActivityRules::timedEvent(const DevCall& call) {
    DevTimedEvents& events = call.role->state<DevTimedEvents>();
    events.dayOf(call.serverTime);
    switch (call.cmdId) {
        case 230022: return events.turn(call.fields);
        case 230023: return events.claimTier(call.fields);
        case 230024: return events.recruit(call.fields);
        // This is 230025: answer() passes on four commands, and the other three have their own
        // case.
        default: return events.train(call.fields);
    }
}

Value DevActivityRules::claim(const Value& request, DevRole& role) {
    const int64_t id = request["activityId"].asInt();
    // `sort` alone picks the row. The `effectId` of the request is merely echoed in the reply and
    // does not affect the reward.
    const int64_t rs = role.state<DevActivities>().claim(id, request["sort"].asInt());
    if (rs == 0) return Value::map({{"rs", 0}, {"activityId", id}, {"effectId", request["effectId"]}});
    // The numbers compared are DevActivities' row states, while CLAIMED and NOT_REACHED here are
    // reply codes: state 4 becomes -6, state 3 becomes -3 and the rest -1.
    return refused(rs == 4 ? CLAIMED : rs == 3 ? NOT_REACHED : BAD_REQUEST);
}

Value DevActivityRules::close(const Value& request, DevRole& role) {
    auto& activities = role.state<DevActivities>();
    Value closed = Value::list();
    for (const Value& id : request["checkActivityIds"].items()) {
        const Value record = activities.record(id.asInt(), 0);
        // An ended activity has a null record, so ended() is asked first and the record's fields
        // matter only while it runs. Ids closed earlier or unknown count as ended and are named in
        // the reply too.
        bool done = activities.ended(id.asInt());
        // ONLINE has `endjudge` 0 and stays open even with both rows claimed, since its claims
        // start again the next day. LOGIN_DAYS closes when all three rows are in state 4; one
        // unclaimed row keeps it open.
        if (!done && record["endjudge"].asInt() != 0) {
            done = true;
            for (const Value& row : record["effectInfos"].items())
                if (row["iscanget"].asInt() != 4) done = false;
        }
        if (!done) continue;
        activities.closed.insert(id.asInt());
        closed.push(id);
    }
    return Value::map({{"rs", 0}, {"activityIds", closed}});
}

std::vector<DevRole*> DevActivityRules::spenders(const DevWorld& world) {
    std::vector<DevRole*> ranked;
    // Roles that spent nothing or have no name yet are left out, and so have no rank.
    for (DevRole* r : world.roles())
        if (r->attr(SPENT) > 0 && !r->name.empty()) ranked.push_back(r);
    // The stable sort keeps equal spenders in the order of world.roles(), so ties do not swap
    // places between calls while that order holds.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const DevRole* a, const DevRole* b) { return a->attr(SPENT) > b->attr(SPENT); });
    return ranked;
}

int64_t DevActivityRules::rankOf(const DevWorld& world, const DevRole& role) {
    const std::vector<DevRole*> ranked = spenders(world);
    const auto it = std::find(ranked.begin(), ranked.end(), &role);
    // Returns 0 for a role outside the ranking. Ties get separate ranks: spendings of 500, 300 and
    // 300 give 1, 2 and 3.
    return it == ranked.end() ? 0 : static_cast<int64_t>(it - ranked.begin()) + 1;
}

Value DevActivityRules::ranking(const Value& request, DevRole& role) const {
    if (request["activityid"].asInt() != DevActivities::SPEND_RANK) return refused(BAD_REQUEST);
    const std::vector<DevRole*> ranked = spenders(_world);
    Value rows = Value::list();
    for (std::size_t i = 0; i < ranked.size() && i < RANK_SIZE; ++i) {
        rows.push(Value::map({{"rank", static_cast<int64_t>(i) + 1},
                              {"name", ranked[i]->name},
                              {"level", ranked[i]->attr(LEVEL)},
                              {"rankValue", ranked[i]->attr(SPENT)},
                              {"playerId", DevRole::idBytes(ranked[i]->playerId())}}));
    }
    // The role's own rank is not capped by RANK_SIZE: a role in place 25 is told 25 although the
    // rows stop at 20.
    return Value::map({{"rs", 0},
                       {"activityRankInfos", rows},
                       {"myRankInfo", Value::map({{"rank", rankOf(_world, role)}, {"rankValue", role.attr(SPENT)}})}});
}

}  // namespace testsupport
