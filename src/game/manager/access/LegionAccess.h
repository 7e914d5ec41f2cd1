#pragma once
// What the special items' target choice needs of the legion (LegionProxy).
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class LegionAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Legion;

    virtual ~LegionAccess() = default;
    // The member records, the proxy's own ({id, name, level, capacity,
    // iconId, pendantId}); withoutSelf leaves out the one named as the
    // player; empty while no member data is loaded.
    virtual engine::Value getMemberInfoList(bool withoutSelf = false) const = 0;
};

}  // namespace game
