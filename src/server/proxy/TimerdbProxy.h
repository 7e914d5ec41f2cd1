#pragma once
// The timer store of the simulation: the timers of the server's last full
// notification plus those the rules start, at most one per key (kind, small
// type, other type), in creation order with running ids from 1. It answers
// the building rules' questions about running orders and free build queues,
// and settles the production orders whose end has passed. An order runs
// while its end (`lasttime`) is later than the server time; lookups of a key
// no timer has give the stated defaults and changes of it do nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/basic/PlayerReward.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/TimerEntry.h"
#include "server/pojo/Timerdb.h"

namespace server {

class TimerdbProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::TIMERDB_PROXY_NAME;

    // One level-up timer: the building's type and index and its end.
    struct LevelUpEnd {
        int type = 0;
        int index = 0;
        int64_t lasttime = 0;
    };

    // From a timer notification's `timeInfos`.
    TimerdbProxy(GameProxy& gameProxy, const engine::Value& m30000);

    void initTimer(const engine::Value& m30000) { updateTimer(m30000["timeInfos"]); }
    // Rebuilds the store from a list of entries, ids from 1 again; a repeated
    // key is skipped; without a kind-39 entry the auto-upgrade timer is added.
    void updateTimer(const engine::Value& timeInfos);
    // 0 and no change when the key has a timer already.
    int64_t addTimer(int type, int64_t num, int64_t lestime, int refreshType, int smallType,
                     int otherType);
    int64_t createTimer(int type, int64_t num, int64_t lestime, int refreshType, int smallType,
                        int otherType);
    void delTimer(int type, int smallType, int otherType);

    Timerdb* getTimerByType(int type, int smallType, int otherType);
    bool isHasTypeId(int type, int smallType, int otherType) const;
    int64_t getAttr1(int type, int smallType, int otherType) const;
    // -1 without the timer.
    int64_t getLastOperationTime(int type, int smallType, int otherType) const;
    void setLastOperationTime(int type, int smallType, int otherType, int64_t time);
    void setLesTime(int type, int smallType, int otherType, int64_t seconds);
    int64_t getTimerNum(int type, int smallType, int otherType) const;
    void setTimerNum(int type, int smallType, int otherType, int64_t num);

    const std::vector<Timerdb>& getTdbs() const { return _tdbs; }
    Timerdb* getTimerByLongId(int64_t id);
    // n 1 to 3: attr1, attr2 or attr3.
    void setAttrValue(int64_t id, int n, int64_t value);
    std::vector<Timerdb> getTimerdbListByType(int type) const;
    // In store order.
    std::vector<LevelUpEnd> getBuildingLevelUpTimer() const;
    int getCreatingNum(int index) const;
    int getCreateBigNum(int index) const;
    bool scienceIsCanLevel(int index, int64_t technologyType) const;
    std::vector<Timerdb> getBuildIndexCreate(int index) const;
    // {typeid, num, order, state, remainTime} per running order of a producing building.
    engine::Value getProductionInfo(int index, int buildingType) const;
    int64_t getLastCreateTime(int index, int order) const;
    int64_t getOtherTime(int order, int index) const;
    // Moves the orders of `order` and later earlier by `seconds` less the
    // share of the orders before it.
    void modifyBuildFinishTime(int index, int64_t seconds, int order);
    // Delivers and removes the orders whose end has passed, appending them to
    // `finished` and their soldiers to the reward; sets the others' remaining time.
    void checkBuildCreate(std::vector<TimerEntry>& finished, PlayerReward& reward);
    // Build queues less the level-ups still running.
    int64_t getBuildLevelNum() const;

private:
    const Timerdb* find(int type, int smallType, int otherType) const;
    bool isRunningOrder(const Timerdb& t, int index) const;

    std::vector<Timerdb> _tdbs;
    int64_t _idIndex = 0;
};

}  // namespace server
