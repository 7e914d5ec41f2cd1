#pragma once
// The development server's answers to the commander's skills (module 12):
// one skill raised one level when the player's level and the skill books of
// SkillLevelConfig allow it (type 1 pays 9 gold for each book missing), and
// every skill reset to level 0 for 58 gold. The levels go into the role data.
#include <cstdint>
#include <map>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

// A role's skill levels by skill id; a skill not held is at level 0.
struct DevSkills : DevState {
    std::map<int64_t, int64_t> levels;

    // Common.SkillInfo records of the skills held, by id.
    engine::Value skillInfos() const;
};

class DevSkillRules : public DevModuleRules {
public:
    static constexpr int64_t SKILL_BOOK = 4012;
    static constexpr int64_t BOOK_PRICE = 9;
    static constexpr int64_t RESET_PRICE = 58;
    static constexpr int64_t SKILLS = 12;

    explicit DevSkillRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override { return {120000, 120001, 120002}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value raise(const engine::Value& fields, DevRole& role);
    engine::Value reset(DevRole& role);

    DevTables& _tables;
};

}  // namespace testsupport
