#pragma once
// The tileType of a world tile record.
namespace game::WorldTileType {

inline constexpr int Building = 1;
inline constexpr int Resource = 2;
inline constexpr int Empty = 3;

}  // namespace game::WorldTileType
