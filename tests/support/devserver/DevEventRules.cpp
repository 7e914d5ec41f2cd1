#include "support/devserver/DevEventRules.h"

#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevRole.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr uint32_t ASK_FIGHT = 60002, CHALLENGE_TIMES = 60004, SWEEP = 60005;
constexpr int GOLD = 206, TAEL = 201, ENERGY = 102;
constexpr int CAMPAIGN = 1, ADVENTURE = 2;
constexpr int ASK_PRICE = 1, BUY = 2;
constexpr int GO_ON = 0, OUT_OF_ENERGY = 1, OUT_OF_TIMES = 4;

}  // namespace

void DevEventRules::newRole(DevRole& role, double) { role.states().add<DevCampaign>(); }

std::vector<uint32_t> DevEventRules::commands() const { return {ASK_FIGHT, CHALLENGE_TIMES, SWEEP}; }

std::optional<Value> DevEventRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    switch (call.cmdId) {
        case ASK_FIGHT:
            return Value::map(
                {{"rs", _battles.event(call.fields["battleType"].asInt(),
                                       call.fields["evendId"].asInt())
                            ? 0
                            : NO_EVENT}});
        case CHALLENGE_TIMES: return buyTimes(call.fields, *call.role);
        case SWEEP: return sweep(call.fields, *call.role);
        default: return std::nullopt;
    }
}

Value DevEventRules::buyTimes(const Value& request, DevRole& role) const {
    const int64_t dungeon = request["dungeoId"].asInt();
    const int64_t type = request["type"].asInt();
    if (type == ASK_PRICE)
        return Value::map({{"rs", 0}, {"type", ASK_PRICE}, {"money", TIMES_PRICE}, {"dungeoId", dungeon}});
    if (type != BUY) return Value::map({{"rs", BAD_REQUEST}});
    if (role.attr(GOLD) < TIMES_PRICE) return Value::map({{"rs", CANNOT_PAY}});
    role.setAttr(GOLD, role.attr(GOLD) - TIMES_PRICE);
    DevCampaign& campaign = role.state<DevCampaign>();
    campaign.times[dungeon] = campaign.timesLeft(dungeon) + TIMES_BOUGHT;
    return Value::map({{"rs", 0},
                       {"type", BUY},
                       {"dungeoId", dungeon},
                       {"advanceTimes", campaign.times[dungeon]}});
}

Value DevEventRules::sweep(const Value& request, DevRole& role) {
    const DevEvent* event = _battles.event(request["type"].asInt(), request["id"].asInt());
    if (!event) return Value::map({{"rs", NO_EVENT}});
    DevCampaign& campaign = role.state<DevCampaign>();
    if (!campaign.won.count(request["id"].asInt())) return Value::map({{"rs", NOT_WON}});
    const bool adventure = event->type == ADVENTURE;
    if (adventure && campaign.timesLeft(event->dungeon) <= 0) return Value::map({{"rs", NO_TIMES}});
    if (event->type == CAMPAIGN && role.attr(ENERGY) < ENERGY_COST)
        return Value::map({{"rs", NO_ENERGY}});
    if (role.attr(TAEL) < SWEEP_TAEL) return Value::map({{"rs", CANNOT_PAY}});

    Value rewards;
    const DevBattleOutcome outcome = _battles.resolveFight(request, role, rewards);
    role.setAttr(TAEL, role.attr(TAEL) - SWEEP_TAEL);
    int next = GO_ON;
    if (adventure) {
        campaign.times[event->dungeon] = campaign.timesLeft(event->dungeon) - 1;
        if (campaign.times[event->dungeon] <= 0) next = OUT_OF_TIMES;
    } else {
        role.setAttr(ENERGY, role.attr(ENERGY) - ENERGY_COST);
        if (role.attr(ENERGY) < ENERGY_COST) next = OUT_OF_ENERGY;
    }
    Value counts = Value::list();
    Value lost = Value::list();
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

}  // namespace testsupport
