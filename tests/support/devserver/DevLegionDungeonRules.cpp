/*
 * Runs the legion dungeon on two kinds of state: progress shared by a whole legion, and each
 * role's own fights and boxes. Every command first finds the role's legion and rolls its day over,
 * then reads or changes that state. Player fights and the scripted members' timed hits both lower
 * an event through damage(), which alone passes events and opens the next. A fight answers with a
 * bare rs, and its battle and the changed events follow through the journal.
 */
#include "support/devserver/DevLegionDungeonRules.h"

#include <algorithm>

#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int64_t LEGION_BATTLE = 6;
constexpr uint32_t BATTLE_MODULE = 5, BATTLE_START = 50000, DUNGEON_MODULE = 27, PROGRESS = 270004;
constexpr int TAEL = 201;

// Ids count from 1, hence the shift: 5 gives 4 / 5 + 1 = 1, and 6 gives 5 / 5 + 1 = 2.
int64_t chapterOf(int64_t id) { return (id - 1) / DevLegionDungeons::PLACES + 1; }

}  // namespace

// A legion's progress is made on first request, with event 1 open and the rest locked. The
// reference stays good while other legions are added, since std::map does not move its elements.
DevLegionDungeons::Progress& DevLegionDungeons::of(uint64_t legionId) {
    auto [it, made] = _byLegion.try_emplace(legionId);
    if (made)
        for (int64_t id = 1; id <= EVENTS; ++id) it->second.left[id] = id == 1 ? OPEN : LOCKED;
    return it->second;
}

bool DevLegionDungeons::damage(Progress& progress, int64_t eventId, int64_t share) {
    int64_t& left = progress.left[eventId];
    // Covers both the locked -1 and the passed 0, so an event cannot be passed twice.
    if (left <= 0) return false;
    // The floor at 0 matters because a negative rest would read as locked. From 10000, six hits of
    // 1500 leave 1000 and the seventh gives 0, not -500.
    left = std::max<int64_t>(0, left - share);
    if (left > 0) return false;
    progress.maxPassId = std::max(progress.maxPassId, eventId);
    if (eventId < EVENTS) progress.left[eventId + 1] = OPEN;
    return true;
}

void DevLegionDungeons::settle(double now) {
    for (auto& [legionId, progress] : _byLegion) {
        const DevLegions::Legion* legion = _legions.legion(legionId);
        if (!legion) continue;
        // The first settle only sets the clock, so time before it earns no hits.
        if (progress.nextScripted < 0) progress.nextScripted = now + SCRIPTED_SECONDS;
        // Steps from the planned time, not from `now`, so a late settle catches up and keeps the
        // rhythm: planned at 700 and settled at 2000, it handles 700, 1300 and 1900 and leaves
        // 2500.
        for (; DevRole::due(progress.nextScripted, now); progress.nextScripted += SCRIPTED_SECONDS) {
            const bool anyOnline = std::any_of(legion->members.begin(), legion->members.end(),
                                               [](const DevLegions::Member& m) { return m.account.empty() && m.online; });
            // The loop still advances, so an interval with no scripted member online is used up
            // without damage.
            if (!anyOnline) continue;
            // The map is ordered by id, so this finds the lowest event still to be beaten; once
            // all are passed there is none.
            auto open = std::find_if(progress.left.begin(), progress.left.end(),
                                     [](const auto& e) { return e.second > 0; });
            if (open != progress.left.end()) damage(progress, open->first, SCRIPTED_DAMAGE);
        }
    }
}

// DevLegions must already be among the world's states. The dungeons keep a reference to it, so
// `_legions` has to stay declared before `_dungeons`, as members are initialised in that order.
DevLegionDungeonRules::DevLegionDungeonRules(const DevServices& services, DevBattleRules& battles)
    : _services(services),
      _battles(battles),
      _legions(services.world.states().get<DevLegions>()),
      _dungeons(services.world.states().add<DevLegionDungeons>(_legions)) {}

void DevLegionDungeonRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevLegionDungeonDay>(); }

