/*
 * Runs teams on the world map as a small state machine driven by the clock. send() takes the
 * soldiers out of the role and stores a March; settle() carries it from Going through Collecting
 * or a fight to Returning, and finish() gives soldiers and goods back. A garrison stays in Staying
 * until speedUpOrRecall() turns it round. Both requests settle first, so they decide on the state
 * as of `now`. Steps are timed from the end of the step before, not from the moment settle()
 * happens to run.
 */
#include "support/devserver/DevMarches.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace testsupport {
namespace {

using engine::Value;

// Posts run from 1 to this number; team members with another post are skipped.
constexpr int MAX_POST = 6;

}  // namespace

int64_t DevMarches::marchSeconds(Tile from, Tile to) {
    const double tiles = std::hypot(double(to.first - from.first), double(to.second - from.second));
    // Straight-line distance, rounded up: from (0, 0) to (3, 4) is 5 tiles, so 30 seconds, and a
    // diagonal neighbour at 1.41 tiles takes 9. Very short distances are raised to MIN_SECONDS.
    return std::max(MIN_SECONDS, static_cast<int64_t>(std::ceil(tiles * SECONDS_PER_TILE)));
}

Value DevMarches::send(DevRole& role, const Value& request, bool garrison, double now) {
    // Teams due home by now must rejoin first, so that their soldiers count in the check below.
    settle(now);
    const Tile target{request["x"].asInt(), request["y"].asInt()};
    const auto& map = _world.states().get<DevWorldMap>();
    const Value tile = map.tile(target.first, target.second);
    const int64_t type = tile["tileType"].asInt();
    const Tile home = _world.states().get<DevCityTiles>().tileOf(role);
    const bool city = type == DevWorldMap::BUILDING;
    // Refuses the role's own city, any tile that is neither a city nor a resource point, and a
    // garrison sent to anything but a city.
    if (target == home || (!city && type != DevWorldMap::RESOURCE) || (garrison && !city))
        return Value::map({{"rs", NOT_A_TARGET}});
    // Protection stops attacks only; a garrison may still go in.
    if (city && !garrison && tile["buildingInfo"]["protect"].asInt() == 1) return Value::map({{"rs", PROTECTED}});
    // Totals by soldier type over all posts. Two stacks of 60 of one type need 120, so a role
    // holding 100 is refused although each stack alone would pass.
    std::map<int, int64_t> wanted;
    std::vector<DevFighter> team;
    // The insert comes last in the skip condition below, so a member dropped for having no
    // soldiers does not use up its post.
    std::set<int> posts;
    for (const Value& member : request["team"].items()) {
        const int post = member["post"].asInt32(), typeId = member["typeid"].asInt32();
        const int64_t num = member["num"].asInt();
        // One stack a post: a second member there neither marches nor leaves the city.
        if (post < 1 || post > MAX_POST || num <= 0 || !posts.insert(post).second) continue;
        wanted[typeId] += num;
        DevFighter fighter{post, typeId, num};
        // Heroes strengthen the fighter as the team sets out, and the March keeps that version;
        // arrive() does not look at the heroes again.
        if (const DevHeroes* heroes = role.states().find<DevHeroes>()) heroes->strengthen(fighter);
        team.push_back(fighter);
    }
    bool enough = !team.empty();
    // Every type is checked before any soldier is taken, so a refused team leaves the role
    // unchanged.
    for (const auto& [typeId, num] : wanted) enough = enough && role.soldier(typeId) >= num;
    if (!enough) return Value::map({{"rs", BAD_TEAM}});
    for (const auto& [typeId, num] : wanted) role.setSoldier(typeId, role.soldier(typeId) - num);

    March m;
    m.id = ++_lastId;
    m.account = role.account();
    m.garrison = garrison;
    m.team = team;
    m.start = home;
    m.target = target;
    m.phase = Phase::Going;
    m.from = now;
    m.until = now + static_cast<double>(marchSeconds(home, target));
    // A city leaves resRow at 0, and that is how arrive() and finish() tell it from a resource
    // point.
    if (city) {
        m.targetName = tile["buildingInfo"]["name"].asText();
        m.targetLevel = tile["buildingInfo"]["level"].asInt();
    } else {
        const Value point = map.resourceRow(tile["resPointId"].asInt32());
        m.resRow = tile["resPointId"].asInt32();
        m.targetName = point["name"].asText();
        m.targetLevel = point["level"].asInt();
        m.product = point["product"].asInt();
    }
    for (const DevFighter& f : team) m.load += f.num * _tables.byId("ArmKindsConfig", f.typeId)["load"].asInt();
    push(role, _marches.emplace(m.id, m).first->second, now);
    return Value::map({{"rs", 0}});
}

