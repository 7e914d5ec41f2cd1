/*
 * Looks up the level's row anew on each question, so a changed level counts at once; the table's
 * top level alone is kept.
 */
#include "server/proxy/VipProxy.h"

#include <algorithm>

#include "game/manager/ConfigDataManager.h"
#include "server/define/PlayerPowerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/PlayerProxy.h"

namespace server {

int64_t VipProxy::getVipLevel() const {
    return gameProxy().get<PlayerProxy>().getPowerValue(PlayerPowerDefine::POWER_vipLevel);
}

int64_t VipProxy::getVipNum(std::string_view key) const {
    game::ConfigRow row =
        gameProxy().config().getInfoFindByOneKey("VipDataConfig", "level", getVipLevel());
    return row ? row.getInt(key) : 0;
}

int64_t VipProxy::getMaxVIPLv() {
    // An empty optional means not read yet, so a table without rows is kept as 0 and not scanned
    // again.
    if (!_maxVippLv) {
        int64_t top = 0;
        for (game::ConfigRow row : gameProxy().config().getConfigData("VipDataConfig")) {
            top = std::max(top, row.getInt("level"));
        }
        _maxVippLv = top;
    }
    return *_maxVippLv;
}

}  // namespace server
