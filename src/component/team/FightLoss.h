#pragma once
// The loss a set-up shows for a fight type: `lostRate` less `repairRate` of
// the FightLostConfig row of that `fighttype`, in whole percents with "%";
// a fight type without a row loses nothing ("0%").
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "game/manager/ConfigDataManager.h"

namespace game {

inline std::string shownLoss(ConfigDataManager& tables, int64_t fightType) {
    const ConfigRow row =
        tables.getInfoFindByOneKey("FightLostConfig", "fighttype", engine::Value(fightType));
    const int64_t loss = row ? row.getInt("lostRate") - row.getInt("repairRate") : 0;
    return std::to_string(loss) + "%";
}

}  // namespace game
