#pragma once
// The player's soldiers by type id, with the attack, health and attribute
// list the server sent. The server's later soldier lists refresh those values
// but change the count only of a type the model does not hold yet; counts
// move by the rules (orders delivered, soldiers spent or given back).
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/Soldier.h"

namespace server {

class SoldierProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::SOLDIER_PROXY_NAME;

    // From the role data's `soldierList` {typeid, num, attack, hp, powerList}.
    SoldierProxy(GameProxy& gameProxy, const engine::Value& soldierList);

    void updateSoldiers(const engine::Value& soldierList);
    void addSoldierNum(int typeId, int64_t amount);
    // Lowers the count by the amount's absolute value, at most to 0; the type
    // id, or 0 when the type is not held.
    int reduceSoldierNum(int typeId, int64_t amount);
    Soldier& createSoldier(int typeId, int64_t num);
    const Soldier* getSoldierByTypeId(int typeId) const;
    int64_t getSoldierNum(int typeId) const;
    // {powerList, num, typeid, attack, hp}; null for a type not held.
    engine::Value getSoldierInfo(int typeId) const;

private:
    void takeServerValues(const engine::Value& entry);

    std::map<int, Soldier> _soldiers;
};

}  // namespace server
