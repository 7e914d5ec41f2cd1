#pragma once
// The campaign's store ("Dungeon"): the list of the chapters and adventures
// the server has opened (from the full role data, rebuilt by the 60006
// pushes), the last record of each dungeon looked at (60001, the detail
// store) and the player's current choice (kind, dungeon, city, adventure
// index, the adventure-team flag and the times the open dungeon map shows).
//
// The list keeps its chapters newest first; every change stores a new copy,
// so a list handed out earlier never changes under its holder. Only a record
// the server granted (rs 0) enters the detail store, so a refusal never
// replaces a good record; every 60001 reply is still raised for its
// listeners, which test its rs. Logout empties the detail store and keeps the
// list and the choice. The daily reset (60106) gives the adventures their
// new times; it changes nothing before the first role data.
//
// onExterInstanceSender opens the dungeon map from outside the campaign:
// 0 on the newest chapter, n on the n-th adventure of the list by position;
// with no such entry it opens nothing.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/manager/access/DungeonAccess.h"

namespace game {

class DungeonProxy : public framework::BasicProxy, public DungeonAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Dungeon;
    static constexpr int64_t CHAPTER = 1, ADVENTURE = 2;

    DungeonProxy();

    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;
    // Asks for the new day's adventure times.
    void resetCountSyncData() override;

    void setDungeonListInfos(const engine::Value& list);
    engine::Value getDungeonListInfo() const { return _list; }

    // Note the orders: the setter takes the id first, the getter gives the kind first.
    void setCurrType(int64_t dungeonId, int64_t kind);
    CurrType getCurrType() const override { return _current; }
    void setCurrCityType(int64_t cityId) { _cityId = cityId; }
    int64_t getCurrCityType() const override { return _cityId; }
    void setExploreIndex(int64_t index) { _exploreIndex = index; }
    int64_t getExploreIndex() const { return _exploreIndex; }
    engine::Value getExploreStatus() const override { return _exploreStatus; }
    void setExploreStatus(const engine::Value& status) override { _exploreStatus = status; }
    int64_t getCurrentTimes() const override { return _currentTimes; }
    void setCurrentTimes(int64_t times) override { _currentTimes = times; }

    void updateOnedungeonInfoById(int64_t dungeonId, const engine::Value& record);
    // The stored record itself (writes reach the store), or null.
    engine::Value getDungeonById(int64_t dungeonId) const;
    // The count of the adventure with that id in the list; null when absent.
    engine::Value getTimesById(int64_t adventureId) const override;
    // A bought purchase: the stored record of the dungeon takes the times.
    void setTimesById(int64_t dungeonId, int64_t times) override;
    // The n-th adventure entry by position (from 1), or null.
    engine::Value getExploreInfoByID(int64_t n) const;
    // [haveBox of adventure 1, haveBox of adventure 2], null where absent.
    engine::Value getBoxes() const;
    // The entry's place counted from the end of its list (the last is 1), or "".
    engine::Value getWhichPosByType(int64_t kind, int64_t dungeonId) const;

    void onExterInstanceSender(int64_t n) override;
    void updateRedPoint();

    void onTriggerNet60001Req(const engine::Value& record);
    void onTriggerNet60003Req(const engine::Value& record);
    void onTriggerNet60004Req(const engine::Value& record);
    void onTriggerNet60106Req(const engine::Value& record);

    void onTriggerNet60001Resp(const engine::Value& reply);
    void onTriggerNet60003Resp(const engine::Value& reply);
    void onTriggerNet60004Resp(const engine::Value& reply);
    void onTriggerNet60006Resp(const engine::Value& push);
    void onTriggerNet60104Resp(const engine::Value& push);
    void onTriggerNet60106Resp(const engine::Value& reply);
    void onTriggerNet50001Resp(const engine::Value& reply);
    void onTriggerNet20301Resp(const engine::Value& reply);

private:
    void serveOpenRequest();
    void applyListEntry(engine::Value& list, const char* field, const engine::Value& entry) const;

    engine::Value _list;  // null until the first role data
    std::map<int64_t, engine::Value> _details;
    CurrType _current;
    int64_t _cityId = 0;
    int64_t _exploreIndex = 0;
    int64_t _currentTimes = 0;
    engine::Value _exploreStatus;
    std::optional<int64_t> _pendingOpen;
};

}  // namespace game
