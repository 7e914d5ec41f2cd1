/*
 * Keeps the world's legions and their help requests in memory and moves them forward with the
 * server clock. settle is the driver: it drops ended requests, lets scripted members ask and give,
 * then answers the accounts' requests through help. Membership changes go through join and leave,
 * which report to the role by tell. An empty account marks a scripted player or request
 * throughout, and the code tests for it before looking up a role. Members and requests live in
 * vectors, so pointers to them last until the next insertion or removal.
 */
#include "support/devserver/DevLegions.h"

#include <algorithm>

#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int LEGION_ID = 216, LEGION_LEVEL = 214, LEVEL = 110, HIGHEST_CAPACITY = 30;
// Ids are this base plus a counter starting at 1, so the low half that attributeOf returns is 1,
// 2, 3 and so on, and 0 stays free to mean no legion.
constexpr uint64_t LEGION_ID_BASE = uint64_t{2} << 32;

struct ScriptedMember {
    const char* legion;
    const char* name;
    uint64_t playerId;
    int job;
    bool online;
};

// The scripted cities' legions with members of every job; the cities' own
// players lead them.
constexpr ScriptedMember SCRIPTED_MEMBERS[] = {
    {"西凉铁骑", "马超", 9001, DevLegions::LEADER, true},
    {"西凉铁骑", "马岱", 9101, DevLegions::DEPUTY, true},
    {"西凉铁骑", "庞德", 9102, 1, false},
    {"西凉铁骑", "马休", 9103, 2, true},
    {"西凉铁骑", "马铁", 9104, DevLegions::MEMBER, false},
    {"虎豹骑", "张辽", 9011, DevLegions::LEADER, false},
    {"虎豹骑", "许褚", 9012, DevLegions::DEPUTY, true},
    {"虎豹骑", "乐进", 9111, 3, true},
    {"虎豹骑", "李典", 9112, 4, false},
    {"虎豹骑", "曹纯", 9113, DevLegions::MEMBER, true},
};

}  // namespace

// Builds the scripted legions first, so they take the counter values 1 and 2 and accounts' legions
// follow.
DevLegions::DevLegions(DevWorld& world, DevTables& tables) : _world(world), _tables(tables) {
    struct Scripted { const char* name; int64_t level, joinType; std::array<std::string, 4> jobs; } legions[] = {
        {"西凉铁骑", 3, 1, {"先锋", "军师", "", ""}},
        {"虎豹骑", 9, 2, {"先锋", "军师", "护卫", "斥候"}},
    };
    for (const Scripted& s : legions) {
        // The key is read before the next line advances the counter, so key and id are the same
        // number.
        Legion& l = _legions[LEGION_ID_BASE + _nextLegion];
        l.id = LEGION_ID_BASE + _nextLegion++;
        l.name = s.name;
        l.level = s.level;
        l.joinType = s.joinType;
        l.jobNames = s.jobs;
        l.notice = std::string(s.name) + "招贤纳士";
        for (const ScriptedMember& m : SCRIPTED_MEMBERS) {
            if (l.name != m.legion) continue;
            // Members who own a scripted city take its level; the others get 10, and with it a
            // capacity of 5000 * 10 = 50000. The icon follows from the player id: 9101 % 3 is 2,
            // which gives 103.
            int64_t level = 10;
            for (const DevScriptedCity& city : SCRIPTED_CITIES)
                if (city.playerId == m.playerId) level = city.level;
            l.members.push_back(Member{m.playerId, m.name, m.job, level, 5000 * level, static_cast<int64_t>(101 + m.playerId % 3), m.online,
                                       0, ""});
        }
    }
}

// The returned pointer stays good while other legions are created, because a map does not move its
// entries.
DevLegions::Legion* DevLegions::legion(uint64_t id) {
    auto it = _legions.find(id);
    return it == _legions.end() ? nullptr : &it->second;
}

// Searches every legion's members; applicants do not count as belonging to a legion.
DevLegions::Legion* DevLegions::legionOf(uint64_t playerId) {
    for (auto& [id, l] : _legions)
        if (member(l, playerId)) return &l;
    return nullptr;
}

DevLegions::Legion* DevLegions::legionNamed(const std::string& name) {
    for (auto& [id, l] : _legions)
        if (l.name == name) return &l;
    return nullptr;
}

std::vector<uint64_t> DevLegions::named(const std::string& part) const {
    std::vector<uint64_t> ids;
    // The map is ordered by id and ids grow with creation, which gives the oldest first.
    for (const auto& [id, l] : _legions)
        if (l.name.find(part) != std::string::npos) ids.push_back(id);
    return ids;
}

DevLegions::Member* DevLegions::member(Legion& legion, uint64_t playerId) {
    for (Member& m : legion.members)
        if (m.playerId == playerId) return &m;
    return nullptr;
}

