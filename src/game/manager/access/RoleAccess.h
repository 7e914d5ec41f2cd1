#pragma once
// What the services and the game states need of the player's role
// (RoleProxy): an attribute value by its PlayerPowerDefine id, a toast for
// the player, whether the role data has arrived, whether the player belongs
// to a legion and its name, the actor record of the role data, and the
// tile of the player's city on the world map.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class RoleAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Role;

    virtual ~RoleAccess() = default;
    virtual int64_t getRoleAttrValue(int attributeId) const = 0;
    virtual void showSysMessage(std::string_view text) = 0;
    // The full role data has been applied since the last logout.
    virtual bool isInitInfo() const = 0;
    // The legion-id attribute is above 0.
    virtual bool hasLegion() const = 0;
    // The role data's `actorInfo` record ({attrInfos, name, playerId}); null before it arrived.
    virtual engine::Value getActorInfo() const = 0;
    // "" without a legion.
    virtual std::string getLegionName() const = 0;
    // The world tile of the player's city, as the role data placed it.
    virtual std::pair<int64_t, int64_t> getWorldTilePos() const = 0;
};

}  // namespace game
