#pragma once
// The development server's legion melee (module 33) on the world's DevMelee.
// Every request needs a member of a legion (else -1) and activity 2.
// 330000 gives the melee's status for the role: the phase, whether the last
// round failed, the seconds to the next phase and the next round's start,
// the role's sign-up and cool-down and its legion's sign-up count. 330001
// lists the role's legion's signed-up members and its member count; 330002
// the legions signed up; 330003 {type 0, fightInfos} signs up with the
// soldiers the role holds of that line-up while the sign-up is open, {type
// 1} cancels and starts the cool-down; 330004 gives the signed-up line-up;
// 330005 the battlefield: the reports for all, the legion and the role, and
// the fight's progress; 330007 ranks members by their best streak, 330008
// legions by their place, each with the role's own line and its reward group
// of CRankingRewardConfig (1 the streaks, 2 the legions); 330009 {battleId}
// pushes that duel's battle (50000).
// Refusals change nothing: -1 a bad request, -2 not now, -3 in the cool-down.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevMelee;

class DevWarlordsRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_NOW = -2;

    explicit DevWarlordsRules(const DevServices& services);

    std::vector<uint32_t> commands() const override {
        return {330000, 330001, 330002, 330003, 330004, 330005, 330007, 330008, 330009};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    engine::Value status(DevRole& role, uint64_t legionId, const DevCall& call);

    DevServices _services;
    DevMelee& _melee;
};

}  // namespace testsupport
