#pragma once
// The friends ("Friend"): the player's friends, the blessings friends sent
// and the world-map bookmarks, kept for the whole run.
//
// Friends and blessings are kept by player id (the raw 8-byte value), at
// most one blessing per friend; every answer of module 17 with rs 0 changes
// them and raises its event, a refused one changes nothing. The role data's
// `friBleInfos` counts as a 170000 push. The daily reset clears who has been
// blessed and drops the blessings collected: it may arrive twice (the reset
// every proxy runs, and the push itself when it resets blessings), so doing
// it again changes nothing more.
//
// Bookmarks are kept in the server's client cache: one bookmark per name, so
// storing a bookmark under a name already kept replaces the older one (two
// resource points of one kind and level share a name and cannot both be
// kept). Each role data replaces the bookmarks with the cache entry
// SystemProxy decodes from it (none without an entry); an upload sends the
// whole list through SystemProxy (module 3, command 30101), whose answer is
// not read.
//
// The records handed out are the stored ones, in key order. Logout empties
// all three.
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
    static constexpr int MODULE = 17;
    static constexpr int ADDED_TEXT = 1115, REMOVED_TEXT = 1116, BLESSED_TEXT = 1117, COLLECTED_TEXT = 1118;
    // The daily-reset push's mark that blessings start again.
    static constexpr int64_t BLESS_RESET_LOG = 4;

    FriendProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;
    void resetCountSyncData() override;

    void addFriendReq(const engine::Value& playerId) override;
    void removeFriendReq(const engine::Value& playerId) override;
    void blessFriendReq(const engine::Value& playerIds);
    void getBlessReq(const engine::Value& playerIds);

    void onTriggerNet170000Resp(const engine::Value& push);
    void onTriggerNet170001Resp(const engine::Value& reply);
    void onTriggerNet170002Resp(const engine::Value& reply);
    void onTriggerNet170003Resp(const engine::Value& reply);
    void onTriggerNet170004Resp(const engine::Value& reply);
    void onTriggerNet170005Resp(const engine::Value& push);
    void onTriggerNet170006Resp(const engine::Value& reply);
    void onTriggerNet30103Resp(const engine::Value& push);

    engine::Value getFriendInfos() const override;
    int64_t getFriendNum() const { return static_cast<int64_t>(_friends.size()); }
    bool isFriend(const engine::Value& playerId) const override;
    // The friend's record, or null.
    engine::Value getFriendInfo(const engine::Value& playerId) const;
    // The ids of the friends not blessed today.
    engine::Value getCanBlessPlayerIdList() const;

    engine::Value getBlessInfos() const override;
    int64_t getState(const engine::Value& blessing) const override;
    engine::Value getBlessInfo(const engine::Value& playerId) const;
    // The blessings collected today.
    int64_t getGetBlessNum() const;
    engine::Value getCanGetBlessPlayerIdList() const;
    // Recounts the toolbar's friends red dot: the blessings waiting.
    void updateRedPoint();

    void initWorldCollectionInfos(const engine::Value& decoded) override;
    engine::Value getWorldCollectionsByIsPerson(int64_t isPerson) const override;
    void updateWorldCollectionInfo(const engine::Value& record, bool save) override;
    void delWorldCollectionInfo(const engine::Value& record);
    // The bookmarks carrying every tag chosen: `selection` holds a slot per
    // tag, 0 for a tag not chosen or the tag's number; none chosen, all.
    engine::Value getWorldCollectBySelect(const engine::Value& selection) const;
    // Uploads every bookmark as the client cache's bookmark entry.
    void synWorldCollectionInfo();
    // Every bookmark.
    engine::Value getWorldCollectionInfos() const;

private:
    void dailyReset();
    std::string textOf(int id, const engine::Value& arg = engine::Value()) const;

    std::map<std::string, engine::Value> _friends;
    std::map<std::string, engine::Value> _blessings;
    std::map<std::string, engine::Value> _worldCollections;
};

}  // namespace game
