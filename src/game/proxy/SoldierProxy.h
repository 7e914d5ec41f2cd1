#pragma once
// The player's troops for the whole run ("Soldier"): the soldier records by
// type and the wounded list; the fight and load values worked out from them;
// the formation slots and the two cached best line-ups; the saved teams, the
// task teams out on the map and the attacks coming at the player, each with
// its countdown.
//
// The store is also the game's icon popups (the Game hands it to the icons):
// a soldier icon's tap anywhere opens the soldier-type popup it keeps, made
// once on the first host's top UI layer (and again when that layer is gone)
// with the host's UI services; an ordnance part's or piece's tap opens its
// detail pop-up on the host's parent, the latest one kept until the next;
// the hero popup is not built yet, and its taps only log.
//
// Records are shared handles. A merge stores the server's record object as
// it came; the fight computation writes its fields (powerList, attack, hp and
// the underscored values) onto that same object, so a record replaced by a
// later merge carries none of them until the next recomputation.
//
// The best line-ups are recomputed only while marked stale; between two
// recomputations getMaxFight() and getMaxWeight() hand out the same list
// handles with the same stack records in them, valid until the next
// recomputation replaces them (a caller that edits them edits the cache).
//
// What the troops read of other features goes through their access
// interfaces (role, buildings, heroes, ordnance, counsellors); while one of
// those stores is absent its answer is the neutral one: no bonus, no hero,
// no counsellor, no building.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "component/IconPopups.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "framework/utils/ZeroDivisors.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/access/SoldierAccess.h"

namespace component {
class OrdnancePopup;
struct UiServices;
}  // namespace component

