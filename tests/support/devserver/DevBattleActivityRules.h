#pragma once
// The development server's list of battle activities (module 31): 310000
// answers DevBattleActivities' list as it stands on the server clock. The
// role data carries the same list with the melee's world state.
#include <optional>
#include <vector>

#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevBattleActivityRules : public DevModuleRules {
public:
    std::vector<uint32_t> commands() const override { return {310000}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
};

}  // namespace testsupport
