#pragma once
// The development server's answers to the hero commands (module 30) of a
// logged-in role; the heroes and formation levels are the role's DevHeroes.
// Every request names a hero by its heroDbId in `heroId`; an experience card
// (HeroConfig `type` 1) is never placed, trained or raised.
// 300000 {position, heroId} puts a hero on an open troop position, the one
// standing there going to no position, or takes it off with position 0.
// 300001 {heroId, upType 1, useids} feeds other heroes on no position to a
// hero below its lvmax: each gives a card's `eatedExp` or the offer of its
// own level in its colour's HeroLevelConfig column, the levels climb by the
// need of each level up to lvmax (where no experience is kept), and the fed
// heroes are gone. 300001 {heroId, upType 2} raises a hero one star below
// its starmax: its HeroStarConfig row's `lvneed`, `itemneed` and `heroneed`
// (held heroes of that type at exactly that star, those on no position
// eaten first) are met and spent, and the row's `tegicsopen` is learned at
// level 1. 300002 {formationId} raises an unlocked formation below its
// FormationsConfig `lvmax` for the `lvupneed` of its next FormationLvConfig
// row; the reply's `Id` names it. 300003 {heroId, strategicsId} raises a
// learned strategics below its StrategicsConfig `lvmax` for the `lvupneed`
// of its next StrategicsLvConfig row. 300005 {heroPositionInfo} moves each
// listed hero to its position, refused when two heroes would share one.
// Formations unlock by the barracks (DevHeroes). Hero changes reach the role
// as 20007 `heros`, costs as 20007 `itemList`. Refusals change nothing: -1 a
// bad request, -3 the top level or star, -4 too low a hero level, -5 too few
// items, heroes or feed.
#include <cstdint>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"

namespace testsupport {

class DevHeroes;
class DevTables;

class DevHeroRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, TOP_LEVEL = -3, LEVEL_SHORT = -4, TOO_FEW = -5;
    static constexpr int LEVEL_UP = 1, STAR_UP = 2;

    explicit DevHeroRules(DevTables& tables) : _tables(tables) {}

    std::vector<uint32_t> commands() const override {
        return {300000, 300001, 300002, 300003, 300005};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    int place(const engine::Value& request, DevRole& role);
    int feed(const engine::Value& request, DevHeroes& heroes);
    int raiseStar(const engine::Value& request, DevRole& role);
    int raiseFormation(const engine::Value& request, DevRole& role);
    int raiseStrategics(const engine::Value& request, DevRole& role);
    int swap(const engine::Value& request, DevRole& role);
    // A held hero that is no experience card, or null.
    engine::Value trainable(const DevHeroes& heroes, const engine::Value& heroDbId);
    bool isCard(int64_t heroId);
    // Whether the role holds every [power, item, count] of the list.
    static bool holds(const DevRole& role, const engine::Value& needs);
    static void spend(DevRole& role, const engine::Value& needs);

    DevTables& _tables;
};

}  // namespace testsupport
