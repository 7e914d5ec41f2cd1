/*
 * Looks up one level's row by its two keys and adds up the attribute pairs of successive rows.
 */
#include "modules/heroHall/FormationLevels.h"

namespace game::FormationLevels {

using engine::Value;

ConfigRow row(ConfigDataManager& config, int64_t formationId, int64_t level) {
    return config.getInfoFindByTwoKey("FormationLvConfig", "FormationID", Value(formationId), "lv", Value(level));
}

std::map<int64_t, double> totals(ConfigDataManager& config, int64_t formationId, int64_t level) {
    std::map<int64_t, double> sums;
    // A pair is [attribute id, value]: rows holding [5, 10] and [5, 15] make 25 under id 5. A
    // level of 0 gives an empty map.
    for (int64_t lv = 1; lv <= level; ++lv) {
        for (const Value& pair : row(config, formationId, lv).getJson("property").items())
            sums[pair.at(0).asInt()] += pair.at(1).asReal();
    }
    return sums;
}

}  // namespace game::FormationLevels