// at() throws on an unknown id, so callers pass only ids from 1 to EVENTS.
Value DevLegionDungeonRules::events(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day,
                                    const std::vector<int64_t>& ids) const {
    Value list = Value::list();
    for (int64_t id : ids)
        list.push(Value::map({{"id", id},
                              {"chapter", chapterOf(id)},
                              {"curProgress", progress.left.at(id)},
                              {"haveBox", day.boxes.count(id) ? 1 : 0}}));
    return list;
}

Value DevLegionDungeonRules::summary(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day) {
    Value chapters = Value::list();
    std::vector<int64_t> all;
    for (int64_t c = 1; c <= DevLegionDungeons::EVENTS / DevLegionDungeons::PLACES; ++c) {
        int64_t left = 0, boxes = 0, won = 0;
        bool open = false;
        for (int64_t p = 1; p <= DevLegionDungeons::PLACES; ++p) {
            const int64_t id = (c - 1) * DevLegionDungeons::PLACES + p;
            all.push_back(id);
            const int64_t progressLeft = progress.left.at(id);
            // Locked events count as left too: a chapter standing at 0, 0, 4000, -1, -1 has 3 left
            // and 2 won.
            if (progressLeft != 0) ++left;
            if (progressLeft != DevLegionDungeons::LOCKED) open = true;
            if (day.boxes.count(id)) ++boxes;
            if (progressLeft == 0) ++won;
        }
        // A chapter whose places are all locked is left out of the chapter list, though its events
        // are in `all` and still go out.
        if (!open) continue;
        chapters.push(Value::map({{"id", c}, {"openFlag", 1}, {"curCapterCount", left},
                                  {"maxCapterCount", DevLegionDungeons::PLACES}, {"curBoxCount", boxes},
                                  {"maxBoxCount", won}}));
    }
    return Value::map({{"rs", 0}, {"curCount", CHALLENGES - static_cast<int64_t>(day.fought.size())},
                       {"dungeonInfos", chapters}, {"eventInfos", events(progress, day, all)},
                       {"maxPassId", progress.maxPassId}});
}

int DevLegionDungeonRules::mayFight(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day,
                                    int64_t id) const {
    const auto event = progress.left.find(id);
    if (event == progress.left.end()) return BAD_REQUEST;
    if (event->second <= 0) return NOT_ALLOWED;
    // Two limits share one code: this event was already fought today, or the day's challenges are
    // used up.
    if (day.fought.count(id) || static_cast<int64_t>(day.fought.size()) >= CHALLENGES) return SHORT;
    return 0;
}

std::optional<Value> DevLegionDungeonRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevLegions::Legion* legion = _legions.legionOf(call.role->playerId());
    if (!legion) return Value::map({{"rs", NOT_ALLOWED}});
    DevLegionDungeons::Progress& progress = _dungeons.of(legion->id);
    DevLegionDungeonDay& day = call.role->state<DevLegionDungeonDay>();
    const int64_t today = localDay(call.serverTime);
    // The day rolls over on the first command of a new day, whichever it is. Only the fights are
    // cleared; unopened boxes stay.
    if (day.day != today) {
        day.day = today;
        day.fought.clear();
    }
    const int64_t id = call.fields["id"].asInt();
    switch (call.cmdId) {
        case 270000:
            return summary(progress, day);
        case 270001:
            return Value::map({{"rs", mayFight(progress, day, id)}});
        case 270002:
            if (!call.fields.has("infos")) return Value::map({{"rs", mayFight(progress, day, id)}});
            return fight(call, progress, day);
        case 270003:
            return openBox(call, day);
        case 270004: {
            Value reply = summary(progress, day);
            reply.erase("dungeonInfos");
            return reply;
        }
        default:
            return std::nullopt;
    }
}

