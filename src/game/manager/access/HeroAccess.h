#pragma once
// What the player data needs of the heroes (HeroProxy): which pushed heroes
// are new, the hero list a reward push changes, and the heroes waiting for a
// position, which the toolbar's red dot counts.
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
};

}  // namespace game
