#pragma once
// What the design-data services need of the player's role (RoleProxy): an
// attribute value by its PlayerPowerDefine id, and a toast for the player.
#include <cstdint>
#include <string_view>

namespace game {

class RoleAccess {
public:
    virtual ~RoleAccess() = default;
    virtual int64_t getRoleAttrValue(int attributeId) const = 0;
    virtual void showSysMessage(std::string_view text) = 0;
};

}  // namespace game