int64_t DevLegions::maxMembers(const Legion& legion) const {
    return _tables.byId("LegionConfig", legion.level)["personNum"].asInt(15);
}

int64_t DevLegions::helpLimit(const Legion& legion) const {
    return _tables.byId("LegionConfig", legion.level)["helpNum"].asInt();
}

int64_t DevLegions::buildNeed(int64_t level) const {
    return level >= MAX_LEVEL ? 0 : _tables.byId("LegionConfig", level)["reqScore"].asInt();
}

bool DevLegions::raiseLevel(Legion& legion) {
    const int64_t need = buildNeed(legion.level);
    // A need of 0, as at the top level, means there is nothing to raise and must not pass as a
    // free level. With a need of 500, 620 points leave 120.
    if (need <= 0 || legion.buildDegree < need) return false;
    legion.buildDegree -= need;
    ++legion.level;
    // Each account's role carries its own copy of the legion level, which has to follow the
    // legion's.
    for (const Member& m : legion.members)
        if (DevRole* role = m.account.empty() ? nullptr : _world.role(m.account)) role->setAttr(LEGION_LEVEL, legion.level);
    return true;
}

// Without a legion both attributes become 0 and the name sent is empty.
void DevLegions::tell(DevRole& role, const Legion* legion) {
    role.setAttr(LEGION_ID, legion ? attributeOf(legion->id) : 0);
    role.setAttr(LEGION_LEVEL, legion ? legion->level : 0);
    role.journal().push(2, 20201, Value::map({{"name", legion ? legion->name : std::string()}}));
    if (legion) pushOpenHelps(role, *legion);
}

void DevLegions::pushOpenHelps(DevRole& role, const Legion& legion) {
    Value infos = Value::list();
    // The callers pass no time, so the requests are judged by the time of the last settle.
    for (Help* h : openHelps(legion.id, _now))
        if (h->account != role.account()) infos.push(helpRecord(*h, _now));
    if (!infos.empty()) role.journal().push(22, 220502, Value::map({{"rs", 0}, {"infos", infos}}));
}

// Keeps at most one scripted request open for each legion. The first online scripted member who is
// not the leader asks; a legion without one, such as a legion of accounts alone, gets no request.
void DevLegions::askScripted(Legion& legion, double now) {
    for (const Help& h : _helps)
        if (h.legionId == legion.id && h.account.empty()) return;
    auto asker = std::find_if(legion.members.begin(), legion.members.end(), [](const Member& m) {
        return m.account.empty() && m.online && m.job != LEADER;
    });
    if (asker == legion.members.end()) return;
    _helps.push_back(Help{_nextHelp++, legion.id, "", asker->name, 1, 1, 0, now, now});
    for (const Member& m : legion.members)
        if (DevRole* role = m.account.empty() ? nullptr : _world.role(m.account)) pushOpenHelps(*role, legion);
}

DevLegions::Legion& DevLegions::create(const std::string& name, int64_t joinType, DevRole& leader) {
    Legion& l = _legions[LEGION_ID_BASE + _nextLegion];
    l.id = LEGION_ID_BASE + _nextLegion++;
    l.name = name;
    l.joinType = joinType;
    // join appends the role as an ordinary member, so back() is the founder, who is then made
    // leader.
    join(l, leader);
    l.members.back().job = LEADER;
    return l;
}

void DevLegions::join(Legion& legion, DevRole& role) {
    std::erase(legion.applicants, role.playerId());
    legion.members.push_back(Member{role.playerId(), role.name, MEMBER, role.attr(LEVEL),
                                    role.attr(HIGHEST_CAPACITY), 1, true, 0, role.account()});
    tell(role, &legion);
}

void DevLegions::leave(Legion& legion, uint64_t playerId) {
    Member* m = member(legion, playerId);
    if (!m) return;
    // Copied because erasing the member leaves m pointing at something else, and the account is
    // still needed to drop the requests and tell the role.
    const std::string account = m->account;
    std::erase_if(legion.members, [&](const Member& x) { return x.playerId == playerId; });
    std::erase_if(_helps, [&](const Help& h) { return h.legionId == legion.id && h.account == account; });
    if (DevRole* role = account.empty() ? nullptr : _world.role(account)) tell(*role, nullptr);
}

bool DevLegions::ask(DevRole& role, int buildingType, int index, double now) {
    Legion* l = legionOf(role.playerId());
    if (!l) return false;
    // A request counts as the same by account, building type and index, and blocks a second one
    // until settle removes it.
    for (const Help& h : _helps) {
        if (h.account == role.account() && h.buildingType == buildingType && h.index == index) return false;
    }
    _helps.push_back(Help{_nextHelp++, l->id, role.account(), role.name, buildingType, index, 0, now,
                          now + HELP_DELAY});
    return true;
}

