#include "support/devserver/DevBanditRules.h"

#include <algorithm>
#include <array>

#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr uint32_t REST_ENDED = 340000, ATTACK = 340001;
constexpr std::size_t MAX_MEMBERS = 6;
constexpr int64_t LAST_TILE = DevCityTiles::SIDE - 1;
// The tiles a camp stands on around its city, in the order it moves.
constexpr std::array<std::pair<int64_t, int64_t>, 4> ROUND = {{{2, 1}, {-3, 2}, {1, -3}, {-2, -2}}};
// Bandits per camp level: infantry and archers.
constexpr int INFANTRY = 101, ARCHERS = 201;

int64_t clampTile(int64_t v) { return std::clamp<int64_t>(v, 0, LAST_TILE); }

bool resting(const DevBanditCamp& camp, double now) { return camp.restEnd > 0 && !DevRole::due(camp.restEnd, now); }

}  // namespace

std::pair<int64_t, int64_t> DevBanditCamps::tileOf(const DevBanditCamp& camp) const {
    const auto& [dx, dy] = ROUND[static_cast<std::size_t>(camp.round) % ROUND.size()];
    return {clampTile(camp.home.first + dx), clampTile(camp.home.second + dy)};
}

Value DevBanditCamps::record(const DevBanditCamp& camp, double now) const {
    const auto [x, y] = tileOf(camp);
    return Value::map({{"id", camp.id},
                       {"x", x},
                       {"y", y},
                       {"eventId", camp.eventId},
                       {"remainRestTime", resting(camp, now) ? DevRole::secondsLeft(camp.restEnd, now) : 0}});
}

Value DevBanditCamps::list(double now) const {
    Value camps = Value::list();
    for (const auto& [id, camp] : byId) camps.push(record(camp, now));
    return camps;
}

DevBanditRules::DevBanditRules(const DevServices& services) : _services(services), _resolver(services.tables) {
    _services.world.states().add<DevBanditCamps>();
}

void DevBanditRules::newRole(DevRole& role, double) {
    auto& camps = _services.world.states().get<DevBanditCamps>();
    const auto home = _services.world.states().get<DevCityTiles>().tileOf(role);
    for (int i = 0; i < CAMPS_PER_CITY; ++i) {
        DevBanditCamp camp;
        camp.id = static_cast<int64_t>(camps.byId.size()) + 1;
        camp.home = home;
        camp.round = i;
        camp.eventId = 1 + (camp.id - 1) % ROWS;
        camps.byId[camp.id] = camp;
    }
}

std::optional<Value> DevBanditRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    switch (call.cmdId) {
        case REST_ENDED: return restEnded(call.fields["id"].asInt(), call.now);
        case ATTACK: return attack(call.fields, *call.role, call.now);
        default: return std::nullopt;
    }
}

Value DevBanditRules::restEnded(int64_t id, double now) {
    auto& camps = _services.world.states().get<DevBanditCamps>();
    auto found = camps.byId.find(id);
    if (found == camps.byId.end()) return Value::map({{"rs", UNKNOWN}});
    DevBanditCamp& camp = found->second;
    if (resting(camp, now))
        return Value::map({{"rs", RESTING}, {"id", id}, {"remainRestTime", DevRole::secondsLeft(camp.restEnd, now)}});
    if (camp.restEnd > 0) {
        // Rested: the camp breaks up and gathers again on its next tile.
        camp.round += 1;
        camp.restEnd = 0;
    }
    return Value::map({{"rs", 0}, {"banditInfo", camps.record(camp, now)}});
}

std::vector<DevFighter> DevBanditRules::bandits(int64_t eventId) {
    const int64_t level = eventId + 3;
    return {{1, INFANTRY, level * 2}, {2, ARCHERS, level}};
}

Value DevBanditRules::attack(const Value& request, DevRole& role, double now) {
    auto& camps = _services.world.states().get<DevBanditCamps>();
    auto found = camps.byId.find(request["id"].asInt());
    if (found == camps.byId.end()) return Value::map({{"rs", UNKNOWN}});
    DevBanditCamp& camp = found->second;
    if (resting(camp, now)) return Value::map({{"rs", RESTING}});
    if (role.attr(CRUSADE_ENERGY) <= 0) return Value::map({{"rs", NO_ENERGY}});

    std::map<int, int64_t> committed;
    std::vector<DevFighter> attackers;
    for (const Value& member : request["infos"].items()) {
        if (attackers.size() == MAX_MEMBERS) break;
        const int typeId = member["typeid"].asInt32();
        const int64_t num = std::min(member["num"].asInt(), role.soldier(typeId) - committed[typeId]);
        if (num <= 0) continue;
        committed[typeId] += num;
        attackers.push_back({member["post"].asInt32(), typeId, num});
    }
    role.setAttr(CRUSADE_ENERGY, role.attr(CRUSADE_ENERGY) - 1);
    const uint64_t seed = static_cast<uint64_t>(role.number()) * 7919 + static_cast<uint64_t>(camp.id);
    DevBattleOutcome outcome = _resolver.resolve(++_lastBattleId, BATTLE_TYPE, attackers, bandits(camp.eventId), seed);
    for (const auto& [typeId, lost] : outcome.lost) role.setSoldier(typeId, role.soldier(typeId) - lost);
    if (outcome.won) camp.restEnd = now + REST_SECONDS;
    role.journal().push(5, 50000,
                        Value::map({{"rc", outcome.won ? 0 : 1},
                                    {"battle", outcome.battle},
                                    {"saveTraffic", request["saveTraffic"].asInt()}}));
    return Value::map({{"rs", 0}, {"banditInfo", camps.record(camp, now)}});
}

}  // namespace testsupport
