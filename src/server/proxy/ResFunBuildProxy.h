#pragma once
// The building model: every in-city building and field plot with its type,
// level and upgrade end, filled from the role data's building records; the
// opening of plots as the command centre rises; the building reply record
// every building reply carries; and the rules that change buildings:
// upgrade, cancel, speed-up, demolish and build queues
// (ResFunBuildRules.cpp), production orders and the paid auto-upgrade
// (ResFunBuildProduction.cpp).
//
// Each rule returns 0 (or a stated positive value) on success, or a negative
// code of ErrorCodeDefine, tested in a fixed order before anything changes.
// A cancelled upgrade gives back 70 % of its resource cost, rounded down, and
// nothing when it was paid with gold: the pay kind of every upgrade started
// here is kept until it ends. Records are never removed; a demolished
// building becomes an empty plot again.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "game/manager/ConfigTable.h"
#include "server/basic/BasicProxy.h"
#include "server/basic/PlayerReward.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/ResFunBuilding.h"
#include "server/pojo/TimerEntry.h"

namespace server {

class ResFunBuildProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::RESFUNBUILD_PROXY_NAME;
    // Pay kinds of an upgrade: resources; anything else pays gold.
    static constexpr int PAY_RESOURCES = 1;

    explicit ResFunBuildProxy(GameProxy& gameProxy) : BasicProxy(gameProxy) {}

    // ---- the model ----
    // Role-data records {buildingType, index, level, levelTime}.
    void initBuildings(const engine::Value& buildingInfos);
    void updateAllBuilding(const engine::Value& buildingInfos);
    void updateBuildings(const engine::Value& buildingInfos);
    // Adds the plots the command centre's level opens and appends the
    // [type, index] of those that open at exactly this level.
    void initResFunBuild(std::vector<std::pair<int, int>>& opened);
    void addResFunBuild(int bigType, int type, int index, int level, int state);
    std::vector<ResFunBuilding> getResFunBuildingByBigType(int bigType) const;
    ResFunBuilding* getResFunBuildingByIndexSmallType(int type, int index);
    ResFunBuilding* getResFunBuildingByIndexBigType(int bigType, int index);
    const std::vector<ResFunBuilding>& getBuildings() const { return _rfbs; }
    // -1 without the building.
    int getResFunBuildingLevelBySmallType(int type, int index) const;
    int getMaxLevelByBuildType(int type) const;
    int getResFunBuildType(int bigType, int index) const;
    void changeResFunBuildType(int type, int index, int newType);
    void changeResFunBuildLevel(int type, int index, int level);
    // The building, or else the field plot of that index, one level up.
    void addResFunBuildLevel(int type, int index);
    void setFinishLevelTime(int type, int index, int64_t time);
    static bool isResouceType(int type);
    static bool isCanRemove(int type);
    bool isCanBuildType(int type, int index) const;
    // Whether the plot is open at the command centre's level; a plot without a row is not.
    bool getResFunBuildStateByIndex(int type, int index) const;
    int64_t getBuildTypeByType(int type) const;
    int getBuildTypeByPower(int type) const;
    // The n-th (from 1) production speed-up item of the type; 0 when there is none.
    int getSpeedLevelNeedItem(int type, int n) const;
    int64_t getHadWaitQueue() const;
    // The building reply record; null without the building.
    engine::Value getBuildingInfo(int type, int index) const;
    engine::Value getBuildingInfoByType(int type) const;
    engine::Value getBuildingDetailInfo(int type, int index) const;

    // ---- upgrade, cancel, speed-up, demolish, build queues ----
    int buildingLevelUp(int type, int index, int payKind, std::vector<int>& spent, bool dryRun);
    int cancelLevelCreate(int type, int index, int order, PlayerReward& reward);
    int cancelBuildLevelUp(int type, int index);
    int cancelCreate(int type, int index, int order, PlayerReward& reward);
    // 1 finished, 0 shortened, or a refusal.
    int buildSpeed(int type, int index, int order, int useType, PlayerReward& reward);
    int speedBuildLevelup(int type, int index, int useType, PlayerReward& reward);
    int speedProduct(int type, int index, int order, int useType, PlayerReward& reward);
    static int64_t speedCost(int64_t seconds);
    int dropBuilding(int type, int index);
    int64_t buyBuildSizePrice() const;
    // The price, or 1 (most queues any level allows), 2 (the level allows no
    // more, or the role lacks even the two base queues) or 3 (gold short).
    int64_t askBuyBuildSize();
    int64_t buyBuildSize();

    // ---- production and the paid auto-upgrade ----
    int builderProduction(int type, int index, int product, int64_t units, PlayerReward& reward);
    int manufacturing(int index, int product, int64_t units, int type, PlayerReward& reward);
    int armsTransformation(int index, int product, int64_t units, int type, PlayerReward& reward);
    // ⌈seconds ÷ (1 + bonus ÷ 100)⌉ with the bonus of the type's speed attribute.
    int64_t productionTime(int type, int64_t seconds) const;
    // Settles the ended orders, then queues the order behind the plot's last running one.
    void queueOrder(int index, int product, int64_t units, int64_t duration, PlayerReward& reward);
    int buyAutoLevel();
    int changeAutoBuildState(int wanted);
    bool isAutoLeveling(int64_t time);
    bool isHasAutoLevel() const;
    void buildAutoLevelUp(std::vector<TimerEntry>& list, bool dryRun);
    std::vector<ResFunBuilding> getSameLevelBuild(int level) const;
    int64_t getBuildLevelNeedTime(const ResFunBuilding& building) const;

private:
    const ResFunBuilding* find(int type, int index) const;
    const ResFunBuilding* findByBigType(int bigType, int index) const;
    int commandCentreLevel() const;
    // The row (type, lv) of the type's level table (by its `typesheet`).
    game::ConfigRow levelRow(int type, int level) const;
    int barracksOrder(int index, int product, int64_t units, PlayerReward& reward);
    // Buys the item when none is held, uses one; 0 or -5 / -7.
    int useSpeedItem(int item, PlayerReward& reward);
    int64_t itemSpeedSeconds(int item) const;

    std::vector<ResFunBuilding> _rfbs;
    // Pay kind of each upgrade started here, by (type, index).
    std::map<std::pair<int, int>, int> _payKinds;
};

}  // namespace server
