#pragma once
// The player's city ("Building"): one record per building, keyed by
// (buildingType, index), for the command centre, the in-city buildings, the
// resource fields and the empty plots; their upgrades and the paid
// auto-upgrade, talking to the server over module 28.
//
// A record is a map {buildingType, index, level, levelTime, productionInfos,
// technologyInfos} as the server sends it, with the client's own upTime and
// lastLevel. The store holds the records themselves: callers change the
// stored record and then hand it to updateBuildingInfo, which every change
// passes through (level texts, unlock notices, troop positions, events).
//
// Plots (type 0) and resource fields (2 to 6) share the plot numbers as
// index; the command centre and the in-city buildings use BuildOpenConfig's.
// After the login sync every in-city building has a record, built or not, and
// every plot the command centre's level opens has one. The login sync takes
// SYNC_BUILDINGS_PER_FRAME records a frame and completes the city (the
// missing buildings and plots, the auto-upgrade, 280015) after the last.
// Each record it takes raises its building update as any change does; a
// listener that recounts the whole store skips them while the sync runs
// (isTakingRoleData) and recounts once at PROXY_BUILDING_MULT_UPDATE, which
// the sync raises when the city is complete.
//
// Upgrade countdowns live in the BasicProxy store under "LvUp<type>_<index>"
// and are confirmed with 280002; the auto-upgrade's bought time runs under
// "AutoBuild". An automatic batch is never empty, and a building stays out of
// the next batches until the server has answered the one that named it.
//
// Production: the academy (research), barracks, drill ground and workshop
// keep their orders in productionInfos; a running order's countdown is
// "Pro<index>_<order>" (the producing buildings have distinct indexes),
// confirmed with 280007. Every record update recomputes buildingDetailInfos
// (what the building can make now; for the academy the sciences' own level
// map, shared), productNum (the queue's capacity) and speedRate (percent).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "framework/event/MsgCenter.h"
#include "framework/module/BasicProxy.h"
#include "framework/module/ListIntake.h"
#include "game/manager/ConfigTable.h"
#include "game/manager/access/BuildingAccess.h"

namespace game {

class ConfigDataManager;
class RoleAccess;

class BuildingProxy : public framework::BasicProxy, public BuildingAccess {
public:
    static constexpr int CITY_MODULE = 28;
    static constexpr int AUTO_BUILD_OFF = 0;
    static constexpr int AUTO_BUILD_ON = 1;
    static constexpr int PAY_RESOURCES = 1;
    static constexpr int PAY_GOLD = 2;
    static constexpr int64_t SYNC_POLL_SECONDS = 60;
    static constexpr const char* SYNC_POLL_KEY = "BuildingProxy_60Sec_Pro";
    static constexpr std::size_t SYNC_BUILDINGS_PER_FRAME = 500;

    BuildingProxy();
    ~BuildingProxy() override;

    void initSyncData(const engine::Value& roleData) override;
    void afterInitSyncData() override;
    void resetAttr() override;
    bool syncPending() const override { return _roleBuildings.pending(); }
    void syncStep() override { takeRoleBuildings(); }
    // From the role data's first share until its city is complete.
    bool isTakingRoleData() const { return _takingRoleData; }

    // BuildingAccess
    std::optional<ModuleTarget> getBuildConfigByModuleName(
        const std::string& moduleName) const override;
    void setBuildingPos(int buildingType, int index) override;
    void updateRoleInfo(const std::vector<int>& changedIds) override;
    int64_t getCommandLv() const override { return _curCommandLv; }

    // The record store
    static bool isFieldBuilding(int buildingType);
    engine::Value getBuildingInfo(int buildingType, int index) const;
    int64_t getBuildingLevel(int buildingType, int index) const;
    // Null when the type has no building.
    const std::map<int, engine::Value>* getOneTypeBuildingInfo(int buildingType) const;
    engine::Value getFieldBuildingInfo(int index) const;
    std::vector<engine::Value> getAllOutdoorBuilding() const;
    engine::Value getCurBuildingInfo() const;
    ConfigRow getBuildingConfigInfo(int buildingType, int64_t level) const;
    ConfigRow getCurBuildingConfigInfo() const;
    bool isBuildingMaxLevel(int buildingType, int index) const;
    // The highest level among the type's buildings and that building's index;
    // (0, 0) when none is built.
    std::pair<int64_t, int> getBuildingMaxLvByType(int buildingType) const override;
    int64_t getBuildingUpgradingNum() const;
    std::vector<engine::Value> getHideUpdateBuildList() const;
    void setHideUpdateBuildInfo(int buildingType, int index, const engine::Value& record);
    // Only the latest viewer hears changes of the building being viewed.
    void registerCurBuilingInfoChangeEvent(const engine::Callback& callback);
    void clearEvent();
    // `previousBarrackMax` is the barracks' highest level before the change,
    // given for barracks only.
    void updateBuildingInfo(engine::Value record, bool silent,
                            std::optional<int64_t> previousBarrackMax = std::nullopt);

