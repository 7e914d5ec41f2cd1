#pragma once
// The development server's answers to the event fights of module 6 of a
// logged-in role, on the events DevEvents.json authors:
// - 60002 {battleType, evendId}: {rs 0} for an authored event of that type;
//   the fight itself then comes as a battle (50000, DevBattleRules).
// - 60004 {type, dungeoId}: type 1 answers {type 1, money} with the gold
//   price of TIMES_BOUGHT challenge times; type 2 pays it and answers
//   {type 2, dungeoId, advanceTimes} with the times left now.
// - 60005 {type, id, infos}: one sweep fight of an event the role has won,
//   resolved as a battle: {soldierInfo (the new counts of the types that
//   lost soldiers), continue, rewards, costTael, costInfos (the soldiers
//   lost)}. A campaign fight costs ENERGY_COST energy, an adventure fight
//   one challenge time of its dungeon, and both SWEEP_TAEL silver;
//   `continue` is 1 once the energy left pays no further fight and 4 once
//   the challenge times are used up, else 0.
// Refusals change nothing: NO_EVENT, NOT_WON, NO_ENERGY, NO_TIMES,
// CANNOT_PAY, BAD_REQUEST.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevBattleRules;
class DevRole;

class DevEventRules : public DevModuleRules {
public:
    static constexpr int NO_EVENT = -1, NOT_WON = -2, NO_ENERGY = -3, NO_TIMES = -4,
                         CANNOT_PAY = -5, BAD_REQUEST = -6;
    static constexpr int64_t ENERGY_COST = 6;
    static constexpr int64_t SWEEP_TAEL = 500;
    static constexpr int64_t TIMES_BOUGHT = 3;
    static constexpr int64_t TIMES_PRICE = 20;

    explicit DevEventRules(DevBattleRules& battles) : _battles(battles) {}

    std::vector<uint32_t> commands() const override;
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value buyTimes(const engine::Value& request, DevRole& role) const;
    engine::Value sweep(const engine::Value& request, DevRole& role);

    DevBattleRules& _battles;
};

}  // namespace testsupport
