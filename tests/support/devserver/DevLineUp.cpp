/*
 * Values a line-up by cutting each soldier type's count into stacks of at most one command,
 * pricing every stack with the type's fight per soldier, and summing the strongest stacks up to
 * the number of open slots. Types without a table row or without soldiers add no stack, and a
 * command or slot count of zero or less gives 0.
 */
#include "support/devserver/DevLineUp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

// How much an attack point weighs for each soldier type (cavalry, infantry,
// pikemen, archers), as the troop screen weighs it.
double attackWeight(int64_t soldierType) {
    switch (soldierType) {
        case 1: return 1;
        case 2: return 2.4;
        case 3: return 1.7;
        case 4: return 4.08;
        default: return 0;
    }
}

double soldierFight(const engine::Value& kind) {
    auto at = [&kind](const char* column) { return kind[column].asReal(); };
    return at("wreck") / 10 + at("defend") / 10 + at("hitRate") / 100 + at("dodgeRate") / 100 +
           at("critRate") / 100 + at("defRate") / 100 +
           at("atk") * 0.5 * attackWeight(kind["type"].asInt()) + at("hpmax") * 0.1;
}

}  // namespace

int64_t bestLineUpFight(DevTables& tables, const std::map<int, int64_t>& soldiers,
                        int64_t command, int openSlots) {
    if (command <= 0 || openSlots <= 0) return 0;
    std::vector<double> stacks;
    for (const auto& [type, count] : soldiers) {
        const engine::Value kind = tables.byId("ArmKindsConfig", type);
        if (kind.isNull() || count <= 0) continue;
        const double fight = soldierFight(kind);
        // The last stack takes the remainder: 250 soldiers under a command of 100 make stacks of
        // 100, 100 and 50. The early return above keeps command positive, without which this loop
        // would not end.
        for (int64_t left = count; left > 0; left -= command)
            stacks.push_back(fight * static_cast<double>(std::min(left, command)));
    }
    // With fewer stacks than slots this keeps the sort's middle iterator inside the vector.
    const std::size_t taken = std::min(stacks.size(), static_cast<std::size_t>(openSlots));
    std::partial_sort(stacks.begin(), stacks.begin() + static_cast<std::ptrdiff_t>(taken),
                      stacks.end(), std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < taken; ++i) sum += stacks[i];
    return std::llround(sum);
}

}  // namespace testsupport
