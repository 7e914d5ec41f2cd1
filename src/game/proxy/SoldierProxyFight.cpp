// The fight and load values: a soldier type's 29 attributes, one soldier's
// fight value and load, and the value of one soldier on a formation slot.
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "framework/module/GameInterface.h"
#include "game/const/SoldierDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/HeroAccess.h"
#include "game/manager/access/PartsAccess.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/SoldierProxy.h"

namespace game {

using engine::Value;
namespace SD = SoldierDefine;

namespace {

// Rates are whole numbers in ten-thousandths: 2500 divided by RATE is 0.25, a quarter on top of
// the base value.
constexpr double RATE = 10000;

// Weight of the attack in the fight value. A type outside the four gets 0, so its attack adds
// nothing to that value.
double typeFactor(int64_t soldierType) {
    switch (soldierType) {
        case SD::SOLDIER_TYPE_CAVALRY: return 1;
        case SD::SOLDIER_TYPE_INFANTRY: return 2.4;
        case SD::SOLDIER_TYPE_PIKEMAN: return 1.7;
        case SD::SOLDIER_TYPE_ARCHER: return 4.08;
        default: return 0;
    }
}

// The type's own hit-point and attack rate ids.
std::pair<int, int> typeRates(int soldierType) {
    switch (soldierType) {
        case SD::SOLDIER_TYPE_CAVALRY: return {SD::POWER_cavalryHpMax, SD::POWER_cavalryAtk};
        case SD::SOLDIER_TYPE_INFANTRY: return {SD::POWER_infantryHpMax, SD::POWER_infantryAtk};
        case SD::SOLDIER_TYPE_PIKEMAN: return {SD::POWER_pikemanHpMax, SD::POWER_pikemanAtk};
        case SD::SOLDIER_TYPE_ARCHER: return {SD::POWER_archerHpMax, SD::POWER_archerHpatk};
        // An id of 0 marks a type without rates of its own; the two callers then skip the second
        // role lookup and use the general rate alone.
        default: return {0, 0};
    }
}

}  // namespace

// Sum of the general hit-point rate and the type's own, still in ten-thousandths: 500 and 300 give
// 800, which is 8%.
int64_t SoldierProxy::getHpAddPercent(int soldierType) const {
    const int own = typeRates(soldierType).first;
    return roleAttr(SD::POWER_hpMaxRate) + (own ? roleAttr(own) : 0);
}

int64_t SoldierProxy::getAtkAddPercent(int soldierType) const {
    const int own = typeRates(soldierType).second;
    return roleAttr(SD::POWER_atkRate) + (own ? roleAttr(own) : 0);
}

// Builds the attributes in layers: role attributes, the type's config row with the formation
// bonuses, the rates, then the parts. The rates are multiplied in last, so they act on the full
// sums. The returned list starts at index 0, so the attribute with id n stands at n - 1. Setting
// withoutFormation leaves the formation bonuses out.
Value SoldierProxy::getPowerListValue(int64_t typeId, bool withoutFormation) const {
    const ConfigRow kind = armKind(typeId);
    const int soldierType = static_cast<int>(kind.getInt("type"));
    int64_t hpBonus = 0;
    int64_t atkBonus = 0;
    const auto* heroes = proxy<HeroAccess>();
    if (heroes && !withoutFormation) {
        const Value formations = heroes->getAllFormation();
        ConfigDataManager& tables = getGame()->services().configData();
        for (const auto& [id, level] : formations.entries()) {
            const ConfigRow row = tables.getInfoFindByTwoKey(
                "FormationLvConfig", "FormationID",
                Value(static_cast<int64_t>(std::atoll(id.c_str()))), "lv", Value(level.asInt()));
            // A formation counts for this soldier when its row exists, names the same soldier type
            // and, by the loop below, lists the soldier's gradation.
            if (!row || row.getInt("ArmKinds") != soldierType) continue;
            bool graded = false;
            for (const Value& grade : row.getJson("ArmGrada").items())
                graded = graded || grade.asInt() == kind.getInt("gradation");
            if (!graded) continue;
            for (const Value& pair : row.getJson("property").items()) {
                // The row's hpMax bonus goes into the POWER_hp sum further down, and both
                // hit-point entries of the result are worked out from that sum.
                if (pair[0].asInt() == SD::POWER_hpMax) hpBonus += pair[1].asInt();
                if (pair[0].asInt() == SD::POWER_atk) atkBonus += pair[1].asInt();
            }
        }
    }
    // One element more than there are attributes, so that ids index the array directly; element 0
    // stays unused.
    std::array<double, SD::TOTAL_FIGHT_POWER + 1> a{};
    for (int i = 1; i <= SD::TOTAL_FIGHT_POWER; ++i) a[i] = static_cast<double>(roleAttr(i));
    a[SD::POWER_hpMax] += kind.getInt("hpmax");
    a[SD::POWER_hp] += kind.getInt("hpmax") + hpBonus;
    a[SD::POWER_atk] += kind.getInt("atk") + atkBonus;
    a[SD::POWER_hitRate] += kind.getInt("hitRate");
    a[SD::POWER_dodgeRate] += kind.getInt("dodgeRate");
    a[SD::POWER_critRate] += kind.getInt("critRate");
    a[SD::POWER_defRate] += kind.getInt("defRate");
    a[SD::POWER_wreck] += kind.getInt("wreck");
    a[SD::POWER_defend] += kind.getInt("defend");
    a[SD::POWER_load] += kind.getInt("load");
    // The player's general rates were added above already and count again
    // here: the shipped balance is tuned to that.
    a[SD::POWER_hpMaxRate] += getHpAddPercent(soldierType);
    // With a general attack rate of 1000 and a type rate of 500, the element holds 1000 from the
    // loop above and gains 1500, so the attack is raised by 2500 ten-thousandths, or 25%.
    a[SD::POWER_atkRate] += getAtkAddPercent(soldierType);
    if (const auto* parts = proxy<PartsAccess>()) {
        for (const auto& [id, value] : parts->getSoldierTypePowerMap(soldierType).entries()) {
            const long long attribute = std::atoll(id.c_str());
            // The ids come as text keys, and atoll turns text without a number into 0. The range
            // test keeps such an id, or one past the last attribute, from writing outside the
            // array.
            if (attribute >= 1 && attribute <= SD::TOTAL_FIGHT_POWER)
                a[attribute] += value.asReal();
        }
    }
    // Taken after the parts are added, so their hit points and rates count too. A sum of 1000 with
    // a rate of 2500 gives 1250; fractions are cut off.
    const double hp = std::floor(a[SD::POWER_hp] * (1 + a[SD::POWER_hpMaxRate] / RATE));
    Value list = Value::list();
    for (int i = 1; i <= SD::TOTAL_FIGHT_POWER; ++i) {
        double v = a[i];
        if (i == SD::POWER_hpMax || i == SD::POWER_hp) v = hp;
        if (i == SD::POWER_atk) v = std::floor(a[i] * (1 + a[SD::POWER_atkRate] / RATE));
        if (i == SD::POWER_load) v = std::floor(a[i] * (1 + a[SD::POWER_loadRate] / RATE));
        // Whole results go in as integers; a fraction, which a parts value can bring in, stays a
        // real number.
        list.push(v == std::floor(v) ? Value(static_cast<int64_t>(v)) : Value(v));
    }
    return list;
}

// Works out the attributes of the record's type and derives the fight value and load of a single
// soldier from them; the record's count plays no part. setMaxFighAndWeight stores the record and
// the values together, and getPosAttr later reads the underscored fields back from it.
SoldierAccess::FightAndWeight SoldierProxy::getFightAndWeightByItem(const Value& stored) {
    Value record = stored;  // the same record: the values are written onto it
    const int64_t typeId = record["typeid"].asInt();
    const Value l = getPowerListValue(typeId);
    auto at = [&](int id) { return l[id - 1].asReal(); };
    const double factor = typeFactor(armKind(typeId).getInt("type"));
    record.set("powerList", l);
    record.set("attack", l[SD::POWER_atk - 1]);
    record.set("_attack", l[SD::POWER_atk - 1]);
    record.set("hp", l[SD::POWER_hpMax - 1]);
    record.set("_life", l[SD::POWER_hpMax - 1]);
    record.set("_target", l[SD::POWER_hitRate - 1]);
    record.set("_escape", l[SD::POWER_dodgeRate - 1]);
    record.set("_heavyFight", l[SD::POWER_critRate - 1]);
    record.set("_Kbao", l[SD::POWER_defRate - 1]);
    // The two rates are kept because _attack and _life already contain them; getPosAttr divides
    // them out again to reach the base values.
    record.set("_lifePer", l[SD::POWER_hpMaxRate - 1]);
    record.set("_atkPer", l[SD::POWER_atkRate - 1]);
    record.set("_soldierType", factor);
    FightAndWeight values;
    // The share from wreck and defend is returned separately too, because getPosAttr adds it
    // unchanged: 50 and 30 give 5 + 3 = 8.
    values.exterLen = at(SD::POWER_wreck) / 10 + at(SD::POWER_defend) / 10;
    // For cavalry (factor 1) with exterLen 8, four rates of 500, attack 100 and 1000 hit points: 8
    // + 4 * 5 + 50 + 100 = 178.
    values.fight = values.exterLen + at(SD::POWER_hitRate) / 100 + at(SD::POWER_dodgeRate) / 100 +
                   at(SD::POWER_critRate) / 100 + at(SD::POWER_defRate) / 100 +
                   at(SD::POWER_atk) * 0.5 * factor + at(SD::POWER_hpMax) * 0.1;
    values.weight = static_cast<int64_t>(std::floor(at(SD::POWER_load)));
    return values;
}

// Value of one soldier of the member's type on the slot, with the slot's hero and the counsellor
// counted in; the caller multiplies by the stack size. The type must already be in
// _soldierFightAndWeight, otherwise the result is 0. With neither hero nor counsellor, the sum
// comes to the soldier's plain fight value.
double SoldierProxy::getPosAttr(const Value& member, int slot, int64_t counsellorId) const {
    auto found = _soldierFightAndWeight.find(member["typeid"].asInt());
    if (found == _soldierFightAndWeight.end()) return 0;
    const FightEntry& e = found->second;
    const Value& r = e.value;
    std::array<double, 7> h{};  // hit points, hit, crit, attack, dodge, anti-crit
    if (const auto* heroes = proxy<HeroAccess>()) {
        const Value hero = heroes->getHeroInfoWithPos(slot);
        if (!hero.isNull()) {
            const Value attrs = heroes->getHeroAllAttr(hero, true);
            // The hero's list starts at 0 while h starts at 1. Without a hero on the slot the
            // array stays at zero, and the formulas below need no special case.
            for (std::size_t i = 1; i <= 6; ++i) h[i] = attrs[i - 1]["base"].asReal();
        }
    }
    std::map<int64_t, double> c;  // counsellor bonus by attribute: 4-7, 11, 12
    if (counsellorId != 0 && getGame()) {
        const ConfigRow row = getGame()->services().configData().getConfigById("CounsellorConfig",
                                                                               Value(counsellorId));
        if (row) {
            // Several pairs for the same attribute add up. An attribute the row doesn't name reads
            // as 0, since the map creates it on first access.
            for (const Value& pair : row.getJson("property").items())
                c[pair[0].asInt()] += pair[1].asReal();
        }
    }
    auto rate = [](const Value& v) { return v.asReal() / RATE; };
    const double attack = r["_attack"].asReal();
    const double life = r["_life"].asReal();
    const double factor = r["_soldierType"].asReal();
    double value = 0;
    // A rate of 500 becomes 0.05 and then 5 points, the same scale as the division by 100 in
    // getFightAndWeightByItem.
    value += (rate(r["_target"]) + h[2] / RATE + c[SD::POWER_hitRate] / RATE) * 100;
    value += (rate(r["_escape"]) + h[5] / RATE + c[SD::POWER_dodgeRate] / RATE) * 100;
    value += (rate(r["_heavyFight"]) + h[3] / RATE + c[SD::POWER_critRate] / RATE) * 100;
    value += (rate(r["_Kbao"]) + h[6] / RATE + c[SD::POWER_defRate] / RATE) * 100;
    // The counsellor's rates act on the values before the soldier's own rates.
    const double baseAttack = _zeroDivisors.divide(attack, 1 + rate(r["_atkPer"]), "_atkPer");
    const double baseLife = _zeroDivisors.divide(life, 1 + rate(r["_lifePer"]), "_lifePer");
    value += (attack + h[4] / 100 + baseAttack * c[SD::POWER_atkRate] / RATE) * 0.5 * factor;
    value += (life + h[1] / 100 + baseLife * c[SD::POWER_hpMaxRate] / RATE) * 0.1;
    value += e.exterLen;
    return value;
}

// Reads the stored values without bringing them up to date; a type that has no entry gives 0.
double SoldierProxy::getOneSoldierFightById(int64_t typeId) const {
    auto it = _soldierFightAndWeight.find(typeId);
    return it == _soldierFightAndWeight.end() ? 0 : it->second.fight;
}

int64_t SoldierProxy::getOneSoldierWeightById(int64_t typeId) const {
    auto it = _soldierFightAndWeight.find(typeId);
    return it == _soldierFightAndWeight.end() ? 0 : it->second.weight;
}

}  // namespace game
