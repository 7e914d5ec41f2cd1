/*
 * Holds the player's attributes in one map, which server lists overwrite and the add and reduce
 * methods change by an amount.
 */
#include "server/proxy/PlayerProxy.h"

#include <cstdlib>

namespace server {

PlayerProxy::PlayerProxy(GameProxy& gameProxy, const engine::Value& actorInfo) : BasicProxy(gameProxy) {
    setPlayerPowerValue(actorInfo["attrInfos"]);
}

void PlayerProxy::setPlayerPowerValue(const engine::Value& attrInfos) {
    // Merges the list: attributes it does not name keep their value.
    for (const engine::Value& info : attrInfos.items()) {
        _attrInfoMap[info["typeid"].asInt32()] = info["value"].asInt();
    }
}

int64_t PlayerProxy::getPowerValue(int id) const {
    auto it = _attrInfoMap.find(id);
    return it == _attrInfoMap.end() ? 0 : it->second;
}

void PlayerProxy::addPowerValue(int id, int64_t amount) {
    _attrInfoMap[id] = getPowerValue(id) + (amount < 0 ? 0 : amount);
}

void PlayerProxy::reducePowerValue(int id, int64_t amount) {
    const int64_t taken = std::llabs(amount);
    const int64_t current = getPowerValue(id);
    // Taking 30 from 20 leaves 0 and reports nothing, so callers must check that the amount is
    // held beforehand.
    _attrInfoMap[id] = current < taken ? 0 : current - taken;
}

}  // namespace server
