#pragma once
// What the city's buildings need of the sciences (TechnologyProxy): the
// academy's science levels as the login data lists them, a finished
// research's new level, and the live map the academy record shows them by.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class TechnologyAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Technology;

    virtual ~TechnologyAccess() = default;
    // The academy's {typeid, level} list; empty when the academy has none.
    // Every science of MuseumConfig starts again at level 0.
    virtual void initTechnology(const engine::Value& technologyInfos) = 0;
    virtual void updateTechnologyInfo(int scienceType, int64_t level) = 0;
    // 0 for a science the store does not hold.
    virtual int64_t getTechnologyLevel(int scienceType) const = 0;
    // The store's own map, science type (as text) -> {typeid, num}: the
    // academy record keeps this very handle as its buildingDetailInfos, so a
    // level written here shows through the record at once.
    virtual engine::Value getDetailInfos() const = 0;
};

}  // namespace game