    // Upgrades
    static std::string getLvUpRemainKey(int buildingType, int index);
    static std::string getAutoBuildRemainKey() { return "AutoBuild"; }
    int64_t getBuildingUpLevelTime(int buildingType, int64_t level) const;
    // 0 when allowed, else the ErrorCodeDefine M100001_* code.
    int isBuildingCanUpgrade(int buildingType, int index, int payment) const;
    void onTriggerNet280001Req(const engine::Value& record);
    void onTriggerNet280003Req(const engine::Value& record);
    void onTriggerNet280004Req(const engine::Value& record);
    void onTriggerNet280012Req(const engine::Value& record);
    void onTriggerNet280013Req(const engine::Value& record);
    void updateLvUpRemainTime(int buildingType, int index, int64_t seconds);
    int64_t getBuildingUpReTime(int buildingType, int index) const;
    int64_t getCurBuildingUpReTime() const;
    void updateAutoBuildRemainTime(int64_t seconds);
    int getAutoBuildState() const { return _autoBuildState; }
    void setAutoBuildState(int state) { _autoBuildState = state; }
    void setAutoBuildRemainTime(int64_t seconds) { _autoBuildRemainTime = seconds; }
    int64_t getAutoBuildReTime() const;
    void buyVipBuilding();
    void lvUpRemainTimeComplete(const engine::Value& entries);
    void autoBuldRemainTimeComplete(const engine::Value& entries);

    void onTriggerNet280001Resp(const engine::Value& data);
    void onTriggerNet280002Resp(const engine::Value& data);
    void onTriggerNet280003Resp(const engine::Value& data);
    void onTriggerNet280004Resp(const engine::Value& data);
    void onTriggerNet280012Resp(const engine::Value& data);
    void onTriggerNet280013Resp(const engine::Value& data);
    void onTriggerNet280014Resp(const engine::Value& data);
    void onTriggerNet280016Resp(const engine::Value& data);

    // Queries of the screens
    // Unless silent, a closed building says why in a floating message.
    bool isBuildingOpen(int buildingType, int index, bool silent);
    bool isBuildingModuelOpen(const std::string& moduleName);
    // Built buildings below their highest level: running upgrades first,
    // shortest first, then idle ones by level and upgrade time.
    std::vector<engine::Value> getPersonBuildingDetailInfos() const;
    // {buildingIndex, buildingType} of every built building being upgraded.
    engine::Value getBuildingUpGradeList() const;
    struct UpgradeSummary {
        int64_t count = 0;
        int buildingType = -1;  // of the upgrade with the smallest levelTime
        int index = -1;
    };
    UpgradeSummary buildingLvNum() const;

    // Demolition, build queues, legion help and resource items
    void onTriggerNet280005Req(const engine::Value& record);
    void onTriggerNet280011Req(const engine::Value& record);
    void onTriggerNet280017Req(int buildingType, int index);
    // 2: the VIP level allows no further queue; 1: the most any VIP level
    // allows are owned; otherwise the next queue's price in gold.
    int64_t askBuyBuildSize() const;
    void deleteHelpInfos(int index, int buildingType) { forgetHelpRequest(index, buildingType); }
    // {type 0, itemID, num} uses an owned item; {type 1, id} buys the
    // FillListConfig entry and uses it.
    void buyResourceReq(const engine::Value& record);
    void onTriggerNet280005Resp(const engine::Value& data);
    void onTriggerNet280011Resp(const engine::Value& data);
    void onTriggerNet280017Resp(const engine::Value& data);

