#pragma once
// The server-wide battle activities ("BattleActivity"): the activity list
// (module 31, also in the role data), the world boss (module 32) and the
// legion melee (module 33). The server decides every damage, rank, kill and
// phase; this store keeps what its messages carry and runs the countdowns.
//
// World boss: the record of the last 320000 answer per activity, the boss
// state (0 closed, 1 preparing, 2 fighting), the inspire levels and the
// countdowns "BattleActivityTimeKey{read|end}<id>" (grouped under 320001 and
// 320000, whose handlers send nothing) and "coldDownTimeKey<id>". An ended
// phase countdown is taken one at a time: a second one ended in the same
// second is handed over again 3 s later.
//
// Melee: the last status answer with its countdowns "<id>nextStateTime" and
// "<id>enrollCoolTime" and the re-ask timer that sends the status again when
// the next phase begins; the sign-up lists and line-up; the three report
// lists (whole server, own legion, own fights), newest first, each holding at
// most 20 reports after a push; the combat progress; the world state that the
// toolbar's melee icon shows.
//
// A refused answer (rs not 0) stores and raises nothing except where a
// handler says so. Logout and the daily reset keep everything: the next role
// data replaces the list, the states and the countdowns.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/BattleActivityAccess.h"

namespace game {

class BattleActivityProxy : public framework::BasicProxy, public BattleActivityAccess {
public:
    static constexpr std::string_view NAME = GameProxys::BattleActivity;
    static constexpr int LIST_MODULE = 31;
    static constexpr int BOSS_MODULE = 32;
    static constexpr int MELEE_MODULE = 33;
    static constexpr std::size_t MAX_MELEE_REPORTS = 20;
    static constexpr const char* timeKey = "BattleActivityTimeKey";
    static constexpr const char* coldDownTimeKey = "coldDownTimeKey";

    BattleActivityProxy();

    void initSyncData(const engine::Value& roleData) override;
    // Logout keeps the activities until the next role data.
    void resetAttr() override {}

    // --- the list and the world boss ---
    // Ascending activity id; empty before the role data.
    engine::Value getActivityInfo() const;
    int64_t getActivityCount() const override {
        return static_cast<int64_t>(_allActivityInfoList.size());
    }
    engine::Value getBossInfoById(int64_t activityId) const;
    int64_t getStateById(int64_t activityId) const;
    void setStateById(int64_t activityId, int64_t state) { _activityState[activityId] = state; }
    int64_t getInspireLevelByType(int64_t activityId, int64_t typeId) const;
    // One level more of the type last sent with 320002.
    void setInspireData(int64_t activityId);
    int64_t getMyRank() const { return _myRank; }
    void cancelColdDown(int64_t activityId);
    // List record state 0 when there is one; the list event in every case.
    void updateActivityState(int64_t activityId);
    void setCurActivityID(int64_t activityId) override { _curID = activityId; }
    int64_t getCurActivityID() const { return _curID; }
    static std::string readKey(int64_t activityId);
    static std::string endKey(int64_t activityId);
    static std::string coldDownKey(int64_t activityId);

    void onTriggerNet310000Req() { syncNetReq(LIST_MODULE, 310000, engine::Value::map()); }
    void onTriggerNet320000Req(const engine::Value& record) { syncNetReq(BOSS_MODULE, 320000, record); }
    void onTriggerNet320001Req() { syncNetReq(BOSS_MODULE, 320001, engine::Value::map()); }
    void onTriggerNet320002Req(const engine::Value& record);
    // Only members with soldiers go out, and they are what a success saves.
    void onTriggerNet320003Req(const engine::Value& record);
    void onTriggerNet320006Req(const engine::Value& record) { syncNetReq(BOSS_MODULE, 320006, record); }
    void onTriggerNet320007Req(const engine::Value& record) { syncNetReq(BOSS_MODULE, 320007, record); }
    void onTriggerNet320008Req(const engine::Value& record) { syncNetReq(BOSS_MODULE, 320008, record); }
    void onTriggerNet320009Req() { syncNetReq(BOSS_MODULE, 320009, engine::Value::map()); }

    void onTriggerNet310000Resp(const engine::Value& reply);
    void onTriggerNet320000Resp(const engine::Value& reply);
    void onTriggerNet320001Resp(const engine::Value& reply);
    void onTriggerNet320002Resp(const engine::Value& reply);
    void onTriggerNet320003Resp(const engine::Value& reply);
    void onTriggerNet320004Resp(const engine::Value& push);
    void onTriggerNet320005Resp(const engine::Value& push);
    void onTriggerNet320006Resp(const engine::Value& reply);
    void onTriggerNet320007Resp(const engine::Value&) {}
    void onTriggerNet320008Resp(const engine::Value& reply);
    void onTriggerNet320009Resp(const engine::Value& reply);

