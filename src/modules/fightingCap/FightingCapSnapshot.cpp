/*
 * Gathers the figures behind the fighting-capacity ratings and turns them into percentages. The
 * role values are read first, because the count of open ordnance slots depends on the level. Each
 * store is optional, and one that is absent leaves its figures at zero, except the slot count,
 * which comes from the design table. The percentages are then computed from the stored figures
 * alone, without reading any store again.
 */
#include "modules/fightingCap/FightingCapSnapshot.h"

#include <algorithm>

#include "framework/module/BasicPanel.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/HeroAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/PartsProxy.h"
#include "game/proxy/RoleProxy.h"
#include "game/proxy/SkillProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// Life and attack of the four soldier kinds.
constexpr int64_t COMBAT_SCIENCES[] = {2, 3, 5, 6, 8, 9, 11, 12};
// Bounds both the hero slots that are read and the troop positions that count as open.
constexpr int HERO_POSITIONS = 6;
constexpr double BOOM_FULL = 600 * 10;

// A divisor that counts as 1 when there is nothing to divide by.
double atLeastOne(int64_t n) { return n > 0 ? static_cast<double>(n) : 1.0; }

// Protects the hero ratings when no hero is placed, where both sums are 0. With sums of 6 out of
// 24 it gives 0.25.
double ratio(int64_t part, int64_t whole) { return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole); }

// Averages over the whole list of combat sciences, so one without a detail entry counts as level
// 0. Levels adding up to 40 across the eight types give 5.
void takeSciences(FightingCapSnapshot& s, const BuildingProxy& buildings, ConfigDataManager& config) {
    const Value science = buildings.getBuildingInfo(FightingCapSnapshot::SCIENCE_TYPE, FightingCapSnapshot::SCIENCE_INDEX);
    if (science.isNull()) return;
    const int64_t built = science["level"].asInt();
    int64_t sum = 0;
    for (int64_t type : COMBAT_SCIENCES) {
        const ConfigRow row = config.getInfoFindByOneKey("MuseumConfig", "scienceType", Value(type));
        // A science without a table row counts as unlocked from building level 1.
        const int64_t unlock = row ? row.getInt("reqSCenterLv") : 1;
        for (const Value& detail : science["buildingDetailInfos"].items()) {
            if (detail["typeid"].asInt() != type) continue;
            const int64_t level = detail["num"].asInt();
            sum += level;
            // Despite its name, the flag is set as soon as one combat science can still be raised.
            // With the building at 10 and an unlock level of 5, a science at 9 sets it and one at
            // 10 does not.
            if (unlock <= built && level < built) s.isAllScienceOpen = true;
            break;
        }
    }
    s.avgScienceLv = static_cast<double>(sum) / static_cast<double>(std::size(COMBAT_SCIENCES));
}

void takeStrongest(FightingCapSnapshot& s, const BuildingProxy& buildings, const SoldierAccess& soldiers,
                   ConfigDataManager& config) {
    bool found = false;
    double best = 0;
    int64_t bestId = 0;
    for (int64_t id : buildings.getCanProductIdList(FightingCapSnapshot::BARRACK_TYPE)) {
        const double fight = soldiers.getOneSoldierFightById(id);
        // The found flag lets the first soldier in even with a fight value of 0. After that only a
        // strictly higher value replaces it, so on a tie the earlier id stays.
        if (found && fight <= best) continue;
        found = true;
        best = fight;
        bestId = id;
    }
    if (!found) return;
    s.strongestSoldiers = soldiers.getSoldierCountById(bestId);
    s.strongestSoldierName = config.getConfigById("ArmProductConfig", Value(bestId)).getText("name");
}

void takeHeroes(FightingCapSnapshot& s, const HeroAccess& heroes, ConfigDataManager& config) {
    int64_t placed = 0;
    for (int slot = 1; slot <= HERO_POSITIONS; ++slot) {
        const Value hero = heroes.getHeroInfoWithPos(slot);
        // An empty slot adds to neither the reached sums nor the possible ones, so it does not
        // lower the hero ratings.
        if (!hero.isMap()) continue;
        ++placed;
        s.equipQualitys += hero["heroStar"].asInt();
        s.equipLvs += hero["heroLv"].asInt();
        const ConfigRow row = config.getConfigById("HeroConfig", hero["heroId"]);
        s.allQualitys += row ? row.getInt("color") : 0;
        s.allEquipLvs += row ? row.getInt("lvmax") : 0;
    }
    // Heroes owned but not placed: 10 owned with 4 placed leaves 7 - 3 style spares of 6.
    s.whEquipNum = static_cast<int64_t>(heroes.getAllHeroData().size()) - placed;
}