    // Production
    // The production table of the type ("<prosheet>Config"), if it has one.
    std::optional<std::string> getBuildingProConfigName(int buildingType) const;
    std::optional<std::string> getCurBuildingProConfigName() const;
    // The attribute of the type's speed bonus; 0 when it has none.
    int getBuildingPower(int buildingType) const;
    // Orders a building may hold, running and waiting.
    int64_t getBuildingProductionQueue() const;
    int64_t getBuildingProductionNum(int buildingType, int index) const;
    // 0, or ErrorCodeDefine::M100006_4 when the queue is full.
    int isBuildingCanProduction(int buildingType, int index) const;
    // Seconds `count` units of the product take now; a research counts once.
    int64_t getBuildingProductionTime(int buildingType, int index, int64_t productId,
                                      int64_t count) const;
    // Seconds one research of the science at that level takes in the academy
    // on `index`: the row's time at the academy's rate (attribute 77 and its
    // level's producteffect), plus 518 for the resource sciences, in exact
    // whole seconds. The list, the city's ring and the countdown show this.
    int64_t getResearchTime(int index, int64_t scienceType, int64_t level) const;
    struct ProductCondition {
        bool allowed = false;
        std::string message;  // why not, empty when allowed
    };
    ProductCondition getProductConditionResult(int buildingType, int index,
                                               const ConfigRow& product) const;
    // What the type's highest building can make, by ID; empty when none is built.
    std::vector<int64_t> getCanProductIdList(int buildingType) const;
    // {typeid, num} of the viewed building's product; {typeid, num 0} with no
    // building viewed; null when the building does not list it.
    engine::Value getCurBuildingDetailInfo(int64_t productId) const;
    static std::string getProductRemainKey(int index, int64_t order);
    void updateProductRemainTime(int buildingType, int index, int64_t order, int64_t seconds);
    int64_t getBuildingProLineReTime(int index, int64_t order) const;
    int64_t getCurBuildingProLineReTime(int64_t order) const;
    void onTriggerNet280006Req(const engine::Value& record);
    void onTriggerNet280008Req(const engine::Value& record);
    void onTriggerNet280009Req(const engine::Value& record);
    void productRemainTimeComplete(const engine::Value& entries);
    void onTriggerNet280006Resp(const engine::Value& data);
    void onTriggerNet280007Resp(const engine::Value& data);
    void onTriggerNet280008Resp(const engine::Value& data);
    void onTriggerNet280009Resp(const engine::Value& data);

    // The sync poll
    void onTriggerNet280015Req(const engine::Value& record = engine::Value());
    void onTriggerNet280015Resp(const engine::Value& data);

private:
    using Position = std::pair<int, int>;  // (buildingType, index)

    RoleAccess* role() const;
    int64_t roleValue(int attributeId) const;
    ConfigDataManager* configData() const;
    void takeRoleBuildings();
    void completeLoginSync();
    engine::Value createNewBuildingInfo(int buildingType, int index) const;
    engine::Value changeBuildingType(int oldType, int index, int newType);
    void storeRecord(const engine::Value& record);
    void queueUnlockNotice(int kind, int64_t level);
    void openUnlockModule(const engine::Value& unlock);
    void startUpgradeCountdown(const engine::Value& record, int64_t seconds);
    // What a new level opens: plots for the command centre, the drill
    // ground's products for barracks.
    void buildingUpgrade(const engine::Value& record);
    void forgetHelpRequest(int index, int buildingType);
    std::optional<int64_t> barrackMaxBefore(int buildingType) const;
    void triggerAutoBuild();
    // Buildings of the automatic batches still unanswered.
    int64_t autoBatchPendingNum() const;
    bool isInAutoBatch(const Position& position) const;
    void sendUpgradeRequest(const engine::Value& batch, int payment, std::vector<Position> automatic);
    void applyAutoUpgradeTime(const engine::Value& data, bool removeWhenOff);
    void updateBuildingDetailInfo(engine::Value record) const;
    int64_t productRate(const engine::Value& record) const;
    // The removed order, or null (logged) when the building has no such order.
    engine::Value removeBuildingProduction(engine::Value record, int64_t order);
    // Sets the order running with its full duration; null (logged) when absent.
    engine::Value startBuildingProduction(engine::Value record, int64_t order);
    void buildingProductionComplete(const engine::Value& record, const engine::Value& order);
    // Ends the order (with its completion unless cancelled), starts the next.
    void finishProduction(const engine::Value& data, bool complete);

    std::map<int, std::map<int, engine::Value>> _buildingInfoMap;
    // (type, index) of each record stored with an upgrade running, in the
    // store's order: the toolbar's recount reads these, not the whole city.
    // Every upgrade that starts is stored; one ended in place on a shared
    // record is passed over when read.
    std::set<std::pair<int, int>> _upgrading;
    std::map<int, std::map<int, engine::Value>> _hideUpdateBuildList;
    int _curBuildingType = 0;
    int _curBuildingIndex = 0;
    int64_t _curCommandLv = 0;
    int _autoBuildState = AUTO_BUILD_OFF;
    int64_t _autoBuildRemainTime = 0;
    // One entry per unanswered 280001, in the order sent (the server answers
    // in that order): the buildings an automatic batch named, none for a
    // player's own request. A reply frees its whole batch, even one refused
    // without a word on each building.
    std::deque<std::vector<Position>> _upgradeRequests;

    framework::MsgCenter _eventCenter;
    engine::Value _afterData;
    framework::ListIntake _roleBuildings;
    bool _takingRoleData = false;
};

}  // namespace game
