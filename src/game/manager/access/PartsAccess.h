#pragma once
// What the player data needs of the ordnance parts (PartsProxy): piece
// counts, the ordnance a reward push changes, and the parts not worn.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class PartsAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Parts;

    virtual ~PartsAccess() = default;
    virtual int64_t getPieceNumByID(int64_t typeId) const = 0;
    virtual void updateOrdnanceInfos(const engine::Value& ordnance) = 0;
    virtual void updatePieceInfos(const engine::Value& pieces) = 0;
    // Every ordnance record {id, typeid, ...} the player owns.
    virtual engine::Value getAllData() const = 0;
    virtual engine::Value getOrdnanceUnEquipInfos() const = 0;
};

}  // namespace game
