#pragma once
// What the city's buildings need of the sciences (TechnologyProxy): the
// academy's science levels as the login data lists them, each science's
// level, and the live level map the academy's record shares.
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class TechnologyAccess {
public:
    virtual ~TechnologyAccess() = default;
    // The academy's {typeid, level} list; empty when the academy has none.
    virtual void initTechnology(const engine::Value& technologyInfos) = 0;
    // The science's level; 0 for a science never researched.
    virtual int64_t getTechnologyLevel(int scienceType) const = 0;
    // Replaces the science's entry with {typeid, num = level}.
    virtual void updateTechnologyInfo(int scienceType, int64_t level) = 0;
    // The map science type (as text) -> {typeid, num}: the proxy's own map,
    // never a copy, so a new level shows through every holder at once.
    virtual engine::Value getDetailInfos() const = 0;
};

}  // namespace game
