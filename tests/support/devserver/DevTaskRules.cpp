/*
 * Answers quest requests by checking them against the role's DevTasks, then changing the quests
 * and paying rewards or taking gold through the role. Each request first settles the role and runs
 * answered(), so a claim is judged on up-to-date counts and the client hears of those counts
 * before it gets the reply. The handlers test every condition before they change anything, with
 * payment as the last test. DevTasks owns the quests, so a handler's quest pointer lasts only
 * until that quest is removed.
 */
#include "support/devserver/DevTaskRules.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTasks.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int GOLD = 206, ACTIVE_POINTS = 208, LEVEL = 110, EXPERIENCE = 101;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

void DevTaskRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevTasks>(role, _tables); }

void DevTaskRules::answered(const DevCall& call) {
    // The quests are looked up with find() because a role may not have them added yet, and get()
    // would throw then.
    auto* tasks = call.role->states().find<DevTasks>();
    if (!tasks) return;
    // look() reports a change once, so a second call with nothing done in between pushes nothing.
    const std::vector<const DevTasks::Quest*> changed = tasks->look(call.serverTime);
    if (changed.empty()) return;
    Value records = Value::list();
    for (const DevTasks::Quest* q : changed) records.push(DevTasks::record(*q));
    call.role->journal().push(19, 190000,
                              Value::map({{"rs", 0},
                                          {"taskInfos", records},
                                          {"dayliynum", tasks->dailyDone},
                                          {"dayActivityId", tasks->tier},
                                          {"hasGetMaxId", tasks->tierClaimed}}));
}

std::optional<Value> DevTaskRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    // Settling comes before the look, so that the measures are read from the role as it is at this
    // request.
    role.settle(call.now);
    // What happened since the last request counts before anything is claimed.
    answered(call);
    switch (call.cmdId) {
        case 190001: return claim(call.fields, role);
        case 190002: return daily(call.fields, role);
        case 190003: return claimTier(role);
        case 190004: return openBox(call.fields, role);
        default: return std::nullopt;
    }
}

bool DevTaskRules::pay(DevRole& role, int64_t gold) {
    // Gold equal to the price is enough: 5 gold pays a price of 5 and leaves 0.
    if (role.attr(GOLD) < gold) return false;
    role.setAttr(GOLD, role.attr(GOLD) - gold);
    return true;
}

Value DevTaskRules::claim(const Value& request, DevRole& role) {
    DevTasks& tasks = role.state<DevTasks>();
    const int table = request["tableType"].asInt32();
    DevTasks::Quest* q = tasks.find(table, request["typeId"].asInt());
    // Only state 1 can be claimed, so a second claim of the same quest is refused.
    if ((table != DevTasks::MAIN && table != DevTasks::DAILY) || !q || q->state != 1)
        return refused(BAD_REQUEST);
    const char* rows = table == DevTasks::MAIN ? "MainMissionConfig" : "DayMissionConfig";
    role.give(DevTables::json(_tables.byId(rows, q->typeId)["fixreward"]));
    q->state = 3;
    // The record is taken while the quest still exists, because both branches below remove it and
    // leave q dangling. The reply lists the claimed quest first, in state 3, and then the quests
    // now open in that table.
    Value records = Value::list({DevTasks::record(*q)});
    if (table == DevTasks::MAIN) {
        tasks.claimMain(*q);
    } else {
        // The count goes up before offerDaily() reads it: the fifth claim makes it 5, and no new
        // list is offered. The quest is removed first because offerDaily() keeps an accepted
        // quest.
        ++tasks.dailyDone;
        tasks.removeDaily(*q);
        tasks.offerDaily();
    }
    for (const Value& r : tasks.records(table).items()) records.push(r);
    return Value::map({{"rs", 0}, {"taskInfos", records}, {"dayliynum", tasks.dailyDone}, {"tableType", table}});
}

