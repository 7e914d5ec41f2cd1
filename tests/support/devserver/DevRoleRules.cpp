/*
 * Answers the requests about the role itself. answer() passes over a call without a role, settles
 * the role to the time of the call and then picks the method by command. The role data is put
 * together from the states of many features, while gifts and regeneration change the role through
 * its setters and so through its journal. newRole() adds the regeneration and daily gift states
 * that later answers fetch with state(), so it has to run before the first call.
 */
#include "support/devserver/DevRoleRules.h"

#include <set>
#include <string>

#include "support/devserver/DevActivityRules.h"
#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevBattleActivities.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevCommanderRules.h"
#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevDailyGifts.h"
#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevLottery.h"
#include "support/devserver/DevMailbox.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevMarches.h"
#include "support/devserver/DevOrdnance.h"
#include "support/devserver/DevFriendRules.h"
#include "support/devserver/DevRankRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevSkillRules.h"
#include "support/devserver/DevSystemRules.h"
#include "support/devserver/DevTasks.h"
#include "support/devserver/DevTreasure.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevVip.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

// Includes types whose count has fallen to 0, since it goes by the keys of the map.
std::set<int> soldierTypes(const DevRole& role) {
    std::set<int> types;
    for (const auto& [type, num] : role.soldiers()) types.insert(type);
    return types;
}

using engine::Value;

constexpr int MIN_NAME_WIDTH = 4, MAX_NAME_WIDTH = 12;
constexpr std::size_t MAX_NAME_BYTES = 64;

// The width the client's name rule counts: a byte from 0xE0 opens a wide
// character of three bytes, other bytes above 0x7F are wide on their own.
int nameWidth(const std::string& name) {
    // Plain ASCII counts 1 per byte. A name that breaks off inside a wide character moves the
    // index past the end, which simply ends the loop.
    int width = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0xE0) {
            width += 2;
            i += 3;
        } else {
            width += byte <= 0x7F ? 1 : 2;
            i += 1;
        }
    }
    return width;
}

}  // namespace

// Bytes and width are limited separately. Six three-byte characters are 18 bytes with width 12 and
// pass, a seventh makes width 14 and fails, and "abc" fails with width 3.
bool DevRoleRules::validName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES) return false;
    if (name.find_first_of("&# ") != std::string::npos) return false;
    const int width = nameWidth(name);
    return width >= MIN_NAME_WIDTH && width <= MAX_NAME_WIDTH;
}

namespace {

// One kind of point that grows back a step at a time. A non-zero ceilingAttribute names the
// attribute holding the ceiling, and then `ceiling` is not read. The interval is in seconds, and
// `field` is the key the answer carries the time under.
struct Regeneration {
    int attribute;
    int ceilingAttribute;  // 0: the fixed ceiling
    int64_t ceiling;
    double interval;
    const char* field;
};

// Returns null for other commands. regenerate() dereferences the result unchecked, so a new
// regeneration command in answer() needs its case here too.
const Regeneration* regeneration(uint32_t cmdId) {
    static const Regeneration PROSPERITY{107, 116, 0, 60, "boomRefTime"};
    static const Regeneration ENERGY{102, 0, 20, 1800, "energyRefTime"};
    static const Regeneration CRUSADE{121, 0, 10, 3600, "energyRefTime"};
    switch (cmdId) {
        case 20500: return &PROSPERITY;
        case 20501: return &ENERGY;
        case 20502: return &CRUSADE;
        default: return nullptr;
    }
}

}  // namespace

void DevRoleRules::newRole(DevRole& role, double) {
    role.states().add<DevRegeneration>();
    role.states().add<DevDailyGifts>(role, static_cast<uint64_t>(role.number()));
}

std::optional<Value> DevRoleRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    // Settling comes before the choice of command, so every answer below sees the role as it is at
    // call.now.
    role.settle(call.now);
    switch (call.cmdId) {
        case 20000: return roleData(role, call.now, call.serverTime);
        case 20008: return createRole(call.fields, role);
        case 20301: return newPlayerGift(role);
        case 20400: {
            Value infos = Value::list();
            for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS)
                infos.push(Value::map({{"name", p.name},
                                       {"iconId", p.iconId},
                                       {"playerId", DevRole::idBytes(p.playerId)}}));
            return Value::map({{"rs", 0}, {"infos", infos}});
        }
        case 20500:
        case 20501:
        case 20502: return regenerate(call.cmdId, role, call.now);
        case 20015:
        case 20016:
        case 20600:
        case 20601: return dailyGift(call, role);
        default: return std::nullopt;
    }
}

