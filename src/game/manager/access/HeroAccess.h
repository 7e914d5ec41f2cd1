#pragma once
// What the player data needs of the heroes (HeroProxy): which pushed heroes
// are new, the hero list a reward push changes, and the heroes waiting for a
// position, which the toolbar's red dot counts; and for the troops' fight
// values, the hero formations and the hero on each formation slot.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class HeroAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Hero;

    virtual ~HeroAccess() = default;
    virtual bool isExpCar(int64_t heroId) const = 0;
    // The owned hero of a hero database id; null when there is none.
    virtual engine::Value getInfoById(const engine::Value& heroDbId) const = 0;
    virtual void updateHeroInfo(const engine::Value& heroes) = 0;
    // Owned heroes keyed by hero database id.
    virtual engine::Value getAllHeroData() const = 0;
    virtual engine::Value getUnAddHero() const = 0;
    virtual int64_t getCanAddCount() const = 0;
    // Hero formation id (as text) -> its level.
    virtual engine::Value getAllFormation() const = 0;
    // The hero standing on formation slot 1-6; null when the slot has none.
    virtual engine::Value getHeroInfoWithPos(int slot) const = 0;
    // The hero's attribute records {base, ...} in the order hit points, hit
    // rate, critical rate, attack, dodge rate, anti-critical rate; `raw`
    // leaves them unscaled.
    virtual engine::Value getHeroAllAttr(const engine::Value& hero, bool raw) const = 0;
};

}  // namespace game
