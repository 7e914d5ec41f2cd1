#pragma once
// The player's attributes by PlayerPowerDefine id (an attribute never set
// reads 0) and the paid auto-upgrade state. Spending never takes an
// attribute below 0; attributes are never removed, so once set an attribute
// shows in every later attribute report that finds it changed.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/define/ActorDefine.h"

namespace server {

class PlayerProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::PLAYER_PROXY_NAME;

    // From the role data's `actorInfo` and its `attrInfos` {typeid, value}.
    PlayerProxy(GameProxy& gameProxy, const engine::Value& actorInfo);

    void setPlayerPowerValue(const engine::Value& attrInfos);
    int64_t getPowerValue(int id) const;
    int64_t getPlayerPowerValue(int id) const { return getPowerValue(id); }
    std::map<int, int64_t> getAllPowerValue() const { return _attrInfoMap; }
    void setPowerValue(int id, int64_t value) { _attrInfoMap[id] = value; }
    // A negative amount counts as 0; even 0 stores the attribute.
    void addPowerValue(int id, int64_t amount);
    // Takes the amount's absolute value; never below 0.
    void reducePowerValue(int id, int64_t amount);

    std::optional<int> getAutoBuildState() const { return _autoBuild; }
    void setAutoBuildState(int state) { _autoBuild = state; }

private:
    std::map<int, int64_t> _attrInfoMap;
    std::optional<int> _autoBuild;
};

}  // namespace server