Value DevTaskRules::daily(const Value& request, DevRole& role) {
    DevTasks& tasks = role.state<DevTasks>();
    const int64_t type = request["type"].asInt();
    DevTasks::Quest* accepted = nullptr;
    for (DevTasks::Quest* q : tasks.quests(DevTasks::DAILY)) {
        // At most one daily quest is accepted at a time, since case 1 refuses while another one is
        // held, even a finished one.
        if (q->accept) accepted = q;
    }
    auto reply = [&](Value records) {
        return Value::map({{"rs", 0}, {"taskInfos", records}, {"dayliynum", tasks.dailyDone}, {"type", type}});
    };
    switch (type) {
        case 1: {
            DevTasks::Quest* q = tasks.find(DevTasks::DAILY, request["typeId"].asInt());
            if (!q || accepted) return refused(BAD_REQUEST);
            q->accept = 1;
            // Deeds done before accepting do not count. A quest without a measure gives -1, which
            // is raised to 0.
            q->from = std::max<int64_t>(tasks.measure(*q), 0);
            return reply(Value::list({DevTasks::record(*q)}));
        }
        case 2: {
            if (!accepted || accepted->typeId != request["typeId"].asInt()) return refused(BAD_REQUEST);
            *accepted = {DevTasks::DAILY, accepted->typeId};
            return reply(Value::list({DevTasks::record(*accepted)}));
        }
        case 3:
        case 4: {
            const bool reset = type == 3;
            // Exactly one of the two types is open at a time. With 3 quests done only type 4
            // passes, and with 5 done only type 3 does.
            if (reset != (tasks.dailyDone >= DevTasks::DAILY_OFFERS)) return refused(BAD_REQUEST);
            if (!pay(role, reset ? RESET_GOLD : REFRESH_GOLD)) return refused(GOLD_SHORT);
            // The count must be 0 before the offer, since offerDaily() gives nothing at
            // DAILY_OFFERS. An accepted quest stays in the new list.
            if (reset) tasks.dailyDone = 0;
            tasks.offerDaily();
            return reply(tasks.records(DevTasks::DAILY));
        }
        case 5: {
            if (!accepted || accepted->state != 0) return refused(BAD_REQUEST);
            if (!pay(role, FINISH_GOLD)) return refused(GOLD_SHORT);
            // State 1 also stops further counting, so the filled-in count stands until the quest
            // is claimed with 190001.
            accepted->num = tasks.target(*accepted);
            accepted->state = 1;
            return reply(tasks.records(DevTasks::DAILY));
        }
        default: return refused(BAD_REQUEST);
    }
}

Value DevTaskRules::claimTier(DevRole& role) {
    DevTasks& tasks = role.state<DevTasks>();
    const Value tier = _tables.byId("ActiveRewardConfig", tasks.tier);
    // With tier 1 current and none claimed, a claim sets tierClaimed to 1 and tier to 2. On the
    // last tier both numbers end up equal, which refuses any further claim.
    if (tier.isNull() || tasks.tierClaimed >= tasks.tier) return refused(BAD_REQUEST);
    if (role.attr(ACTIVE_POINTS) < tier["activeneed"].asInt()) return refused(NOT_REACHED);
    role.give(DevTables::json(tier["fixreward"]));
    tasks.tierClaimed = tasks.tier;
    // The last tier stays the current one once claimed.
    if (!_tables.byId("ActiveRewardConfig", tasks.tier + 1).isNull()) ++tasks.tier;
    return Value::map({{"rs", 0},
                       {"taskInfos", tasks.records(DevTasks::ACTIVE)},
                       {"dayActivityId", tasks.tier},
                       {"hasGetMaxId", tasks.tierClaimed}});
}

Value DevTaskRules::openBox(const Value& request, DevRole& role) {
    DevTasks& tasks = role.state<DevTasks>();
    const int64_t id = request["id"].asInt();
    const Value box = _tables.byId("ActiveMissionRewardConfig", id);
    if (box.isNull() || tasks.boxesOpened.count(id)) return refused(BAD_REQUEST);
    // The exploit value is compared and not spent, so one value can open every box it reaches,
    // each once until the day's start clears boxesOpened.
    if (tasks.exploitValue() < box["activeneed"].asInt()) return refused(NOT_REACHED);
    role.give(DevTables::json(box["fixreward"]));
    if (box["expreward"].asInt() == 1) {
        // The gain comes from the ActiveExpConfig row whose ID is the role's level.
        const int64_t gain = _tables.byId("ActiveExpConfig", role.attr(LEVEL))["activelv"].asInt();
        role.setAttr(EXPERIENCE, role.attr(EXPERIENCE) + gain);
    }
    tasks.boxesOpened.insert(id);
    return Value::map({{"rs", 0}, {"id", id}});
}

}  // namespace testsupport