Value DevRoleRules::roleData(DevRole& role, double now, int64_t wallSeconds) {
    // The role data holds everything: what changed before it needs no push of its own.
    role.journal().clear();
    const DevCity& city = role.state<DevCity>();
    const DevTroops& troops = role.state<DevTroops>();
    DevVip& vip = role.state<DevVip>();
    // States that turn over by the day get the wall clock, timers get the server clock `now`. The
    // day has to be moved on before the VIP lists are read further down, or they would show the
    // previous day's counts.
    vip.dayOf(wallSeconds);
    role.state<DevCampaign>().dayOf(wallSeconds);
    DevLottery& lottery = role.state<DevLottery>();
    lottery.settle(now);
    Value actor = role.actorInfo();
    const auto tile = _services.world.states().get<DevCityTiles>().tileOf(role);
    actor.set("worldTileX", tile.first);
    actor.set("worldTileY", tile.second);
    DevTreasure& treasure = role.state<DevTreasure>();
    treasure.settle(now);
    actor.set("tanbaoFrees", treasure.tanbaoFrees());
    // States fetched with find() are optional here: without one its fields are left out of the
    // data. Those fetched with state() are expected on every role.
    if (auto* commander = role.states().find<DevCommander>()) commander->addToActor(actor, wallSeconds);
    DevDailyGifts& gifts = role.state<DevDailyGifts>();
    gifts.dayOf(wallSeconds);
    actor.set("supportRefresh", gifts.refreshes());
    Value data = Value::map(
        {{"rs", 0},
         {"actorInfo", actor},
         {"cacheInfos", role.state<DevClientCache>().cacheInfos()},
         {"buildingInfos", city.buildingInfos(now)},
         {"itemList", role.allItems()},
         {"soldierList", role.soldierList(soldierTypes(role))},
         {"soldiers", troops.woundedList()},
         {"list", _services.world.states().get<DevMarches>().taskTeams(role, now)},
         {"infos", Value::list()},
         {"info", troops.teamList()},
         {"vipBoxTimesInfo", vip.vipBoxTimesInfo()},
         {"vipgoInfoData", vip.vipgoInfoData(role.tables())},
         {"equipinfos", role.state<DevGenerals>().equipinfos()},
         {"generalinfo", role.state<DevGenerals>().generalinfo()},
         {"odInfos", role.state<DevOrdnance>().odInfos()},
         {"odpInfos", role.state<DevOrdnance>().odpInfos()},
         {"heroInfo", role.state<DevHeroes>().heroInfo()},
         {"formationInfo", role.state<DevHeroes>().formationInfo()},
         {"equipLotterInfos", lottery.infos(now)},
         {"adviserinfo", role.state<DevCounsellors>().adviserinfo()},
         {"costInfos", role.state<DevCounsellors>().costInfos()},
         {"banditDungeonInfos", _services.world.states().get<DevBanditCamps>().around(tile, now)},
         {"mails", role.state<DevMailbox>().summaries()},
         {"rankinfos", DevRankRules::boards(_services.world, role)},
         {"dungeonInfos", role.state<DevCampaign>().listInfo()},
         {"legionrewardinfo", gifts.record()},
         {"supportReward", gifts.cards()},
         {"friBleInfos", DevFriendRules::friBleInfos(_services.world, role, wallSeconds)},
         {"autoUpgradeInfo",
          Value::map({{"type", city.autoType}, {"autoRemainTime", city.autoRemainTime(now)}})}});
    // The legions are a state of the world, so without one no legion fields are added to any
    // role's data.
    if (auto* legions = _services.world.states().find<DevLegions>()) legions->addToRoleData(role, actor, data, now);
    DevActivityRules::addToRoleData(_services.world, role, actor, data, wallSeconds);
    data.set("serverActivityInfo", DevBattleActivities::list(now, true));
    if (auto* tasks = role.states().find<DevTasks>()) {
        // The whole list goes in the role data: what the look changes needs no push.
        tasks->look(wallSeconds);
        data.set("taskList", tasks->taskList());
    }
    if (auto* skills = role.states().find<DevSkills>()) data.set("skillInfos", skills->skillInfos());
    return data;
}

