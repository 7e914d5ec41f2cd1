/*
 * Answers the campaign commands from the role's DevCampaign, with DevBattleRules resolving the
 * fights. answer first brings the campaign, and the expedition if the role has one, to the day of
 * the call, so the handlers see that day's counts. ask and sweep share unpaid as their test of
 * whether a fight can be paid. A sweep passes its checks, has its fight resolved and only then
 * works out what the role has left for the next one.
 */
#include "support/devserver/DevEventRules.h"

#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevExpedition.h"
#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr uint32_t RECORD = 60001, ASK_FIGHT = 60002, BOX = 60003, CHALLENGE_TIMES = 60004,
                   SWEEP = 60005, DAILY_TIMES = 60106;
constexpr int GOLD = 206, TAEL = 201, ENERGY = 102;
constexpr int ITEM = 401, RESOURCE = 407;
constexpr int ASK_PRICE = 1, BUY = 2;
constexpr int GO_ON = 0, OUT_OF_ENERGY = 1, OUT_OF_TIMES = 4;
// Columns of the dungeon's row, read at the box number minus one.
const char* REWARDS[] = {"rewardId1", "rewardId2", "rewardId3"};

}  // namespace

void DevEventRules::newRole(DevRole& role, double) {
    role.states().add<DevCampaign>(role.tables());
}

std::vector<uint32_t> DevEventRules::commands() const {
    return {RECORD, ASK_FIGHT, BOX, CHALLENGE_TIMES, SWEEP, DAILY_TIMES};
}

std::optional<Value> DevEventRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    call.role->state<DevCampaign>().dayOf(call.serverTime);
    // The expedition is optional and takes a local date, where the campaign takes the time itself.
    if (auto* expedition = call.role->states().find<DevExpedition>()) expedition->dayOf(localDay(call.serverTime));
    switch (call.cmdId) {
        case RECORD: return record(call.fields, *call.role);
        case ASK_FIGHT: return ask(call.fields, *call.role);
        case BOX: return claimBox(call.fields, *call.role);
        case CHALLENGE_TIMES: return buyTimes(call.fields, *call.role);
        case SWEEP: return sweep(call.fields, *call.role);
        case DAILY_TIMES: return dailyTimes(*call.role);
        default: return std::nullopt;
    }
}

// Only tests and takes nothing. A chapter needs ENERGY_COST energy, and exactly that much is
// enough; other types need at least one challenge time left.
int DevEventRules::unpaid(int type, int64_t dungeon, DevRole& role) const {
    if (type == DevCampaign::CHAPTER)
        return role.attr(ENERGY) < DevBattleRules::ENERGY_COST ? NO_ENERGY : 0;
    return role.state<DevCampaign>().timesLeft(dungeon) <= 0 ? NO_TIMES : 0;
}

Value DevEventRules::record(const Value& request, DevRole& role) const {
    DevCampaign& campaign = role.state<DevCampaign>();
    const int64_t dungeon = request["id"].asInt();
    if (!campaign.dungeonOpen(dungeon)) return Value::map({{"rs", NO_DUNGEON}});
    return campaign.record(dungeon);
}

Value DevEventRules::ask(const Value& request, DevRole& role) const {
    const int64_t city = request["evendId"].asInt();
    // Expedition stages come under the adventure battle type too, so they are sorted out before
    // the ordinary lookup. The `rs` is then mayFight's own code, with the meaning DevExpedition
    // gives it.
    if (const DevExpedition* expedition = role.states().find<DevExpedition>();
        request["battleType"].asInt() == DevCampaign::ADVENTURE && expedition && expedition->isStage(city))
        return Value::map({{"rs", expedition->mayFight(city)}});
    const auto stage = _battles.stage(request["battleType"].asInt(), city);
    if (!stage || !role.state<DevCampaign>().isOpen(city)) return Value::map({{"rs", NO_EVENT}});
    // Nothing is reserved here: an `rs` of 0 only says the fight could be paid at this moment.
    return Value::map({{"rs", unpaid(stage->type, stage->dungeon, role)}});
}

