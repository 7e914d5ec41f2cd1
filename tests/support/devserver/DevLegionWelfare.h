#pragma once
// The welfare of the development server's legions (220012, 220013, 220015),
// beside DevLegionRules on the same legions. A legion's welfare level starts
// at 1 and the leader raises it, up to 30, for WELFARE_STEP times the level
// in the legion's build points. A member claims the day's welfare of the
// range holding the level once, with the range's contribution need, and gets
// its rewards (resources as 20002, items as 20007). The activity counts each
// member's gifts of the day (mission 1) at the mission's points; the
// legion's points rank the members and set its activity level, whose share
// of the members' resource gifts of the day each member may take, less what
// it took already. Refusals change nothing.
#include <array>
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;
class DevWorld;

// What a role took today of its legion's activity resources, tael, iron, stone, wood, food.
struct DevLegionActivityDay : DevState {
    std::array<int64_t, 5> taken{};
};

class DevLegionWelfare : public DevState {
public:
    static constexpr int64_t WELFARE_STEP = 50, MAX_WELFARE = 30;

    DevLegionWelfare(DevWorld& world, DevTables& tables) : _world(world), _tables(tables) {}

    // The reply to 220012, 220013 or 220015 of a member of the legion, or its refusal code.
    engine::Value answer(uint32_t cmdId, const engine::Value& request, DevLegions::Legion& legion, DevRole& role);

private:
    engine::Value record(DevLegions::Legion& legion, DevRole& role);
    engine::Value members(DevLegions::Legion& legion);
    int64_t activityOf(const DevLegions::Member& member);
    int64_t activityLevel(int64_t points);
    // The share of the day's resource gifts the activity level grants, by kind.
    std::array<int64_t, 5> claimable(DevLegions::Legion& legion, DevRole& role);
    engine::Value rewardRow(int64_t level);

    DevWorld& _world;
    DevTables& _tables;
    std::map<uint64_t, int64_t> _levels;  // welfare level by legion
};

}  // namespace testsupport
