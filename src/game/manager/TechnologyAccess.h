#pragma once
// What the city's buildings need of the sciences (TechnologyProxy): the
// academy's science levels as the login data lists them.
#include "engine/core/Value.h"

namespace game {

class TechnologyAccess {
public:
    virtual ~TechnologyAccess() = default;
    // The academy's {typeid, level} list; empty when the academy has none.
    virtual void initTechnology(const engine::Value& technologyInfos) = 0;
};

}  // namespace game