Value DevLegionDungeonRules::fight(const DevCall& call, DevLegionDungeons::Progress& progress,
                                   DevLegionDungeonDay& day) {
    const int64_t id = call.fields["id"].asInt();
    // The check is repeated here because an earlier ask reserves nothing: the legion may have
    // passed the event since.
    if (const int refused = mayFight(progress, day, id)) return Value::map({{"rs", refused}});
    DevRole& role = *call.role;
    Value given;
    const Value request = Value::map({{"type", LEGION_BATTLE}, {"id", id}, {"infos", call.fields["infos"]}});
    DevBattleOutcome outcome = _battles.resolveFight(request, role, given);
    // Every challenge pays its rewards, a lost one too; the result lists them.
    if (!outcome.won) given = _battles.reward(LEGION_BATTLE, id, role);
    outcome.battle["reward"].set("rewardInfo", given);
    // Recorded for a lost fight as well, and before the progress push below, whose count of
    // challenges left must include this one.
    day.fought.insert(id);
    // The group's fallen share comes off what is left; a victory ends the event.
    int64_t group = 0, fallen = 0;
    const int64_t groupId = _services.tables.byId("LegionEventConfig", id)["monstergroup"].asInt();
    for (const DevFighter& f : DevCampaign::defenders(_services.tables, groupId)) group += f.num;
    for (const auto& [type, num] : outcome.defenderLost) fallen += num;
    // Multiplying first keeps the fraction: 10 fallen of 40 take 10000 × 10 / 40 = 2500. A victory
    // takes the full 10000, which covers whatever is left. An empty group takes nothing on a
    // defeat, avoiding a division by zero.
    const int64_t share = outcome.won ? DevLegionDungeons::OPEN : (group > 0 ? DevLegionDungeons::OPEN * fallen / group : 0);
    // damage() stands first so that it runs on a defeat too. A lost fight that takes 2500 off a
    // remaining 2000 passes the event, but brings no box and no build points.
    if (_dungeons.damage(progress, id, share) && outcome.won) {
        day.boxes.insert(id);
        _legions.legionOf(role.playerId())->buildDegree += KILL_BUILD;
    }
    role.journal().push(BATTLE_MODULE, BATTLE_START,
                        Value::map({{"rc", outcome.won ? DevBattleRules::VICTORY : DevBattleRules::DEFEAT},
                                    {"battle", outcome.battle},
                                    {"saveTraffic", call.fields["saveTraffic"].asInt()}}));
    std::vector<int64_t> changed = {id};
    // The next event is sent along because this fight may have opened it; the last event has none
    // after it.
    if (id < DevLegionDungeons::EVENTS) changed.push_back(id + 1);
    role.journal().push(DUNGEON_MODULE, PROGRESS,
                        Value::map({{"rs", 0}, {"curCount", CHALLENGES - static_cast<int64_t>(day.fought.size())},
                                    {"maxPassId", progress.maxPassId}, {"eventInfos", events(progress, day, changed)}}));
    return Value::map({{"rs", 0}});
}

Value DevLegionDungeonRules::openBox(const DevCall& call, DevLegionDungeonDay& day) {
    const int64_t id = call.fields["id"].asInt();
    if (!day.boxes.count(id)) return Value::map({{"rs", NOT_ALLOWED}});
    const Value row = _services.tables.byId("LegionEventConfig", id);
    const Value price = DevTables::json(row["openprice"]);
    // A reference into the role's state, so the subtraction below is the payment itself.
    int64_t& contribute = call.role->state<DevLegionDay>().contribute;
    // The amount is the third field of the price; a price of any other size makes the box free.
    const int64_t cost = price.size() == 3 ? price[2].asInt() : 0;
    if (contribute < cost) return Value::map({{"rs", SHORT}});
    contribute -= cost;
    // Removing the id is what stops a second opening, as only a victory adds it.
    day.boxes.erase(id);
    DevRole& role = *call.role;
    // The tael grows with the row's `sort`: 3 gives 30000.
    role.setAttr(TAEL, role.attr(TAEL) + BOX_TAEL * row["sort"].asInt());
    return Value::map({{"rs", 0}, {"id", id}});
}

}  // namespace testsupport
