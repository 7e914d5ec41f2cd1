#pragma once
// The development server's answers to the campaign of module 6 for a
// logged-in role, played by the shipped tables (DevCampaign):
// - 60001 {id}: the record of an open chapter or adventure {dungeoId,
//   eventInfo (its open cities in map order with their stars), star, boxes
//   (claimable now), and for an adventure times and timesTotal}.
// - 60002 {battleType, evendId}: {rs 0} for an open city of that type while
//   the fight can be paid (energy for a chapter, a time for an adventure);
//   the fight itself then comes as a battle (50000, DevBattleRules). A stage
//   of the limited expedition is asked of the role's DevExpedition.
// - 60003 {boxNum, dungeoId}: claims a star box whose stars are reached,
//   gives its fixed rewards (items as 20007, resources as 20002) and answers
//   the boxes still claimable.
// - 60004 {type, dungeoId}: type 1 answers {type 1, money} with the gold
//   price of TIMES_BOUGHT challenge times; type 2 pays it and answers
//   {type 2, dungeoId, advanceTimes} with the times left now.
// - 60005 {type, id, infos}: one sweep fight of a city won with three stars,
//   resolved and paid as a battle and SWEEP_TAEL silver: {soldierInfo (the
//   new counts of the types that lost soldiers), continue, rewards, costTael,
//   costInfos (the soldiers lost)}; `continue` is 1 once the energy left pays
//   no further fight and 4 once the adventure's times are used up, else 0.
// - 60106 {}: the adventures' times of today, begun anew each server day.
// Refusals change nothing: NO_EVENT, NOT_WON, NO_ENERGY, NO_TIMES,
// CANNOT_PAY, BAD_REQUEST, NO_DUNGEON, NO_BOX.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevBattleRules;
class DevRole;

class DevEventRules : public DevModuleRules {
public:
    static constexpr int NO_EVENT = -1, NOT_WON = -2, NO_ENERGY = -3, NO_TIMES = -4,
                         CANNOT_PAY = -5, BAD_REQUEST = -6, NO_DUNGEON = -7, NO_BOX = -8;
    static constexpr int64_t SWEEP_TAEL = 500;
    static constexpr int64_t TIMES_BOUGHT = 3;
    static constexpr int64_t TIMES_PRICE = 20;

    explicit DevEventRules(DevBattleRules& battles) : _battles(battles) {}

    std::vector<uint32_t> commands() const override;
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value ask(const engine::Value& request, DevRole& role) const;
    engine::Value record(const engine::Value& request, DevRole& role) const;
    engine::Value claimBox(const engine::Value& request, DevRole& role) const;
    engine::Value buyTimes(const engine::Value& request, DevRole& role) const;
    engine::Value sweep(const engine::Value& request, DevRole& role);
    engine::Value dailyTimes(DevRole& role) const;
    // Why the role cannot pay a fight in that city now, or 0.
    int unpaid(int type, int64_t dungeon, DevRole& role) const;

    DevBattleRules& _battles;
};

}  // namespace testsupport