std::vector<DevLegions::Help*> DevLegions::openHelps(uint64_t legionId, double now) {
    std::vector<Help*> open;
    for (Help& h : _helps)
        if (h.legionId == legionId && now - h.askedAt < HELP_OPEN_SECONDS) open.push_back(&h);
    return open;
}

// The time is what remains of the 3600 seconds, in whole seconds: 100.5 seconds after the request
// it is 3600 - 100 = 3500, and it does not go below 0.
Value DevLegions::helpRecord(const Help& help, double now) const {
    return Value::map({{"id", help.id}, {"name", help.name}, {"helpnum", help.helpnum},
                       {"buildtype", help.buildingType}, {"icon", 1},
                       {"time", std::max<int64_t>(0, HELP_OPEN_SECONDS - static_cast<int64_t>(now - help.askedAt))}});
}

void DevLegions::addToRoleData(DevRole& role, Value& actor, Value& roleData, double now) {
    Legion* l = legionOf(role.playerId());
    if (!l) return;
    actor.set("legionId", DevRole::idBytes(l->id));
    actor.set("legionName", l->name);
    actor.set("legionLevel", l->level);
    Value own = Value::list(), all = Value::list();
    // One pass fills both lists: all receives every open request, the role's own included, while
    // own holds just the building's index and type.
    for (Help* h : openHelps(l->id, now)) {
        all.push(helpRecord(*h, now));
        if (h->account == role.account())
            own.push(Value::map({{"index", h->index}, {"buildingType", h->buildingType}}));
    }
    roleData.set("helpInfos", own);
    roleData.set("allhelpinfos", all);
}

void DevLegions::help(Help& help, double now) {
    ++help.helpnum;
    DevRole* asker = _world.role(help.account);
    if (!asker) return;
    // Brings the asker up to now before its building is read, so the help applies to the current
    // state of the upgrade.
    asker->settle(now);
    DevCity::Building* b = asker->state<DevCity>().building(help.buildingType, help.index);
    if (b && b->upgradeEnd > 0) {
        // With 200 seconds left the upgrade drops to 140; with 40 left it ends now, not in the
        // past.
        b->upgradeEnd = std::max(now, b->upgradeEnd - HELP_SECONDS);
        asker->journal().push(28, 280016, Value::map({{"buildingShortInfos", Value::list({Value::map(
            {{"rs", 0}, {"buildingType", b->type}, {"index", b->index}, {"level", b->level},
             {"levelTime", DevRole::secondsLeft(b->upgradeEnd, now)}})})}}));
    }
    asker->journal().push(22, 220502, Value::map({{"rs", 0}, {"infos", Value::list({helpRecord(help, now)})}}));
}

void DevLegions::giveScripted(Legion& l, double now) {
    // The first call just sets the date of the first gift, 300 seconds ahead.
    double& next = _nextGift.try_emplace(l.id, now + SCRIPTED_GIFT_SECONDS).first->second;
    // Stepping by the fixed interval rather than from now makes up for long gaps: 950 seconds
    // after the first call three rounds have been given. With three members online each round adds
    // 9 build points.
    for (; DevRole::due(next, now); next += SCRIPTED_GIFT_SECONDS) {
        for (Member& m : l.members) {
            if (!m.account.empty() || !m.online) continue;
            ++m.devote;
            l.buildDegree += SCRIPTED_GIFT_POINTS;
        }
    }
}

// The order matters: ended requests go first, so that askScripted can replace an expired one in
// the same settle, and _now is set before anything pushes open requests.
void DevLegions::settle(double now) {
    _now = now;
    // A request ends with the upgrade it was asked for; a scripted member's, in time.
    std::erase_if(_helps, [&](const Help& h) {
        if (h.account.empty()) return now - h.askedAt >= HELP_OPEN_SECONDS;
        DevRole* asker = _world.role(h.account);
        const DevCity::Building* b = asker ? asker->state<DevCity>().building(h.buildingType, h.index) : nullptr;
        return !b || b->upgradeEnd == 0 || now - h.askedAt >= HELP_OPEN_SECONDS;
    });
    for (auto& [id, l] : _legions) {
        askScripted(l, now);
        giveScripted(l, now);
    }
    for (Help& h : _helps) {
        Legion* l = legion(h.legionId);
        // The scripted members leave each other's requests to the accounts.
        if (!l || h.account.empty() || !DevRole::due(h.nextAnswer, now) || h.helpnum >= helpLimit(*l)) continue;
        // The wait restarts from now, so a request gets at most one help in a settle, however much
        // time has passed.
        h.nextAnswer = now + HELP_DELAY;
        // A legion with no scripted member online gives no automatic help, though the wait has
        // been restarted.
        const bool scriptedOnline = std::any_of(l->members.begin(), l->members.end(),
                                                [](const Member& m) { return m.account.empty() && m.online; });
        if (scriptedOnline) help(h, now);
    }
}

}  // namespace testsupport
