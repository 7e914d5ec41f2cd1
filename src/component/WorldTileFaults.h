#pragma once
// The bad tile records one world map has met, by kind ("outside the map",
// "unknown tileType" ...): the first record of each kind is logged as a
// warning with its tile, the later ones silently, so a server that keeps
// sending them does not flood the log. The tile node decides what it draws.
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace component {

class WorldTileFaults {
public:
    void note(std::string_view kind, const engine::Value& record);
    bool has(std::string_view kind) const { return _kinds.find(kind) != _kinds.end(); }

private:
    std::set<std::string, std::less<>> _kinds;
};

}  // namespace component