Value DevMarches::speedUpOrRecall(DevRole& role, int64_t id, double now) {
    settle(now);
    // Another role's team is answered the same as an unknown id.
    auto it = _marches.find(id);
    if (it == _marches.end() || it->second.account != role.account())
        return Value::map({{"rs", NOT_OURS}});
    March& m = it->second;
    if (m.phase == Phase::Collecting || m.phase == Phase::Staying) {
        // The amount must be fixed before comeBack(), which overwrites the phase and start time
        // that collectedAt() works from.
        m.collected = collectedAt(m, now);
        comeBack(m, now);
        push(role, m, now);
        return Value::map({{"rs", 0}});
    }
    // Gold is charged per started minute: 60 seconds left cost (60 + 59) / 60 = 1, and 61 seconds
    // cost 2. A returning team can be sped up as well as an outgoing one.
    const int64_t cost = (DevRole::secondsLeft(m.until, now) + 59) / 60;
    if (role.attr(GOLD) < cost) return Value::map({{"rs", NO_GOLD}});
    role.setAttr(GOLD, role.attr(GOLD) - cost);
    m.until = now;
    // Making the team due and settling runs the normal arrival with its pushes. A returning team
    // is erased here, so `m` must not be used after this call.
    settle(now);
    return Value::map({{"rs", 0}});
}

void DevMarches::endAll(DevRole& role) {
    for (auto it = _marches.begin(); it != _marches.end();) {
        if (it->second.account != role.account()) {
            ++it;
            continue;
        }
        // The soldiers go home without waiting and without an arrival, so a team still on its way
        // does not fight.
        finish(it->second, role);
        it = _marches.erase(it);
    }
}

// Shows the teams as last settled; being const, it moves none of them on.
Value DevMarches::taskTeams(const DevRole& role, double now) const {
    Value list = Value::list();
    for (const auto& [id, m] : _marches)
        if (m.account == role.account()) list.push(record(m, now));
    return list;
}

void DevMarches::settle(double now) {
    for (auto it = _marches.begin(); it != _marches.end();) {
        March& m = it->second;
        DevRole* role = _world.role(m.account);
        // A team whose role is gone is dropped without finish(), as there is nobody to return
        // soldiers to or to tell.
        if (!role) {
            it = _marches.erase(it);
            continue;
        }
        bool changed = false;
        // A team may pass more than one step in a long clock step.
        for (bool moved = true; moved;) {
            // Suppose arrival was at 100, load is 50, product is 5 and now is 200. One pass starts
            // collecting at 100, the next finds the load full at 110 and turns the team back from
            // 110. A return of 30 seconds then ends at 140, so the team is finished in this same
            // call.
            moved = false;
            if (m.phase == Phase::Going && DevRole::due(m.until, now)) {
                arrive(m, *role);
                moved = changed = true;
            } else if (m.phase == Phase::Collecting &&
                       DevRole::due(m.from + double(m.load) / double(std::max<int64_t>(m.product, 1)), now)) {
                m.collected = m.load;
                // The return counts from the moment the load was full. Raising product to at least
                // 1 keeps the division from having a zero divisor.
                comeBack(m, m.from + double(m.load) / double(std::max<int64_t>(m.product, 1)));
                moved = changed = true;
            }
        }
        // A team that gets home in this call pushes only its end, 80103, since the `continue`
        // skips the push of its changed record.
        if (m.phase == Phase::Returning && DevRole::due(m.until, now)) {
            finish(m, *role);
            it = _marches.erase(it);
            continue;
        }
        if (changed) push(*role, m, now);
        ++it;
    }
}

void DevMarches::arrive(March& m, DevRole& role) {
    // The scheduled arrival, not the current time, so a late settle() does not lengthen the next
    // step.
    const double at = m.until;
    if (m.resRow) {
        m.phase = Phase::Collecting;
        m.from = at;
        return;
    }
    if (m.garrison) {
        m.phase = Phase::Staying;
        m.from = at;
        return;
    }
    // The city is defended by one stack of the table's first soldier kind at post 1: level 3 gives
    // 3 * 10 = 30 soldiers. With an empty table there are no defenders.
    const std::vector<Value>& kinds = _tables.rows("ArmKindsConfig");
    std::vector<DevFighter> defenders;
    if (!kinds.empty())
        defenders.push_back({1, kinds.front()["ID"].asInt32(), m.targetLevel * GARRISON_PER_LEVEL});
    // The seed depends only on the march and the role's number: march 2 of role number 3 gives 2 *
    // 7919 + 3 = 15841.
    const uint64_t seed = static_cast<uint64_t>(m.id) * 7919 + static_cast<uint64_t>(role.number());
    const DevBattleOutcome outcome = _resolver.resolve(m.id, 0, m.team, defenders, seed);
    for (DevFighter& f : m.team) {
        auto lost = outcome.lost.find(f.typeId);
        if (lost == outcome.lost.end()) continue;
        const int64_t gone = std::min(f.num, lost->second);
        f.num -= gone;
    }
    // The team turns back whoever won, even with no survivors; finish() then has no soldiers to
    // return.
    comeBack(m, at);
}

