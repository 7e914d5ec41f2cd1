/*
 * Answers a request to fight by resolving the whole battle at once and applying its results to the
 * role. The request and the role give the attackers, the target gives the defenders, and the
 * resolver returns the outcome; rewards, campaign progress and losses then follow in that order
 * before the reply is built. The order matters, because the campaign judges all the fallen, while
 * the loss step replaces that count with those who really leave. Side effects the client must hear
 * of go out through the role's journal, apart from the reply.
 */
#include "support/devserver/DevBattleRules.h"

#include <functional>
#include <map>
#include <string>

#include <algorithm>
#include <cmath>

#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"
#include "support/devserver/DevArena.h"
#include "support/devserver/DevExpedition.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr uint32_t START = 50000, ACKNOWLEDGE = 50001;
constexpr uint32_t WOUNDED_MODULE = 4, WOUNDED_LIST = 40001;
constexpr int SAVED_TEAM = 2;
constexpr int ARENA = 3, LEGION = 6;
constexpr int GROUPS_PER_TYPE = 3;
constexpr int ITEM = 401;
constexpr int ENERGY = 102;
constexpr uint32_t CAMPAIGN_MODULE = 6, DUNGEON_RECORD = 60001, LIST_ENTRY = 60006, FIRST_PASS = 60104;

