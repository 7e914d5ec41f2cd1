#pragma once
// What the fighting-capacity screen rates, gathered once per show from the
// stores, and the progress of each rated area in percent (0 to 100).
//
// A level of 0 (the role data not arrived yet) divides as 1, as do no open
// ordnance slots and no open troop positions; a quality or level sum of 0,
// and a command of 0 for the main force, rate 0.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game {

class ConfigDataManager;

struct FightingCapSnapshot {
    static constexpr int64_t TOP_PART_QUALITY = 5, TOP_REMOULD = 10, SOLDIER_KINDS = 4;
    static constexpr int SCIENCE_TYPE = 8, SCIENCE_INDEX = 12, BARRACK_TYPE = 9;
    static constexpr int64_t COMMAND_BOOK = 4013, SKILL_BOOK = 4012, ITEM_POWER = 401;

    int64_t level = 0, commanderLv = 0, fightingCap = 0, booming = 0, maxSoldiers = 0, openPos = 0;
    int64_t strongestSoldiers = 0;
    std::string strongestSoldierName;
    double avgSkillLv = 0;
    int64_t equipQualitys = 0, equipLvs = 0, allQualitys = 0, allEquipLvs = 0, whEquipNum = 0;
    int64_t partsQualitys = 0, partsStrenLvs = 0, partsRemLvs = 0, whPartsNum = 0, openPartsNum = 0;
    double avgScienceLv = 0;
    bool isAllScienceOpen = false;
    int64_t comBookNum = 0, skillBookNum = 0;

    // Reads the stores the panel reaches and the design tables.
    static FightingCapSnapshot take(const framework::BasicPanel& panel, ConfigDataManager& config);
    // The progress of a row's type, capped at 100.
    double percent(int64_t type) const;
};

}  // namespace game
