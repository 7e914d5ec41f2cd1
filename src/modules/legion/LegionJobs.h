#pragma once
// What the member screens show of the jobs: the badge a job's name sits on
// (one picture a job, the leader's and the deputy's in the higher
// qualities), and the legion levels that open the custom job slots with the
// text a slot shows until then.
#include <array>
#include <cstdint>
#include <string>

namespace game::LegionJobs {

inline std::string badge(int64_t job) { return "images/legionJob/" + std::to_string(job) + ".png"; }

// Slot 1 is always open, slots 2, 3 and 4 from legion levels 3, 6 and 9.
inline constexpr std::array<int64_t, 4> SLOT_OPEN_LEVEL = {0, 3, 6, 9};

inline bool slotOpen(int64_t slot, int64_t legionLevel) {
    return slot >= 1 && slot <= 4 && legionLevel >= SLOT_OPEN_LEVEL[slot - 1];
}

// Texts 3002, 3003 and 3004 name the levels that open slots 2, 3 and 4.
inline int closedSlotText(int64_t slot) { return 3000 + static_cast<int>(slot); }

}  // namespace game::LegionJobs