void DevMarches::comeBack(March& m, double at) {
    m.phase = Phase::Returning;
    m.from = at;
    // The way home takes as long as the way out, since the distance is the same in both
    // directions.
    m.until = at + static_cast<double>(marchSeconds(m.start, m.target));
}

// Leaves the team in _marches; both callers erase it straight afterwards, or the soldiers would be
// returned again.
void DevMarches::finish(const March& m, DevRole& role) {
    for (const DevFighter& f : m.team)
        if (f.num > 0) role.setSoldier(f.typeId, role.soldier(f.typeId) + f.num);
    if (m.resRow && m.collected > 0) {
        // The resource point's restype is itself the role attribute that receives the goods.
        const int resource = _tables.byId("ResourcePointConfig", m.resRow)["restype"].asInt32();
        role.setAttr(resource, role.attr(resource) + m.collected);
        role.deeds.collected += m.collected;
    }
    role.journal().push(8, 80103, Value::map({{"rs", 0}, {"id", m.id}}));
}

int64_t DevMarches::collectedAt(const March& m, double at) const {
    // Outside Collecting the stored amount stands, fixed when the team turned back.
    if (m.phase != Phase::Collecting) return m.collected;
    // Only whole units count, up to the load: with product 5, 3.5 seconds give floor(17.5) = 17.
    const auto amount = static_cast<int64_t>(std::floor((at - m.from) * double(m.product)));
    return std::clamp<int64_t>(amount, 0, m.load);
}

Value DevMarches::record(const March& m, double now) const {
    int type = MARCH;
    int64_t total = 0, already = 0;
    Tile at = m.target, from = m.start;
    switch (m.phase) {
        case Phase::Going:
            type = m.garrison ? TO_GARRISON : MARCH;
            // The whole length of the march; what is left at `now` is subtracted to get the time
            // passed. From 100 until 130, at 110, that is 30 in total and 10 passed.
            total = DevRole::secondsLeft(m.until, m.from);
            already = total - DevRole::secondsLeft(m.until, now);
            break;
        case Phase::Collecting:
            type = COLLECT;
            // While collecting, totalTime and alreadyTime carry amounts of goods, not seconds.
            total = m.load;
            already = collectedAt(m, now);
            break;
        case Phase::Staying: type = GARRISON; break;
        case Phase::Returning:
            type = RETURN;
            // A returning team is shown with its ends swapped: it heads for its own city and
            // starts from the target.
            at = m.start;
            from = m.target;
            total = DevRole::secondsLeft(m.until, m.from);
            already = total - DevRole::secondsLeft(m.until, now);
            break;
    }
    Value members = Value::list();
    int64_t soldiers = 0, capacity = 0;
    for (const DevFighter& f : m.team) {
        members.push(Value::map({{"post", f.post}, {"typeid", f.typeId}, {"num", f.num}}));
        soldiers += f.num;
        // Capacity counts the soldiers still in the team times their kind's atk, so it falls with
        // losses, as do both soldier counts.
        capacity += f.num * _tables.byId("ArmKindsConfig", f.typeId)["atk"].asInt();
    }
    return Value::map({{"id", m.id},
                       {"type", type},
                       {"totalTime", total},
                       {"alreadyTime", already},
                       {"product", m.product},
                       {"load", m.load},
                       {"x", at.first},
                       {"y", at.second},
                       {"startx", from.first},
                       {"starty", from.second},
                       {"name", m.targetName},
                       {"level", m.targetLevel},
                       {"capacity", capacity},
                       {"soldierNum", soldiers},
                       {"maxSoldierNum", soldiers},
                       {"fightInfos", members}});
}

void DevMarches::push(DevRole& role, const March& m, double now) {
    role.journal().push(8, 80104, Value::map({{"rs", 0}, {"taskTeamInfo", record(m, now)}}));
}

}  // namespace testsupport
