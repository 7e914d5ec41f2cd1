#pragma once
// The level of every science of the academy ("Technology"), kept for the
// whole run and seeded at each login from the academy record's
// technologyInfos, which the building store hands over.
//
// _technologMap is one map for the whole run: a new login empties and refills
// it in place rather than replacing it, because the academy record holds it by
// handle as its buildingDetailInfos. Logout leaves it as it is; the next
// login zeroes every science first.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/TechnologyAccess.h"

namespace game {

class TechnologyProxy : public framework::BasicProxy, public TechnologyAccess {
public:
    TechnologyProxy();

    void initTechnology(const engine::Value& technologyInfos) override;
    void updateTechnologyInfo(int scienceType, int64_t level) override;
    int64_t getTechnologyLevel(int scienceType) const override;
    engine::Value getDetailInfos() const override { return _technologMap; }

private:
    void setLevel(const engine::Value& scienceType, int64_t level);

    engine::Value _technologMap = engine::Value::map();
};

}  // namespace game
