#pragma once
// What the player data and the ordnance pop-ups need of the ordnance parts
// (PartsProxy): piece counts, the ordnance a reward push changes, the parts
// not worn, the resolve requests and the worn ordnance's bonus to each
// soldier type.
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
    // The resolve requests: the parts of the ids; the pieces of the kinds,
    // one of each (type 1) or every held one (type 2).
    virtual void ordnanceResolveReq(const engine::Value& partIds) = 0;
    virtual void pieceResolveReq(int type, const engine::Value& pieceTypes) = 0;
    // The worn ordnance's bonus to a soldier type (1-4): attribute id (as
    // text) -> value, for the ids 8, 9, 11 and 12.
    virtual engine::Value getSoldierTypePowerMap(int soldierType) const = 0;
};

}  // namespace game
