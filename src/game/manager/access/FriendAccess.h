#pragma once
// What the toolbar's red dot, the special items' target choice, the world
// map's goal panel, the player card and the client cache need of the friends
// and bookmarks (FriendProxy).
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class FriendAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Friend;

    virtual ~FriendAccess() = default;
    virtual engine::Value getBlessInfos() const = 0;
    // 0: a blessing received and not yet collected.
    virtual int64_t getState(const engine::Value& blessing) const = 0;
    // The friend records, the proxy's own: {playerId, name, iconId, pendantId}.
    virtual engine::Value getFriendInfos() const = 0;
    virtual bool isFriend(const engine::Value& playerId) const = 0;
    virtual void addFriendReq(const engine::Value& playerId) = 0;
    virtual void removeFriendReq(const engine::Value& playerId) = 0;
    // The world-map bookmarks of that kind (0 a player's city, 1 a resource
    // point), the proxy's own: {name, iconId, pendantId}.
    virtual engine::Value getWorldCollectionsByIsPerson(int64_t isPerson) const = 0;
    // Replaces every bookmark with the `infos` of a decoded bookmark cache.
    virtual void initWorldCollectionInfos(const engine::Value& decoded) = 0;
    // Stores the bookmark under its name, replacing one of the same name;
    // with `save` the whole list goes to the server's client cache.
    virtual void updateWorldCollectionInfo(const engine::Value& record, bool save) = 0;
};

}  // namespace game