    // Hand-overs of the ended phase countdowns (the list of their records).
    void onPreparationEnd(const engine::Value& ended);
    void onFightEnd(const engine::Value& ended);

    // --- the legion melee ---
    // {activityId}; without one the id last sent goes out again.
    void onTriggerNet330000Req(int64_t activityId) override;
    void onTriggerNet330000Req(const engine::Value& record);
    void askStatusAgain() { onTriggerNet330000Req(engine::Value()); }
    void onTriggerNet330001Req() { sendMelee(330001); }
    void onTriggerNet330002Req() { sendMelee(330002); }
    // {type 0 sign up / 1 cancel, activityId, fightInfos}.
    void onTriggerNet330003Req(const engine::Value& record);
    void onTriggerNet330004Req() { sendMelee(330004); }
    void onTriggerNet330005Req() { sendMelee(330005); }
    void onTriggerNet330007Req() { sendMelee(330007); }
    void onTriggerNet330008Req() { sendMelee(330008); }
    void onTriggerNet330009Req(const engine::Value& record);

    void onTriggerNet330000Resp(const engine::Value& reply);
    void onTriggerNet330001Resp(const engine::Value& reply);
    void onTriggerNet330002Resp(const engine::Value& reply);
    void onTriggerNet330003Resp(const engine::Value& reply);
    void onTriggerNet330004Resp(const engine::Value& reply);
    void onTriggerNet330005Resp(const engine::Value& reply);
    void onTriggerNet330006Resp(const engine::Value& push);
    void onTriggerNet330007Resp(const engine::Value& reply);
    void onTriggerNet330008Resp(const engine::Value& reply);
    void onTriggerNet330009Resp(const engine::Value&) {}
    void onTriggerNet330100Resp(const engine::Value& push);
    void onTriggerNet330101Resp(const engine::Value& push);

    const engine::Value& onGetWorloardsStatus() const { return _warloardsStatusData; }
    int64_t onGetWorloardsActId() const { return _warlordsId; }
    int64_t onGetIsEnroll() const { return _isEnroll; }
    const engine::Value& getMyLegionInfosList() const { return _mylegionMembers; }
    const engine::Value& getLegionInfosList() const { return _legionInfosList; }
    const engine::Value& onGetFightInfos() const { return _fightInfos; }
    void onSaveData(const engine::Value& summary) { _saveData = summary; }
    const engine::Value& onGetSaveData() const { return _saveData; }
    // 1 whole server, 2 own legion, 3 own fights; null for any other.
    engine::Value onGetFightReports(int64_t type) const;
    const engine::Value& onGetCombatProgress() const { return _combatProgress; }
    int64_t onGetWarlordsWorldState() const { return _warlordsWorldState; }
    int64_t getWarlordsWorldState() const override { return _warlordsWorldState; }
    // The lobby hides: no re-ask for this status any more.
    void onRemoveFun();
    bool hasStatusReask() const;
    static std::string nextStateKey(int64_t activityId);
    static std::string enrollCoolKey(int64_t activityId);

private:
    // One melee report list and the row count of each of its reports,
    // newest first, so the oldest report can be dropped with all its rows.
    struct ReportList {
        engine::Value rows = engine::Value::list();
        std::deque<std::size_t> groupRows;
    };

    void storeActivities(const engine::Value& infos);
    void sendMelee(int64_t cmd);
    ReportList& reportList(int64_t type);
    void fillReportList(ReportList& list, const engine::Value& reports);
    void pushReport(ReportList& list, const engine::Value& report, int64_t pushType);

    std::map<int64_t, engine::Value> _allActivityInfoList;
    std::map<int64_t, int64_t> _activityState;
    std::map<int64_t, engine::Value> _allBossInfoMap;
    std::map<int64_t, std::map<int64_t, int64_t>> _allInspireData;
    int64_t _myRank = 0;
    int64_t _typeId = 0;
    engine::Value _curData = engine::Value::list();
    int64_t _curID = 0;

    int64_t _warlordsId = 0;
    bool _hasWarlordsId = false;
    engine::Value _warloardsStatusData;
    int64_t _isEnroll = 0;
    engine::Value _mylegionMembers;
    engine::Value _legionInfosList = engine::Value::list();
    engine::Value _preFightInfos = engine::Value::list();
    engine::Value _fightInfos = engine::Value::list();
    engine::Value _saveData;
    ReportList _allReports;
    ReportList _legionReports;
    ReportList _personalReports;
    engine::Value _combatProgress;
    int64_t _warlordsWorldState = 0;
};

}  // namespace game
