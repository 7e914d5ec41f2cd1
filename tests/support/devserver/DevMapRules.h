#pragma once
// The development server's answers to the world map's requests (module 8)
// that items make: locating a named player (80006 {typeId, name}: rs 0 with
// the tile of a player's city, 5 for a player who has no city on the map,
// -9 for a name no one has; the locating item is spent only on a find) and
// moving the city with a relocation item (80011 {}: the item, held, is spent
// and the city moves to the next free tile, answered as its x, y; -2 without
// one). Every role's city stands on a tile of the shared DevCityTiles,
// given at its first need: the first free tile of a fixed walk with a farm
// beside it; the scripted players' cities hold theirs. The world map's own
// requests are DevWorldRules', the module's other rules file, which hears of
// the city's move.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"
#include "support/devserver/DevWorldRules.h"

namespace testsupport {

class DevWorldMap;

// Where each role's city stands, by account, and the tiles taken.
struct DevCityTiles : DevState {
    static constexpr int64_t SIDE = 600;  // tiles 1 to SIDE - 1 on each axis
    static constexpr int FARM = 5;        // the farms' picture number (`icon`)
    std::map<std::string, std::pair<int64_t, int64_t>> byAccount;
    std::set<std::pair<int64_t, int64_t>> taken;

    explicit DevCityTiles(const DevWorldMap& map);
    // The tile of the role's city, given on first need.
    std::pair<int64_t, int64_t> tileOf(const DevRole& role);
    // The next free tile after `from`, in a fixed walk.
    std::pair<int64_t, int64_t> freeTileAfter(std::pair<int64_t, int64_t> from) const;
    // Moves the role's city there.
    void move(const DevRole& role, std::pair<int64_t, int64_t> to);

private:
    bool farmBeside(std::pair<int64_t, int64_t> tile) const;

    const DevWorldMap& _map;
};

class DevMapRules : public DevModuleRules {
public:
    static constexpr int NOT_ON_MAP = 5, NOT_FOUND = -9, NO_ITEM = -2;
    static constexpr int64_t RELOCATION_TYPE = 30;

    DevMapRules(const DevServices& services, DevWorldRules& worldRules);

    std::vector<uint32_t> commands() const override { return {80006, 80011}; }
    std::optional<engine::Value> answer(const DevCall& call) override;

private:
    engine::Value locate(const engine::Value& request, DevRole& role);
    engine::Value relocate(DevRole& role);

    DevServices _services;
    DevWorldRules& _worldRules;
};

}  // namespace testsupport
