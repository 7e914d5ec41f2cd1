// The steps end-to-end cases take on the world map: from role creation onto
// the map around the new city, the map's module and layer, the server's
// tiles of the city, of the farm and of the lowest camp beside it, and a
// finger's tap on a tile.
#pragma once

#include <cstdint>
#include <utility>

#include "ClientRun.h"

namespace component {
class UIWorldBuilding;
}

namespace game {
class MapModule;
class WorldMap;
}  // namespace game

namespace entrytest {

using Tile = std::pair<int64_t, int64_t>;

game::MapModule* mapModule(ClientRun& run);
game::WorldMap* worldMapLayer(ClientRun& run);
Tile cityOf(ClientRun& run, testsupport::DevRole& role);
// The farm beside the city, as the server's world has it; (-1, -1) for none.
Tile farmBeside(ClientRun& run, Tile city);
// The lowest camp beside the city, as the role data placed it on the map.
component::UIWorldBuilding* campBeside(game::WorldMap& map, Tile city);
// A finger's tap on the tile's centre on the screen, as a player taps it:
// the map's own touch finds the node under the finger.
void tapTile(ClientRun& run, const component::UIWorldBuilding* node);
// From role creation into the city, then by the scene button onto the map
// around the city, its tiles drawn; the server's role, or null.
testsupport::DevRole* toTheMapAroundTheCity(ClientRun& run);
// On the map around the city: the camp beside it is tapped, its set-up
// attacks with the best line-up, the replay runs to its result and its exit
// leads back onto the map. Whether the battle was won.
bool beatTheCampBeside(ClientRun& run, testsupport::DevRole& role);

}  // namespace entrytest
