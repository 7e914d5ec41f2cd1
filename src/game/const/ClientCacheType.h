#pragma once
// Kinds of the client-cache records the server keeps for the player.
namespace game::ClientCacheType {

// msg holds an encoded "M3.WorldCollectionInfos" (the world-map bookmarks).
inline constexpr int WORLD_COLLECTION = 1;

}  // namespace game::ClientCacheType
