#pragma once
// The arena ("Arena"): the arena record of the last 200000 answer (none
// before it), its two countdowns "ArenaProxy_RemainTime" (the challenge
// cool-down) and "ArenaProxy_nextRefreshTime" (until the server refreshes
// the record), the open flag, the player cards fetched for the ladder, and
// the battle reports: the personal list and the all-report list, newest
// first, with their details cached by report id.
//
// Every answer is handled alike whether or not this client asked for it;
// a refused one (rs not 0) changes nothing. The report pushes and merges
// (200100, 200104, 200105) carry no result and are applied as they come.
// Both lists hold at most 100 reports after a push or a merge.
//
// A delete removes exactly the ids it sent, also when it empties the list,
// so a report pushed while the answer is on its way stays. A refused delete
// leaves the lists and drops its pending ids.
#include <cstdint>
#include <set>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ArenaProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Arena;
    static constexpr int MODULE = 20;
    static constexpr int ARENA_TEAM = 3;
    static constexpr std::size_t MAX_REPORTS = 100;
    static constexpr int64_t REPORTS_DELAY_MS = 500;
    static constexpr int DAILY_CHALLENGES = 5;
    static constexpr const char* REMAIN_TIME_KEY = "ArenaProxy_RemainTime";
    static constexpr const char* REFRESH_TIME_KEY = "ArenaProxy_nextRefreshTime";

    ArenaProxy();

    void afterInitSyncData() override;
    void resetCountSyncData() override;
    void resetAttr() override;

    // The stored arena record; null before the first answer.
    const engine::Value& getAllInfos() const { return _allArenaInfos; }
    bool onGetIsSquire() const { return _isSetSquire; }

    void onTriggerNet200000Req() { syncNetReq(MODULE, 200000, engine::Value::map()); }
    void onTriggerNet200001Req(const engine::Value& record) { syncNetReq(MODULE, 200001, record); }
    void onTriggerNet200003Req() { syncNetReq(MODULE, 200003, engine::Value::map()); }
    void onTriggerNet200005Req() { syncNetReq(MODULE, 200005, engine::Value::map()); }
    void onTriggerNet200006Req() { syncNetReq(MODULE, 200006, engine::Value::map()); }
    void onTriggerNet200100Req() { syncNetReq(MODULE, 200100, engine::Value::map()); }
    void onTriggerNet200105Req() { syncNetReq(MODULE, 200105, engine::Value::map()); }
    // Saves the arena team {info: {type 3, members}} (M7 C70001).
    void onTriggerNet70001Req(const engine::Value& record);
    // Replays a report's battle {battleId} (M16 C160005).
    void onTriggerNet160005Req(const engine::Value& record);
    // A player card {playerId}: a cached one is raised as
    // PROXY_GET_CHATPERSON_INFO at once; otherwise the chat asks for it.
    void onTriggerNet140001Req(const engine::Value& record);
    void onSetPlayId(const engine::Value& playerId, const engine::Value& card);

    // A report's detail {type, id}: a cached one is raised as
    // PROXY_ARENA_READMAIL at once; otherwise it is asked for.
    void onTriggerNet200101Req(const engine::Value& record);
    // Deletes personal reports {id: [...], isAll}; only the ids go out.
    void onTriggerNet200102Req(const engine::Value& record);
    // Marks an unread summary read: type 3 in the all-report list, any
    // other type in the personal list. True when one changed.
    bool onSetMailIsRead(int64_t type, const engine::Value& id);
    const engine::Value& onGetAllMailsMap() const { return _allMailsList; }
    const engine::Value& onGetPerMailsMap() const { return _perMailsList; }

    void onTriggerNet200000Resp(const engine::Value& reply);
    void onTriggerNet200001Resp(const engine::Value& reply);
    void onTriggerNet200003Resp(const engine::Value& reply);
    void onTriggerNet200005Resp(const engine::Value& reply);
    void onTriggerNet200006Resp(const engine::Value& reply);
    void onTriggerNet200100Resp(const engine::Value& reply);
    void onTriggerNet200101Resp(const engine::Value& reply);
    void onTriggerNet200102Resp(const engine::Value& reply);
    void onTriggerNet200104Resp(const engine::Value& push);
    void onTriggerNet200105Resp(const engine::Value& reply);

    // The one-shot request of both report lists after a login.
    void sendReportsReq() { onTriggerNet200100Req(); }

private:
    bool arenaTeamHasSoldiers() const;
    void clearReports();
    void announceRecord();

    bool _isSetSquire = false;
    engine::Value _allArenaInfos;
    engine::Value _playIdMap = engine::Value::map();
    engine::Value _allMailsList = engine::Value::list();
    engine::Value _perMailsList = engine::Value::list();
    engine::Value _mailDetailInfoMap = engine::Value::map();
    std::set<std::string> _perDeleteIdList;
};

}  // namespace game
