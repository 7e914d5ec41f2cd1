/*
 * Turns a battle request into the stacks that really fight, and lists the wounded and the saved
 * teams as records for the client.
 */
#include "support/devserver/DevTroops.h"

#include <algorithm>
#include <set>

#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"

namespace testsupport {

using engine::Value;

std::vector<DevFighter> DevTroops::fighters(const Value& members, const DevRole& role) {
    std::map<int, int64_t> committed;
    std::set<int> posts;
    std::vector<DevFighter> out;
    for (const Value& member : members.items()) {
        if (out.size() == MAX_FIGHTERS) break;
        const int post = member["post"].asInt32(), typeId = member["typeid"].asInt32();
        // Caps the stack at what earlier stacks left over: holding 100 of a type, requests for 80
        // and 50 yield 80 and 20, and a third yields 0.
        const int64_t num = std::min(member["num"].asInt(), role.soldier(typeId) - committed[typeId]);
        // The post is inserted last, after the other tests have passed, so an empty stack doesn't
        // block its post for a later member.
        if (post < DevBattleResolver::FIRST_POST || post > DevBattleResolver::LAST_POST || num <= 0 ||
            !posts.insert(post).second)
            continue;
        committed[typeId] += num;
        DevFighter fighter{post, typeId, num};
        if (const DevHeroes* heroes = role.states().find<DevHeroes>()) heroes->strengthen(fighter);
        out.push_back(fighter);
    }
    return out;
}

Value DevTroops::woundedList() const {
    Value list = Value::list();
    for (const auto& [type, num] : wounded) {
        // For 25 wounded, repairCrys is 500 and repairMoney is (25 + 9) / 10 = 3.
        list.push(Value::map({{"typeid", type},
                              {"num", num},
                              {"repairCrys", repairCrys(num)},
                              {"repairMoney", repairMoney(num)}}));
    }
    return list;
}

Value DevTroops::teamList() const {
    Value list = Value::list();
    for (const auto& [type, members] : teams)
        list.push(Value::map({{"type", type}, {"members", members}}));
    return list;
}

}  // namespace testsupport