Value DevEventRules::claimBox(const Value& request, DevRole& role) const {
    DevCampaign& campaign = role.state<DevCampaign>();
    const int64_t dungeon = request["dungeoId"].asInt();
    const int64_t box = request["boxNum"].asInt();
    // The range test comes first because box later indexes REWARDS. claim stands last, so it is
    // called only for a valid box of an open dungeon.
    if (box < 1 || box > 3 || !campaign.dungeonOpen(dungeon) || !campaign.claim(dungeon, box))
        return Value::map({{"rs", NO_BOX}});
    DevTables& tables = role.tables();
    // The rewards lie two levels deep: the dungeon's cell lists FixRewardConfig ids, and each of
    // those rows lists triples of power, type and amount. A triple {401, 4013, 2} adds two of item
    // 4013. Powers other than items and resources are passed over.
    for (const Value& id :
         DevTables::json(campaign.dungeonRow(dungeon)[REWARDS[box - 1]]).items()) {
        for (const Value& triple :
             DevTables::json(tables.byId("FixRewardConfig", id.asInt())["reward"]).items()) {
            const int typeId = triple[1].asInt32();
            if (triple[0].asInt() == ITEM) {
                role.setItem(typeId, role.item(typeId) + triple[2].asInt());
                role.journal().made(DevJournal::Ledger::Item, typeId);
            } else if (triple[0].asInt() == RESOURCE) {
                role.setAttr(typeId, role.attr(typeId) + triple[2].asInt());
            }
        }
    }
    // Read after the claim, so the list shows what remains.
    Value boxes = Value::list();
    for (int64_t left : campaign.claimable(dungeon)) boxes.push(left);
    return Value::map({{"rs", 0}, {"boxes", boxes}});
}

Value DevEventRules::buyTimes(const Value& request, DevRole& role) const {
    const int64_t dungeon = request["dungeoId"].asInt();
    const int64_t type = request["type"].asInt();
    // Asking the price takes no gold and does not look at whether the role could pay.
    if (type == ASK_PRICE)
        return Value::map(
            {{"rs", 0}, {"type", ASK_PRICE}, {"money", TIMES_PRICE}, {"dungeoId", dungeon}});
    if (type != BUY) return Value::map({{"rs", BAD_REQUEST}});
    if (role.attr(GOLD) < TIMES_PRICE) return Value::map({{"rs", CANNOT_PAY}});
    role.setAttr(GOLD, role.attr(GOLD) - TIMES_PRICE);
    DevCampaign& campaign = role.state<DevCampaign>();
    // Bought times add to those left: with 1 left, the role has 4 afterwards, and the reply reads
    // that number back from the campaign.
    campaign.setTimes(dungeon, campaign.timesLeft(dungeon) + TIMES_BOUGHT);
    return Value::map({{"rs", 0},
                       {"type", BUY},
                       {"dungeoId", dungeon},
                       {"advanceTimes", campaign.timesLeft(dungeon)}});
}

// Sweeps are for cities already won with full stars. The checks all come before resolveFight,
// because the fight changes the role and is not taken back.
Value DevEventRules::sweep(const Value& request, DevRole& role) {
    const int64_t city = request["id"].asInt();
    const auto stage = _battles.stage(request["type"].asInt(), city);
    if (!stage) return Value::map({{"rs", NO_EVENT}});
    DevCampaign& campaign = role.state<DevCampaign>();
    if (campaign.stars(city) < DevCampaign::MAX_STARS) return Value::map({{"rs", NOT_WON}});
    // unpaid's code doubles as the condition: 0 lets the sweep go on, anything else is returned as
    // `rs`.
    if (const int refused = unpaid(stage->type, stage->dungeon, role))
        return Value::map({{"rs", refused}});
    if (role.attr(TAEL) < SWEEP_TAEL) return Value::map({{"rs", CANNOT_PAY}});

    Value rewards;
    const DevBattleOutcome outcome = _battles.resolveFight(request, role, rewards);
    // The silver is read again after the fight, so silver the fight may have added is not
    // overwritten.
    role.setAttr(TAEL, role.attr(TAEL) - SWEEP_TAEL);
    // Judged on what is left after this fight, so the client learns whether another sweep can
    // follow. Adventures look at their times, chapters at the energy.
    int next = GO_ON;
    if (stage->type == DevCampaign::ADVENTURE) {
        if (campaign.timesLeft(stage->dungeon) <= 0) next = OUT_OF_TIMES;
    } else if (role.attr(ENERGY) < DevBattleRules::ENERGY_COST) {
        next = OUT_OF_ENERGY;
    }
    Value counts = Value::list();
    Value lost = Value::list();
    // Types without losses are left out of both lists. `soldierInfo` takes the role's count as it
    // stands after the fight, `costInfos` the number lost.
    for (const auto& [typeId, num] : outcome.lost) {
        if (num <= 0) continue;
        counts.push(Value::map({{"typeid", typeId}, {"num", role.soldier(typeId)}}));
        lost.push(Value::map({{"typeid", typeId}, {"num", num}}));
    }
    return Value::map({{"rs", 0},
                       {"soldierInfo", counts},
                       {"continue", next},
                       {"rewards", rewards},
                       {"costTael", SWEEP_TAEL},
                       {"costInfos", lost}});
}

// Lists adventures 1 and 2; the day change was already handled in answer.
Value DevEventRules::dailyTimes(DevRole& role) const {
    DevCampaign& campaign = role.state<DevCampaign>();
    Value info = Value::list();
    for (int64_t adventure : {1, 2})
        info.push(Value::map({{"id", adventure}, {"times", campaign.timesLeft(adventure)}}));
    return Value::map({{"rs", 0}, {"info", info}});
}

}  // namespace testsupport
