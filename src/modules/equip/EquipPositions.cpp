/*
 * Both functions find the TroopsStartConfig row whose troopsID is the position and read its
 * captainLv; isOpen compares that with the lord's level.
 */
#include "modules/equip/EquipPositions.h"

#include "game/Game.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/RoleProxy.h"

namespace game::EquipPositions {

int64_t captainLv(Game& game, int position) {
    const ConfigRow row = game.services().configData().getInfoFindByOneKey(
        "TroopsStartConfig", "troopsID", engine::Value(position));
    return row ? row.getInt("captainLv") : 0;
}

// Without RoleProxy or a row the position counts as closed. With captainLv 20, level 19 is closed
// and 20 open.
bool isOpen(Game& game, int position) {
    auto* role = dynamic_cast<RoleProxy*>(game.getProxy(std::string(RoleProxy::NAME)));
    if (!role) return false;
    const ConfigRow row = game.services().configData().getInfoFindByOneKey(
        "TroopsStartConfig", "troopsID", engine::Value(position));
    return row && role->getRoleAttrValue(PlayerPowerDefine::POWER_level) >= row.getInt("captainLv");
}

}  // namespace game::EquipPositions
