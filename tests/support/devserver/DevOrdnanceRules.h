#pragma once
// The development server's answers to the ordnance commands of module 13
// (130102-130109) of a logged-in role, from the design tables; the parts and
// pieces are the role's DevOrdnance. 130102 {typeid} compounds a part from
// the row's `num` pieces, its own first and universal pieces (301) for the
// rest. 130103 {type, typeid} resolves one piece of each kind (type 1) or
// every held one (type 2) for `remouldItemFour` of item 4018 each. 130104
// {id} wears a stored part in its kind's slot once the role's level reaches
// the slot's `openlv`, the part worn there going to the warehouse; 130105
// {id} takes a worn part off while the warehouse holds fewer than 107.
// 130106 {id} resolves stored parts for the resolve silver of their
// strengthen level and the `remould` items of their remould level. 130107
// {id, num} strengthens a part one level for the level's silver and `num`
// strengthening metals (4019), at the level's `rate` plus 5 points a metal
// and the VIP `StrengBaseRate` share of the rate; the silver and metals are
// spent whatever the roll. 130108 {id, type} remoulds a part one level for
// the level's items, losing up to 3 strengthen levels unless type 1 spends
// five remould papers (4020). 130109 {id} evolves a quality-4 part of
// remould level 4 or more into its row's `advancetarget` for `advanceitem`,
// returning the `reback` items of its remould level, which starts again at
// 0. Changes reach the role as 20007 `odInfos`/`odpInfos`/items, silver as
// 20002. Refusals change nothing: -1 a bad request, -2 too little silver,
// -3 the top level, -4 a full warehouse, -5 too few pieces or items, -6 a
// locked slot, -7 a strengthen whose roll failed (which still costs).
#include <cstdint>
#include <random>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevOrdnance;
class DevTables;

class DevOrdnanceRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, SILVER_SHORT = -2, TOP_LEVEL = -3, WAREHOUSE_FULL = -4,
                         TOO_FEW = -5, SLOT_LOCKED = -6, STRENGTHEN_FAILED = -7;

    explicit DevOrdnanceRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override {
        return {130102, 130103, 130104, 130105, 130106, 130107, 130108, 130109};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    int compound(const engine::Value& request, DevOrdnance& ordnance);
    int resolvePieces(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);
    int wear(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);
    int takeOff(const engine::Value& request, DevOrdnance& ordnance);
    int resolveParts(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);
    int strengthen(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);
    int remould(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);
    int evolve(const engine::Value& request, DevRole& role, DevOrdnance& ordnance);

    DevTables& _tables;
    // The strengthen rolls: one fixed sequence per server run.
    std::mt19937 _rolls{130107};
};

}  // namespace testsupport