// Mixes the request and the role into one seed, so a repeated request fights alike.
uint64_t mix(uint64_t seed, int64_t value) {
    return seed ^ (std::hash<int64_t>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

DevBattleRules::DevBattleRules(DevTables& tables) : _tables(tables), _resolver(tables) {
    const Value data = engine::parseJson(
        engine::FileUtils::readPath(
            testsupport::sourceDir() + "/tests/support/devserver/DevMonsters.json", 1u << 20)
            .value_or(""));
    _groups = data["groups"];
    _rewards = data["rewards"];
}

std::optional<DevStage> DevBattleRules::stage(int64_t type, int64_t id) const {
    return DevCampaign::stage(_tables, type, id);
}

// A city the role has not opened is no campaign fight: such a battle fights
// the authored groups, as any other target does.
std::optional<DevStage> DevBattleRules::openStage(int64_t type, int64_t id, const DevRole& role) const {
    auto city = stage(type, id);
    if (city && !role.state<DevCampaign>().isOpen(id)) city.reset();
    return city;
}

std::vector<uint32_t> DevBattleRules::commands() const { return {START, ACKNOWLEDGE}; }

std::optional<Value> DevBattleRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    if (call.cmdId == START) {
        // An arena challenge was fought when it was made; its battle is told now.
        DevArenaDay* arena = call.role->states().find<DevArenaDay>();
        // An arena request with no battle waiting goes on to be fought like any other.
        if (call.fields["type"].asInt() == ARENA && arena && arena->battle) {
            // Copied out before the reset ends the stored battle, so it is told only once.
            Value battle = *arena->battle;
            arena->battle.reset();
            battle.set("saveTraffic", call.fields["saveTraffic"].asInt());
            return battle;
        }
        return fight(call.fields, *call.role);
    }
    if (call.cmdId == ACKNOWLEDGE) return Value::map({{"rs", 0}});
    return std::nullopt;
}

// Picks one of the three authored groups of a type. The second modulo keeps the index from going
// negative, as % keeps the sign: 7 gives 1, and -1 gives (-1 + 3) % 3 = 2.
std::size_t DevBattleRules::groupOf(int64_t id) {
    return static_cast<std::size_t>(((id % GROUPS_PER_TYPE) + GROUPS_PER_TYPE) % GROUPS_PER_TYPE);
}

// The first matching source wins: an open campaign city, a legion event, a stage of the role's
// expedition, then the authored groups. The type is tested along with the id, because the same id
// may also have a row in another table.
std::vector<DevFighter> DevBattleRules::defenders(int64_t type, int64_t id, const DevRole& role) const {
    if (const auto city = openStage(type, id, role)) return DevCampaign::defenders(_tables, city->group);
    if (const Value event = _tables.byId("LegionEventConfig", id); type == LEGION && !event.isNull())
        return DevCampaign::defenders(_tables, event["monstergroup"].asInt());
    if (const DevExpedition* expedition = role.states().find<DevExpedition>();
        type == DevCampaign::ADVENTURE && expedition && expedition->isStage(id))
        return DevCampaign::defenders(_tables, _tables.byId("AdventureEventConfig", id)["monstergroup"].asInt());
    std::vector<DevFighter> camp;
    // Members are read as post, soldier type and count; the bonuses stay at zero.
    for (const Value& member : _groups[std::to_string(type)][groupOf(id)].items())
        camp.push_back({member[0].asInt32(), member[1].asInt32(), member[2].asInt()});
    return camp;
}

// Puts the rewards into the role at once and returns the list for the battle record, so call it
// once for each victory.
Value DevBattleRules::reward(int64_t type, int64_t id, DevRole& role) const {
    Value given = Value::list();
    // A city's victory gives its stars; its boxes give the rewards.
    if (openStage(type, id, role)) return given;
    const Value rewards = _rewards[std::to_string(type)][groupOf(id)];
    for (const Value& entry : rewards.items()) {
        // Entries of other kinds are neither given nor listed.
        if (entry[0].asInt() != ITEM) continue;
        const int item = entry[1].asInt32();
        role.setItem(item, role.item(item) + entry[2].asInt());
        role.journal().made(DevJournal::Ledger::Item, item);
        // Lists the amount gained, not the new total: 12 held and 5 won shows 5.
        given.push(Value::map({{"power", ITEM}, {"typeid", item}, {"num", entry[2]}}));
    }
    return given;
}

// A type without a row loses nobody.
std::map<int, int64_t> DevBattleRules::takeFallen(DevTables& tables, int64_t type,
                                                  const std::map<int, int64_t>& fallen,
                                                  DevRole& role) {
    const Value rates = tables.find("FightLostConfig", {{"fighttype", type}});
    const int64_t lostRate = rates["lostRate"].asInt();
    // Capped at the loss rate, so no more are wounded than leave the role.
    const int64_t repairRate = std::min(rates["repairRate"].asInt(), lostRate);
    DevTroops& troops = role.state<DevTroops>();
    std::map<int, int64_t> left;
    bool woundedChanged = false;
    for (const auto& [typeId, num] : fallen) {
        // Both shares are percentages of the fallen and round down. At rates of 30 and 20, 10
        // fallen mean 3 leave and 2 of them are wounded; with 3 fallen nobody leaves, and the type
        // is missing from the result.
        const int64_t leaving = num * lostRate / 100;
        const int64_t wounded = num * repairRate / 100;
        if (leaving <= 0) continue;
        role.setSoldier(typeId, role.soldier(typeId) - leaving);
        left[typeId] = leaving;
        if (wounded <= 0) continue;
        troops.wounded[typeId] += wounded;
        woundedChanged = true;
    }
    // One push after the loop carries the complete wounded list, however many types changed.
    if (woundedChanged)
        role.journal().push(WOUNDED_MODULE, WOUNDED_LIST,
                            Value::map({{"rs", 0}, {"soldiers", troops.woundedList()}}));
    return left;
}

Value DevBattleRules::fight(const Value& request, DevRole& role) {
    Value given;
    DevBattleOutcome outcome = resolveFight(request, role, given);
    // The resolver left this list empty, and a defeat keeps it so.
    if (outcome.won) outcome.battle["reward"].set("rewardInfo", given);
    Value push = Value::map({{"rc", outcome.won ? VICTORY : DEFEAT},
                             {"battle", outcome.battle},
                             {"saveTraffic", request["saveTraffic"].asInt()}});
    // Comes last, as the expedition is handed the finished push along with the result.
    if (DevExpedition* expedition = role.states().find<DevExpedition>();
        request["type"].asInt() == DevCampaign::ADVENTURE && expedition)
        expedition->fought(request["id"].asInt(), outcome.won, push);
    return push;
}

// Resolves the battle and applies it to the role; given receives the rewards, or an empty list on
// a defeat. On return the outcome's lost holds those who left the role, no longer all the fallen.
DevBattleOutcome DevBattleRules::resolveFight(const Value& request, DevRole& role, Value& given) {
    const int64_t type = request["type"].asInt();
    const int64_t id = request["id"].asInt();
    // The battle's running number stays out of the seed, so the same troops sent at the same
    // target roll the same numbers again.
    uint64_t seed = mix(mix(static_cast<uint64_t>(role.number()), type), id);
    // No troops named (the arena's request): the role's saved team fights.
    Value infos = request["infos"];
    if (infos.empty()) {
        const std::map<int, Value>& teams = role.state<DevTroops>().teams;
        // With no team saved either, the list stays empty.
        if (auto saved = teams.find(SAVED_TEAM); saved != teams.end()) infos = saved->second;
    }
    const std::vector<DevFighter> attackers = DevTroops::fighters(infos, role);
    for (const DevFighter& f : attackers) seed = mix(mix(mix(seed, f.post), f.typeId), f.num);
    DevBattleOutcome outcome = _resolver.resolve(++_lastBattleId, static_cast<int>(type), attackers,
                                                 defenders(type, id, role), seed);
    given = Value::list();
    if (outcome.won) given = reward(type, id, role);
    int64_t sent = 0, left = 0;
    for (const DevFighter& fighter : attackers) sent += fighter.num;
    // Must run before takeFallen overwrites the losses, as the stars are judged by all who fell.
    if (const auto city = openStage(type, id, role)) campaignFought(*city, id, outcome, sent, role);
    outcome.lost = takeFallen(_tables, type, outcome.lost, role);
    // The lost share is of those that left, not of all that fell.
    for (const auto& [typeId, num] : outcome.lost) left += num;
    // Replaces the resolver's figure, which counted all the fallen: with 100 sent, 40 fallen and a
    // loss rate of 30, 12 leave and this shows 12, not 40.
    outcome.battle.set("loseSoldierPercent",
                       sent > 0 ? std::round(100.0 * static_cast<double>(left) / static_cast<double>(sent)) : 0.0);
    return outcome;
}

// Books a campaign fight: takes its cost, records a victory and pushes the changed entries.
// Expects the outcome's losses to be all the fallen still.
void DevBattleRules::campaignFought(const DevStage& stage, int64_t city,
                                    const DevBattleOutcome& outcome, int64_t sent, DevRole& role) {
    DevCampaign& campaign = role.state<DevCampaign>();
    if (stage.type == DevCampaign::CHAPTER) {
        // The cost is taken on a victory and a defeat alike, energy for a chapter and one of the
        // dungeon's times otherwise, and neither drops below zero.
        role.setAttr(ENERGY, std::max<int64_t>(role.attr(ENERGY) - ENERGY_COST, 0));
    } else {
        campaign.setTimes(stage.dungeon, std::max<int64_t>(campaign.timesLeft(stage.dungeon) - 1, 0));
    }
    DevCampaign::Won won;
    if (outcome.won) {
        int64_t fallen = 0;
        for (const auto& [typeId, num] : outcome.lost) fallen += num;
        won = campaign.win(stage, city, DevCampaign::starsFor(sent, fallen));
    } else {
        // A defeat changes no other dungeon, but this one's entry is sent again.
        won.changed.push_back(stage.dungeon);
    }
    // Pushed after the cost and the victory are booked, so the record and the entries below show
    // the new state.
    role.journal().push(CAMPAIGN_MODULE, DUNGEON_RECORD, campaign.record(stage.dungeon));
    for (int64_t dungeon : won.changed) {
        const bool chapter = stage.type == DevCampaign::CHAPTER;
        Value entry = Value::map({{"rs", 0}, {"type", stage.type}, {"isPassAll", 0}});
        // The entry's key and its content both depend on the stage's type and must change
        // together.
        entry.set(chapter ? "dungeoInfos" : "dungeoExplore",
                  chapter ? campaign.chapterEntry(dungeon) : campaign.adventureEntry(dungeon));
        role.journal().push(CAMPAIGN_MODULE, LIST_ENTRY, entry);
    }
    if (won.chapterPassed) role.journal().push(CAMPAIGN_MODULE, FIRST_PASS, Value::map({{"rs", 0}}));
}

}  // namespace testsupport
