#pragma once
// What the development server keeps of one account's heroes: the hero
// records by heroDbId {heroDbId, heroId, heroLv, heroExp, heroStar,
// heroPosition, strategicsInfo}, in the form the login record and the change
// push carry them, and the formation levels by formation id. A new role's
// heroes come from NewRole.json ("heroes": {heroId, heroPosition}), at level
// 1 and 0 stars with no strategics. A formation is unlocked, at level 1,
// once the barracks (building type 9) reaches the level its FormationsConfig
// `info` names; settling unlocks what the barracks has reached and pushes
// the new levels as 300004. A changed or removed hero (heroId 0) is marked,
// and tell() hands the marked records over as a 20007 push.
//
// In battle, each soldier of a stack gains the formations' bonus for its
// kind and grade (FormationLvConfig of each formation's level: hit points
// and attack) and a hundredth of the hit points and attack of the hero on
// its post, with the hero's crit and dodge rates, as the troop screen
// reckons them.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;
struct DevFighter;

class DevHeroes : public DevState {
public:
    static constexpr int POSITIONS = 6;
    static constexpr int BARRACKS = 9;

    DevHeroes(DevRole& role, DevTables& tables, const engine::Value& newRole);

    // A new hero of the type at level 1; its heroDbId (eight bytes).
    std::string addHero(int64_t heroId, int64_t position = 0);
    // The record of a held hero, or null.
    engine::Value hero(const engine::Value& heroDbId) const;
    void setHero(const engine::Value& record);
    void removeHero(const engine::Value& heroDbId);
    const std::map<std::string, engine::Value>& heroes() const { return _heroes; }
    // The hero standing on the position, or null.
    engine::Value heroOn(int64_t position) const;

    // Formation id -> level; a formation not listed is locked.
    const std::map<int64_t, int64_t>& formations() const { return _formations; }
    void setFormation(int64_t formationId, int64_t level);

    // The login record's lists.
    engine::Value heroInfo() const;
    engine::Value formationInfo() const;
    // Pushes the changed heroes (20007 `heros`) into the role's journal.
    void tell();
    void settle(double now) override;
    // Adds the formations' and the post's hero's bonuses to the stack.
    void strengthen(DevFighter& fighter) const;

private:
    DevRole& _role;
    DevTables& _tables;
    std::map<std::string, engine::Value> _heroes;
    std::map<int64_t, int64_t> _formations;
    // The barracks level the formations were last unlocked for: they only grow, so the
    // same level again unlocks nothing.
    int64_t _settledBarracks = -1;
    uint64_t _nextId = 1;
    std::map<std::string, engine::Value> _changed;  // a removed hero's record has heroId 0
};

}  // namespace testsupport