namespace game {

class UISoldierInfo;

class SoldierProxy : public framework::BasicProxy,
                     public SoldierAccess,
                     public component::IconPopups {
public:
    SoldierProxy();

    // ---- soldier records, the wounded list, module 4
    void initSyncData(const engine::Value& roleData) override;
    void resetAttr() override;
    void updateSoldiersList(const engine::Value& soldiers) override;
    engine::Value getTotalSoldierList() const override;
    engine::Value getRealSoldierList() const override;
    engine::Value getSoldier(int64_t typeId) const override;
    int64_t getSoldierCountById(int64_t typeId) const override;
    int64_t getModelId(int64_t typeId) const override;
    engine::Value onShowEveryPosCount(const engine::Value& members) override;
    void showSoldierInfo(framework::BasicPanel& host, int64_t typeId) override;
    void showHeroInfo(framework::BasicPanel& host, int64_t heroId) override;
    void watchOrdnance(framework::BasicPanel& host, const engine::Value& record) override;
    void watchOrdnancePiece(framework::BasicPanel& host, const engine::Value& record) override;
    // Hands the store to the game's icons as their popups, once the game has it.
    void finalize() override;
    void onBadSolidersListResp(const engine::Value& reply) override;
    engine::Value getBadSoldiersList() const override;
    void updateRedPoint();

    void onTriggerNet40000Resp(const engine::Value& data);
    void onTriggerNet40001Resp(const engine::Value& data);
    void onTriggerNet40002Resp(const engine::Value& data);

    // ---- fight and load values
    engine::Value getPowerListValue(int64_t typeId, bool withoutFormation = false) const override;
    int64_t getHpAddPercent(int soldierType) const;
    int64_t getAtkAddPercent(int soldierType) const;
    FightAndWeight getFightAndWeightByItem(const engine::Value& record) override;
    double getPosAttr(const engine::Value& member, int slot,
                      int64_t counsellorId = 0) const override;
    double getOneSoldierFightById(int64_t typeId) const override;
    int64_t getOneSoldierWeightById(int64_t typeId) const override;

    // ---- formation slots and best line-ups
    TroopsOpen isTroopsOpen(int slot) const override;
    std::vector<int> getTroopsOpenPosList() const override;
    int64_t getOpenPos(int buildingType, int level) const override;
    void soldierMaxFightChange() override { _isSoldierMaxFightChange = true; }
    void setMaxFighAndWeight() override;
    engine::Value getMaxFight() const override { return _maxFightMap; }
    engine::Value getMaxWeight() const override { return _maxWeightMap; }

    // ---- saved teams, task teams, attacks
    void onTriggerNet70001Req(const engine::Value& record) override;
    void onTriggerNet70001Resp(const engine::Value& reply);
    void onSetTeamResp(const engine::Value& reply);
    void onSetTeamResp1(const engine::Value& reply);
    void onJudgePowerCommond(const engine::Value& members) const override;
    const std::map<int64_t, engine::Value>& onGetTeamInfo() const override { return _teamInfo; }
    void setWorldBossTeam(const engine::Value& members) override;
    void resetWorldBossTeam() override;
    engine::Value setCheckExample(const engine::Value& members = engine::Value()) override;
    engine::Value getCheckData() const override { return _checkProtectPos; }

    void onTriggerNet80003Resp(const engine::Value& data);
    void onTriggerNet80104Resp(const engine::Value& data);
    void onTriggerNet80103Resp(const engine::Value& data);
    void onTriggerNet80004Req(const engine::Value& record) override;
    void onTriggerNet80004Resp(const engine::Value&) {}
    void onTriggerNet80007Resp(const engine::Value& attacks);
    void onTriggerNet80108Resp(const engine::Value& data);
    void onTriggerNet80107Resp(const engine::Value& data);
    void onUpdateTaskTeamInfoResp(const engine::Value& teams);
    void setTeamBeStation();
    engine::Value getTaskTeamInfo() const override;
    engine::Value getSelfTaskTeamInfo() const override;
    engine::Value getBeStationInfo() const override;
    engine::Value getAttactionData() const override;
    void clearAllList() override;
    int64_t getMarchCount() const override;
    int64_t getTroopCount() const override;
    int64_t getQueueWorkCount() const override;

    static constexpr std::string_view TASK_PREFIX = "teamTask";
    static constexpr std::string_view ATTACK_PREFIX = "teamBeAttactionTask";

private:
    struct FightEntry {
        engine::Value value;  // the record the values were written onto
        double fight = 0;
        int64_t weight = 0;
        double exterLen = 0;
        int64_t num = 0;
    };

    void mergeSoldiers(const engine::Value& soldiers);
    ConfigRow armKind(int64_t typeId) const;
    int64_t commandLimit() const;
    int64_t roleAttr(int id) const;
    void storeTeams(const engine::Value& teams);
    void storeTaskTeam(const engine::Value& team);
    void storeAttacks(const engine::Value& attacks);

    std::map<int64_t, engine::Value> _soldierTotalList;
    std::map<int64_t, engine::Value> _soldierRealList;
    // Owned types without an ArmKindsConfig row: they cannot be valued or
    // drawn, so the line-ups and the slot chooser leave them out.
    std::set<int64_t> _unknownTypes;
    std::map<int64_t, engine::Value> _badSoldierList;
    std::map<int64_t, FightEntry> _soldierFightAndWeight;

    bool _isSoldierMaxFightChange = true;  // stale until the first recomputation
    engine::Value _sortFightList = engine::Value::list();
    engine::Value _sortWeightList = engine::Value::list();
    engine::Value _maxFightMap = engine::Value::list();
    engine::Value _maxWeightMap = engine::Value::list();

    std::map<int64_t, engine::Value> _teamInfo;
    engine::Value _checkProtectPos = engine::Value::list();
    std::map<int64_t, engine::Value> _taskTeamInfoMap;
    std::map<std::string, engine::Value> _beAttactionData;  // attack keys may be any text
    bool _taskTeamsRefused = false, _attacksRefused = false;  // each warned once

    // The UI services of the host's state; null without them or without a parent for a pop-up.
    component::UiServices* popupServices(framework::BasicPanel& host) const;

    engine::RefPtr<UISoldierInfo> _soldierInfo;  // made on the first showSoldierInfo
    engine::RefPtr<component::OrdnancePopup> _ordnancePopup;
    // Rates, collection rates and the command limit may be 0.
    mutable framework::ZeroDivisors _zeroDivisors;
};

}  // namespace game
