/*
 * Keeps one role's heroes and formation levels, and turns them into battle bonuses. Hero changes
 * pass through setHero() and removeHero(), which mark them until tell() pushes them in one go;
 * formation levels are not marked, and settle() pushes new unlocks itself. hero() and heroOn()
 * return clones, so edits need setHero() to count. settle() depends on the role's DevCity and does
 * nothing without one. strengthen() only reads this state and adds to the fighter it is given.
 */
#include "support/devserver/DevHeroes.h"

#include <cstdlib>

#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevCity.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

// The reason the change push names for hero changes.
constexpr int CHANGED = 59;

// The barracks level a FormationsConfig `info` ("兵营达到12级") names.
int64_t barracksLevelOf(const Value& formation) {
    // Takes the first run of digits in the text, so the 12 in "兵营达到12级" is read and atoll stops at
    // the character after it. A text without digits gives 0, which a barracks level of 0 or more
    // meets.
    const std::string info = formation["info"].asText();
    const std::size_t digit = info.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoll(info.c_str() + digit);
}

}  // namespace

DevHeroes::DevHeroes(DevRole& role, DevTables& tables, const Value& newRole)
    : _role(role), _tables(tables) {
    for (const Value& h : newRole["heroes"].items()) addHero(h["heroId"].asInt(), h["heroPosition"].asInt());
    // addHero() marks each starting hero as changed. Clearing the marks keeps them out of the
    // first push, since the login record lists them anyway.
    _changed.clear();
}

std::string DevHeroes::addHero(int64_t heroId, int64_t position) {
    const std::string id = DevRole::idBytes(_nextId++);
    setHero(Value::map({{"heroDbId", id},
                        {"heroId", heroId},
                        {"heroLv", 1},
                        {"heroExp", 0},
                        {"heroStar", 0},
                        {"heroPosition", position},
                        {"strategicsInfo", Value::list()}}));
    return id;
}

Value DevHeroes::hero(const Value& heroDbId) const {
    const auto it = _heroes.find(heroDbId.asText());
    return it == _heroes.end() ? Value() : it->second.clone();
}

void DevHeroes::setHero(const Value& record) {
    const std::string id = record["heroDbId"].asText();
    _heroes[id] = record.clone();
    // One entry is kept for each hero, so several changes before tell() are sent as the last state
    // alone.
    _changed[id] = _heroes[id];
}

void DevHeroes::removeHero(const Value& heroDbId) {
    const std::string id = heroDbId.asText();
    _heroes.erase(id);
    _changed[id] = Value::map({{"heroDbId", id}, {"heroId", 0}});
}

// Position 0 is shared by all heroes standing nowhere, so asking for it would return the first of
// them in id order. place() asks only for positions above 0.
Value DevHeroes::heroOn(int64_t position) const {
    for (const auto& [id, record] : _heroes) {
        if (record["heroPosition"].asInt() == position) return record.clone();
    }
    return Value();
}

void DevHeroes::setFormation(int64_t formationId, int64_t level) { _formations[formationId] = level; }

Value DevHeroes::heroInfo() const {
    Value list = Value::list();
    for (const auto& [id, record] : _heroes) list.push(record);
    return list;
}

Value DevHeroes::formationInfo() const {
    Value list = Value::list();
    for (const auto& [id, level] : _formations)
        list.push(Value::map({{"formationId", id}, {"formationLv", level}}));
    return list;
}

void DevHeroes::tell() {
    if (_changed.empty()) return;
    Value heroes = Value::list();
    for (const auto& [id, record] : _changed) heroes.push(record);
    _role.journal().push(2, 20007, Value::map({{"gettype", CHANGED}, {"heros", heroes}}));
    _changed.clear();
}

void DevHeroes::settle(double /*now*/) {
    const DevCity* city = _role.states().find<DevCity>();
    if (!city) return;
    const int64_t barracks = city->highestLevel(BARRACKS);
    // Starts at -1, so the first settling with a city goes through the table even while the
    // barracks level is 0.
    if (barracks == _settledBarracks) return;
    _settledBarracks = barracks;
    Value unlocked = Value::list();
    for (const Value& row : _tables.rows("FormationsConfig")) {
        const int64_t id = row["ID"].asInt();
        // Formations already held are skipped, which keeps the levels they were raised to. If the
        // barracks goes from 5 to 12, a formation naming 12 is added at level 1 and one held at
        // level 4 stays at 4.
        if (_formations.count(id) || barracks < barracksLevelOf(row)) continue;
        _formations[id] = 1;
        unlocked.push(Value::map({{"formationId", id}, {"formationLv", 1}}));
    }
    if (!unlocked.empty()) _role.journal().push(30, 300004, Value::map({{"formationInfo", unlocked}}));
}

// Adds to the fighter's bonuses and does not reset them, so a second call on the same fighter
// would count everything twice. The formations' part applies with or without a hero on the post.
void DevHeroes::strengthen(DevFighter& fighter) const {
    const Value kind = _tables.byId("ArmKindsConfig", fighter.typeId);
    for (const auto& [id, level] : _formations) {
        const Value row = _tables.find("FormationLvConfig", {{"FormationID", id}, {"lv", level}});
        // A formation helps only when its `ArmKinds` equals the fighter's type and its `ArmGrada`
        // list contains the fighter's gradation. Several matching formations add up.
        if (row.isNull() || row["ArmKinds"].asInt() != kind["type"].asInt()) continue;
        bool graded = false;
        for (const Value& grade : DevTables::json(row["ArmGrada"]).items())
            graded = graded || grade.asInt() == kind["gradation"].asInt();
        if (!graded) continue;
        // Each pair is a property number and an amount: 1 adds hit points, 3 adds attack, and
        // others are passed over.
        for (const Value& pair : DevTables::json(row["property"]).items()) {
            if (pair[0].asInt() == 1) fighter.hpBonus += pair[1].asInt();
            if (pair[0].asInt() == 3) fighter.atkBonus += pair[1].asInt();
        }
    }
    const Value hero = heroOn(fighter.post);
    if (hero.isNull()) return;
    const int64_t typeId = hero["heroId"].asInt();
    const Value type = _tables.byId("HeroConfig", typeId);
    const Value star = _tables.find("HeroStarConfig", {{"heroID", typeId}, {"star", hero["heroStar"].asInt()}});
    const int64_t level = hero["heroLv"].asInt();
    auto attribute = [&](const char* column, const char* growth) {
        return type[column].asInt() + type[growth].asInt() * level + star[column].asInt();
    };
    // Integer division drops the remainder. A base of 500, a growth of 30 at level 10 and a star
    // bonus of 50 make 850, which adds 8 hit points. The crit and dodge rates below are added
    // whole.
    fighter.hpBonus += attribute("hpMax", "hpMaxgrow") / 100;
    fighter.atkBonus += attribute("atk", "atkgrow") / 100;
    fighter.critBonus += attribute("criRate", "criRategrow");
    fighter.dodgeBonus += attribute("dodgeRate", "dodRategrow");
    fighter.heroId = typeId;
}

}  // namespace testsupport
