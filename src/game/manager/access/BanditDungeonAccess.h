#pragma once
// What the world map's tile nodes need of the bandit camps
// (BanditDungeonProxy): the camp standing on a tile, the tile of one known
// camp (the tutorial points at it) and the seconds left of a camp's rest.
// Without the store the map shows no camp.
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class BanditDungeonAccess {
public:
    static constexpr std::string_view NAME = GameProxys::BanditDungeon;

    virtual ~BanditDungeonAccess() = default;
    // The camp record {id, x, y, eventId, remainRestTime} on the tile, or null.
    virtual engine::Value getBanditDungeon(int64_t x, int64_t y) const = 0;
    // The same camp's tile on every call while the camps are unchanged.
    virtual std::optional<std::pair<int64_t, int64_t>> getOneBanditPosition() const = 0;
    // Whole seconds; 0 when the camp does not rest.
    virtual int64_t getRemainRestTime(int64_t campId) const = 0;
};

}  // namespace game
