#pragma once
// The player's world-map bookmarks ("Friend"), kept for the whole run in
// the server's client cache: one bookmark per name, so storing a bookmark
// under a name already kept replaces the older one (two resource points of
// one kind and level share a name and cannot both be kept).
//
// The records handed out are the stored ones, in name order. Each role data
// replaces the bookmarks with the cache entry SystemProxy decodes from it
// (none without an entry); an upload sends the whole list through
// SystemProxy (module 3, command 30101), whose answer is not read. Logout
// empties them.
//
// Friends and blessings (module 17) are not kept yet: their lists are empty.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/FriendAccess.h"

namespace game {

class FriendProxy : public framework::BasicProxy, public FriendAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Friend;

    FriendProxy();

    void resetAttr() override;

    engine::Value getBlessInfos() const override;
    int64_t getState(const engine::Value& blessing) const override;
    engine::Value getFriendInfos() const override;

    void initWorldCollectionInfos(const engine::Value& decoded) override;
    engine::Value getWorldCollectionsByIsPerson(int64_t isPerson) const override;
    void updateWorldCollectionInfo(const engine::Value& record, bool save) override;
    // Uploads every bookmark as the client cache's bookmark entry.
    void synWorldCollectionInfo();
    // Every bookmark.
    engine::Value getWorldCollectionInfos() const;

private:
    std::map<std::string, engine::Value> _worldCollections;
};

}  // namespace game
