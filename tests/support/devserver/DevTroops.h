#pragma once
// What the development server keeps of a role's troops beyond the soldier
// ledger: the wounded soldiers by type, waiting for repair, and the saved
// teams by team type. A repair costs, per wounded soldier, REPAIR_GOLD_PER_TEN
// gold for every started ten (`repairMoney`) or REPAIR_TAEL tael
// (`repairCrys`). fighters() picks the members of a battle request that
// fight.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;

struct DevTroops : DevState {
    static constexpr int64_t REPAIR_GOLD_PER_TEN = 1;
    static constexpr int64_t REPAIR_TAEL = 20;

    static int64_t repairMoney(int64_t num) { return (num + 9) / 10 * REPAIR_GOLD_PER_TEN; }
    static int64_t repairCrys(int64_t num) { return num * REPAIR_TAEL; }

    static constexpr std::size_t MAX_FIGHTERS = 6;
    // The members {post, typeid, num} of a battle request that fight, in
    // request order: on a post that fights, each as many of its type as the
    // role holds beyond the members before it, one stack a post (the first
    // with soldiers), at most MAX_FIGHTERS. No other member's soldiers are
    // committed.
    static std::vector<DevFighter> fighters(const engine::Value& members, const DevRole& role);

    // Wounded records {typeid, num, repairCrys, repairMoney}, in type order.
    engine::Value woundedList() const;
    // Saved teams {type, members}, in type order.
    engine::Value teamList() const;

    std::map<int, int64_t> wounded;
    std::map<int, engine::Value> teams;  // team type -> members {post, typeid, num}
};

}  // namespace testsupport
