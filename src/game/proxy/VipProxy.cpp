/*
 * Reads the player's VIP level from the role data and uses it to pick a row of VipDataConfig. The
 * level is fetched anew on each call, while the table's top level is cached after the first scan.
 */
#include "game/proxy/VipProxy.h"

#include <algorithm>

#include "framework/module/GameInterface.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"

namespace game {

using engine::Value;

VipProxy::VipProxy() : BasicProxy("VipProxy") { proxyName = std::string(NAME); }

int64_t VipProxy::getVipLevel() const {
    auto* role = proxy<RoleAccess>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_vipLevel) : 0;
}

Value VipProxy::getVipNum(std::string_view column) const {
    if (!getGame()) return 0;
    ConfigRow row = getGame()->services().configData().getInfoFindByOneKey("VipDataConfig", "level",
                                                                          getVipLevel());
    // A missing row or column gives 0, so callers always get a value to count with.
    return row && row.has(column) ? row[column] : Value(0);
}

int64_t VipProxy::getMaxVIPLv() {
    // The optional tells "not yet scanned" from a real 0. Without a game nothing is cached, so a
    // later call scans again.
    if (!_maxVipLv && getGame()) {
        int64_t top = 0;
        for (ConfigRow row : getGame()->services().configData().getConfigData("VipDataConfig"))
            top = std::max(top, row.getInt("level"));
        _maxVipLv = top;
    }
    return _maxVipLv.value_or(0);
}

}  // namespace game