void takeParts(FightingCapSnapshot& s, const PartsProxy& parts, ConfigDataManager& config) {
    for (const Value& part : parts.getOrdnanceEquipedInfos().items()) {
        s.partsQualitys += part["quality"].asInt();
        s.partsStrenLvs += part["strgthlv"].asInt();
        s.partsRemLvs += part["remoulv"].asInt();
    }
    s.whPartsNum = static_cast<int64_t>(parts.getOrdnanceUnEquipInfos().size());
    // Compares with the level already in the snapshot, so the role data has to be read before this
    // runs.
    for (ConfigRow row : config.getConfigData("OrdnancePartConfig"))
        if (row.getInt("openlv") <= s.level) ++s.openPartsNum;
}

}  // namespace

FightingCapSnapshot FightingCapSnapshot::take(const framework::BasicPanel& panel, ConfigDataManager& config) {
    FightingCapSnapshot s;
    if (auto* role = panel.proxy<RoleProxy>()) {
        s.level = role->getRoleAttrValue(P::POWER_level);
        s.commanderLv = role->getRoleAttrValue(P::POWER_commandLevel);
        s.fightingCap = role->getRoleAttrValue(P::POWER_highestCapacity);
        s.booming = role->getRoleAttrValue(P::POWER_boom);
        s.maxSoldiers = role->getRoleAttrValue(P::POWER_command);
        s.comBookNum = role->getRolePowerValue(ITEM_POWER, COMMAND_BOOK);
        s.skillBookNum = role->getRolePowerValue(ITEM_POWER, SKILL_BOOK);
    }
    // Kept for two uses, the open positions here and the strongest soldier further down.
    auto* soldiers = panel.proxy<SoldierAccess>();
    if (soldiers)
        for (int pos : soldiers->getTroopsOpenPosList())
            if (pos >= 1 && pos <= HERO_POSITIONS) ++s.openPos;
    if (auto* skills = panel.proxy<SkillProxy>()) {
        const Value& list = skills->getSkillListData();
        int64_t sum = 0;
        for (const Value& skill : list.items()) sum += skill["level"].asInt();
        // An empty skill list keeps the average at 0 instead of dividing by zero.
        if (list.size() > 0) s.avgSkillLv = static_cast<double>(sum) / static_cast<double>(list.size());
    }
    if (auto* heroes = panel.proxy<HeroAccess>()) takeHeroes(s, *heroes, config);
    if (auto* parts = panel.proxy<PartsProxy>()) {
        takeParts(s, *parts, config);
    } else {
        // Without the parts store the slots are still counted, so the divisor of the parts ratings
        // matches the level.
        for (ConfigRow row : config.getConfigData("OrdnancePartConfig"))
            if (row.getInt("openlv") <= s.level) ++s.openPartsNum;
    }
    if (auto* buildings = panel.proxy<BuildingProxy>()) {
        takeSciences(s, *buildings, config);
        if (soldiers) takeStrongest(s, *buildings, *soldiers, config);
    }
    return s;
}

double FightingCapSnapshot::percent(int64_t type) const {
    const double level = atLeastOne(this->level);
    // Each open slot exists once per soldier kind, so 2 open slots make 8 places to fill.
    const double parts = SOLDIER_KINDS * atLeastOne(openPartsNum);
    double v = 0;
    switch (type) {
    case 1: v = static_cast<double>(commanderLv) / level; break;
    case 2: v = avgSkillLv / level; break;
    case 3: v = ratio(equipQualitys, allQualitys); break;
    case 4: v = ratio(equipLvs, allEquipLvs); break;
    // With 8 places the best possible sum is 5 * 8 = 40, so a quality sum of 30 rates 75.
    case 5: v = static_cast<double>(partsQualitys) / (TOP_PART_QUALITY * parts); break;
    // Strengthening is measured against the player's level: at level 20 with 8 places, a sum of 80
    // out of 160 rates 50.
    case 6: v = static_cast<double>(partsStrenLvs) / (level * parts); break;
    case 7: v = static_cast<double>(partsRemLvs) / (TOP_REMOULD * parts); break;
    case 8: v = avgScienceLv / level; break;
    case 9:
        // No command yet (before the role data) leaves no troop to fill.
        v = maxSoldiers > 0 ? static_cast<double>(strongestSoldiers) / (static_cast<double>(maxSoldiers) * atLeastOne(openPos))
                            : 0;
        break;
    // A value of 1500 against the full 6000 rates 25.
    case 11: v = static_cast<double>(booming) / BOOM_FULL; break;
    default: v = 0;
    }
    // Only the upper end is capped; a commander at level 22 with a player at level 20 would
    // otherwise rate 110.
    return std::min(v * 100, 100.0);
}

}  // namespace game
