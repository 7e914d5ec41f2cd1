#pragma once
// What the module jumps and the player data need of the city's buildings
// (BuildingProxy): which building serves a module name, making a building the
// current one, the attribute ids a change batch changed, and the command
// centre's level, and the highest level of a building type.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/const/ModuleConfig.h"

namespace game {

class BuildingAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Building;

    struct Position {
        int buildingType = 0;
        int index = 0;
    };
    struct ModuleTarget {
        std::string moduleName;            // the name without its building suffix
        std::optional<Position> building;  // absent when no city building serves it
    };

    virtual ~BuildingAccess() = default;
    // The building behind a module name, which may end in a building type or a
    // type, "_" and an index after "Module"; nothing when the player has no
    // building of the type that the suffix names.
    virtual std::optional<ModuleTarget> getBuildConfigByModuleName(
        const std::string& moduleName) const = 0;
    virtual void setBuildingPos(int buildingType, int index) = 0;
    virtual void updateRoleInfo(const std::vector<int>& changedIds) = 0;
    virtual int64_t getCommandLv() const = 0;
    // The highest level among the type's buildings and that building's index;
    // (0, 0) when none is built.
    virtual std::pair<int64_t, int> getBuildingMaxLvByType(int buildingType) const = 0;
};

}  // namespace game
