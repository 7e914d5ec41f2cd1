#pragma once
// The development server's leaderboards (module 21): 210000 ranks every
// role of the world with the scripted players' cities, best first, on four
// boards: 1 the highest fighting capacity, 3 the level, 4 the prosperity
// and 8 the soldiers held; a scripted player counts by its city's level.
// Each board lists its first MAX_ROWS and the asking role's own row. The
// role data carries the same boards (`rankinfos`).
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevRankRules : public DevModuleRules {
public:
    static constexpr std::size_t MAX_ROWS = 50;

    explicit DevRankRules(const DevServices& services) : _services(services) {}

    std::vector<uint32_t> commands() const override { return {210000}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

    // The boards as the role sees them (M21.RankListInfo).
    static engine::Value boards(DevWorld& world, const DevRole& role);

private:
    DevServices _services;
};

}  // namespace testsupport