// The flag on the role is what makes the gift a single one; a second claim returns before anything
// changes.
Value DevRoleRules::newPlayerGift(DevRole& role) {
    if (role.tutorialRewarded) return Value::map({{"rs", GIFT_CLAIMED}});
    role.tutorialRewarded = true;
    std::set<int> given;
    for (const auto& [typeId, num] : NEW_PLAYER_GIFT) {
        role.setItem(typeId, role.item(typeId) + num);
        // setItem() has just journalled this id, and the push below carries it under the gift's
        // own gettype, so it is marked as told.
        role.journal().told(DevJournal::Ledger::Item, typeId);
        given.insert(typeId);
    }
    // The list holds the new totals, not the amounts given: a role with two of item 4014 that gets
    // three more is sent 5.
    role.journal().push(2, 20007,
                        Value::map({{"gettype", GIFT_GETTYPE}, {"itemList", role.itemList(given)}}));
    return Value::map({{"rs", 0}});
}

Value DevRoleRules::dailyGift(const DevCall& call, DevRole& role) {
    DevDailyGifts& gifts = role.state<DevDailyGifts>();
    // The day is brought up to date first, so that a claim is judged against the day of the call.
    gifts.dayOf(call.serverTime);
    switch (call.cmdId) {
        case 20015: return gifts.claimDay(call.fields["dayNum"].asInt());
        case 20016: return gifts.draw(call.fields["type"].asInt());
        case 20600: return gifts.refresh();
        // Stands for 20601, the one command left of the four that answer() sends here.
        default: return gifts.takeCard(call.fields["id"]);
    }
}

Value DevRoleRules::createRole(const Value& fields, DevRole& role) {
    const std::string name = fields["name"].asText();
    int rs = 0;
    // The order decides which code is returned: a role that already has a name gets -3 whatever it
    // sends, a bad name or sex gets -1, and only a valid name is looked up in the world for -2. A
    // refusal leaves the role unchanged.
    if (!role.name.empty()) {
        rs = -3;
    } else if (!validName(name) || !(fields["sex"] == Value(1) || fields["sex"] == Value(2))) {
        rs = -1;
    } else if (_services.world.nameTaken(name)) {
        rs = -2;
    }
    if (rs != 0) return Value::map({{"rs", rs}});
    role.name = name;
    return Value::map({{"rs", 0}, {"name", name}});
}

// Steps advance only when the client asks, at most one point a call. For energy, a first ask at
// 1000 starts a step and answers 1800; an ask at 1600 answers 1200; one at 2900 adds a point,
// answers -1 and starts the next step at 2800, so asking again at once answers 1700.
Value DevRoleRules::regenerate(uint32_t cmdId, DevRole& role, double now) {
    const Regeneration& r = *regeneration(cmdId);
    std::map<int, double>& started = role.state<DevRegeneration>().started;
    const int64_t ceiling = r.ceilingAttribute ? role.attr(r.ceilingAttribute) : r.ceiling;
    const int64_t value = role.attr(r.attribute);
    int64_t time = 0;
    if (value >= ceiling) {
        // Dropping the start time at the ceiling makes the next step begin at the first ask after
        // the value has fallen, so time spent full earns nothing.
        started.erase(r.attribute);
    } else {
        // try_emplace() keeps the start of a step already running; overwriting it would put the
        // step off with each ask.
        auto step = started.try_emplace(r.attribute, now).first;
        const double end = step->second + r.interval;
        if (DevRole::due(end, now)) {
            role.setAttr(r.attribute, value + 1);
            // The next step starts where this one ended, not at `now`, so a late ask loses no time
            // and several overdue steps can be collected by asking repeatedly.
            step->second = end;
            // -1 tells that the point was added, as opposed to the seconds still to wait or the 0
            // of a full value.
            time = -1;
        } else {
            time = DevRole::secondsLeft(end, now);
        }
    }
    return Value::map({{"rs", 0}, {r.field, time}});
}

}  // namespace testsupport
