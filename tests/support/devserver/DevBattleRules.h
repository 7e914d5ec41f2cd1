#pragma once
// The development server's answers to battles (module 5) of a logged-in
// role. 50000 {type, id, infos, saveTraffic} fights the troops sent (none
// sent: the role's saved team of type 2), as many of each type as the role
// holds and one stack a post (DevTroops::fighters; the counsellor stays
// out), against the defending group
// DevMonsters.json authors for the type and id, and answers {rc 0 on
// victory, 1 on defeat, battle, saveTraffic as sent}. Of the fallen,
// FightLostConfig's `lostRate` percent for the battle type leave the role
// (20007) and its `repairRate` percent go to the wounded (40001): a level
// battle loses nobody, an explore battle wounds every fallen soldier, a
// world battle wounds 80 % and loses 20 %. A victory gives the group's
// rewards (20007). The same request on the same soldiers fights the same
// battle. 50001 {id} answers {rs 0}. A city of the campaign or of an
// adventure (DevCampaign, battle types 1 and 2) the role has opened is
// fought against the enemy
// group its table names and costs ENERGY_COST energy (type 1) or one of the
// adventure's times (type 2); a victory wins stars by the share of the sent
// soldiers that fell and opens what follows, and the role then hears the
// dungeon's record (60001), its changed list entries (60006) and, when a
// chapter was passed the first time, 60104. A battle of type 3 after an
// arena challenge (200001) is that challenge's battle. A battle of type 6
// (the legion dungeon's, DevLegionDungeonRules) fights the group
// LegionEventConfig names for the event. A type-2 battle at a stage of the
// limited expedition fights the stage's group and tells the role's
// DevExpedition its outcome.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevCampaign.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevBattleRules : public DevModuleRules {
public:
    static constexpr int VICTORY = 0, DEFEAT = 1;
    static constexpr int64_t ENERGY_COST = 6;

    explicit DevBattleRules(DevTables& tables);

    std::vector<uint32_t> commands() const override;
    std::optional<engine::Value> answer(const DevCall& call) override;
    // One fight of the troops of `request` {type, id, infos} as the role
    // holds them: the fallen are lost and wounded by the battle type, the
    // outcome's `lost` gives those that left the role, and a victory adds the
    // rewards to the role and lists them as {power, typeid, num} in `given`.
    DevBattleOutcome resolveFight(const engine::Value& request, DevRole& role,
                                  engine::Value& given);
    // Of the fallen, FightLostConfig's `lostRate` percent for the fight type
    // leave the role and `repairRate` percent of the fallen go to its
    // wounded (pushed as 40001); gives those that left, by type.
    static std::map<int, int64_t> takeFallen(DevTables& tables, int64_t type,
                                             const std::map<int, int64_t>& fallen, DevRole& role);
    // The campaign's city of the battle type and id, or none.
    std::optional<DevStage> stage(int64_t type, int64_t id) const;
    // What a victory of that type against `id` gives: added to the role and
    // listed as {power, typeid, num}; nothing for a campaign city, whose
    // stars are its prize.
    engine::Value reward(int64_t type, int64_t id, DevRole& role) const;

private:
    engine::Value fight(const engine::Value& request, DevRole& role);
    // The group a battle of the type against target `id` fights, and its rewards.
    static std::size_t groupOf(int64_t id);
    std::optional<DevStage> openStage(int64_t type, int64_t id, const DevRole& role) const;
    std::vector<DevFighter> defenders(int64_t type, int64_t id, const DevRole& role) const;
    void campaignFought(const DevStage& stage, int64_t city, const DevBattleOutcome& outcome,
                        int64_t sent, DevRole& role);

    DevTables& _tables;
    DevBattleResolver _resolver;
    engine::Value _groups;
    engine::Value _rewards;
    int64_t _lastBattleId = 0;
};

}  // namespace testsupport
