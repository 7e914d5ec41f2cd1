#pragma once
// The legion dungeon ("DungeonX"), over module 27: five chapters of five
// events the legion's members fight, the player's challenges left, the
// highest event passed, each chapter's events still to pass and boxes won,
// and each event's progress and unopened box. The server decides all of it;
// the store opens the next event or chapter itself when a reply reports an
// event passed, keeps the box counts and raises what changed.
//
// Until the first 270000 reply, and again after leaving the legion, at the
// daily reset and at logout, it holds the built-in start: 5 of 5
// challenges, chapter 1 open with its first event, everything else locked.
// An event record whose id has no LegionEventConfig row with a place 1 to 5,
// or whose chapter is not 1 to 5, is not kept.
//
// The pre-fight ask (270001) and its reply are TeamDetailProxy's. The fight
// itself goes out here (270002 with its line-up), as does the ask
// (270002 without one): only the first successful reply after an ask is
// raised, as PROXY_DUNGEONX_EVENT_ANSWER, never the reply to a fight.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/DungeonXAccess.h"

namespace game {

class ConfigTable;

class DungeonXProxy : public framework::BasicProxy, public DungeonXAccess {
public:
    static constexpr int MODULE = 27;
    static constexpr int64_t CHAPTERS = 5, EVENTS = 5, TOTAL_COUNT = 5;
    static constexpr int64_t OPEN = 10000, LOCKED = -1, PASSED = 0;
    static constexpr int BOX_OPENED_TEXT = 3702;

    DungeonXProxy();

    void registerNetEvents() override;
    void unregisterNetEvents() override;
    void resetCountSyncData() override;
    void resetAttr() override;

    // DungeonXAccess
    void onTriggerNet270000Req(const engine::Value& record) override;
    void onTriggerNet270002Req(const engine::Value& record) override;
    engine::Value getAllDungeonData() const override;
    void setCurChapterID(int64_t chapterId) override { _curChapterId = chapterId; }

    void onTriggerNet270003Req(const engine::Value& record);
    void onTriggerNet270004Req(const engine::Value& record);

    void onTriggerNet270000Resp(const engine::Value& reply);
    void onTriggerNet270002Resp(const engine::Value& reply);
    void onTriggerNet270003Resp(const engine::Value& reply);
    void onTriggerNet270004Resp(const engine::Value& reply);

    std::optional<int64_t> getCurChapterID() const { return _curChapterId; }
    // The chapter's event records by place 1 to 5; null without a chapter.
    engine::Value getOneChapterEventsInfoByID(std::optional<int64_t> chapterId) const;
    // The event record at (chapter, place); null when either is missing.
    engine::Value getOneEventInfoByID(std::optional<int64_t> chapterId, std::optional<int64_t> place) const;
    int64_t getMaxPassedID() const { return _maxPassId; }
    const std::map<int64_t, std::map<int64_t, engine::Value>>& getAllDungeonEventInfos() const { return _events; }
    engine::Value getAllDungeonMapData() const { return engine::Value::map(); }
    // LegionEventConfig; null before the game's services are there.
    const ConfigTable* getConfigData() const;
    void updateAskFlag(bool flag) { _askFlag = flag; }
    bool isInit() const { return _isInit; }
    void updateIsInit(bool flag) { _isInit = flag; }

private:
    void writeBuiltIn();
    // The event's place in its chapter, or nothing without a usable row.
    std::optional<int64_t> placeOf(int64_t eventId) const;
    // Stores an event record at its chapter and place; false when it has none.
    bool store(const engine::Value& event);
    // The held chapter record (a handle on it), null for an id outside 1 to 5.
    engine::Value chapter(int64_t chapterId) const;
    void openFirstEvent(int64_t chapterId);
    void raiseUpdates();
    void onLegionExit(const engine::Value& data);

    int64_t _curCount = 0;
    std::map<int64_t, engine::Value> _chapters;  // by id 1 to 5
    std::map<int64_t, std::map<int64_t, engine::Value>> _events;  // chapter -> place -> record
    int64_t _maxPassId = 0;
    std::optional<int64_t> _curChapterId;
    bool _askFlag = false;
    bool _isInit = true;
};

}  // namespace game
