#pragma once
// The development server's limited expedition (60100 to 60105 of module 6)
// for a logged-in role, on its DevExpedition:
// - 60100 {}: {rs 0, id, maxId, ismop, moptime, fightCount, backCount,
//   myIndexInfo {index (0 unlisted), grade}, allIndexInfo (the world's roles
//   that passed a stage, the highest `grade` first, at most MAX_RANKS),
//   firstPass and nearPass (the current stage's first pass and its latest
//   NEAR_PASSES, newest first, each {name, lv, time, battleId})}.
// - 60101 {id}: back to the first stage from the current stage `id`.
// - 60102 {}: starts the sweep; 60103 {}: stops it, answering {rewards} of
//   the stages swept.
// - 60105 {}: {moptime} the sweep's seconds left, -1 once none runs.
// A pass's battle is kept for the replay by id (160005, DevReplays). The
// fight itself is 60002 and 50000 of the campaign and the battles.
// Refusals change nothing: DevExpedition's NO_STAGE, NOT_NOW, NO_COUNT.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevExpedition;

// The passes of each stage, shared by the world's roles.
class DevExpeditionPasses : public DevState {
public:
    static constexpr std::size_t NEAR_PASSES = 5;
    struct Stage {
        engine::Value first;
        std::deque<engine::Value> near;  // newest first
    };
    void add(int64_t stage, const engine::Value& pass);
    const Stage* of(int64_t stage) const;

private:
    std::map<int64_t, Stage> _byStage;
};

class DevLimitExpRules : public DevModuleRules {
public:
    static constexpr std::size_t MAX_RANKS = 100;

    explicit DevLimitExpRules(const DevServices& services);

    std::vector<uint32_t> commands() const override { return {60100, 60101, 60102, 60103, 60105}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;
    void answered(const DevCall& call) override;

private:
    engine::Value info(const DevCall& call, DevExpedition& expedition) const;
    engine::Value rewardsOf(const std::vector<int64_t>& fixedRewards, DevRole& role) const;

    DevServices _services;
    DevExpeditionPasses& _passes;
};

}  // namespace testsupport
