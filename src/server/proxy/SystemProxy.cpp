/*
 * Runs one timer pass over the model and reports what still runs. Level-ups are finished first,
 * then the auto-upgrade gets its turn, then TimerdbProxy settles production orders; the
 * notification is built last, from the remaining times these steps have just written. Ended timers
 * are collected in the caller's `finished` list on the way.
 */
#include "server/proxy/SystemProxy.h"

#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace server {

using engine::Value;

Value SystemProxy::getTimerNotify(std::vector<TimerEntry>& finished, PlayerReward& reward) {
    checkBuildingLeveUp(finished);
    auto& timers = gameProxy().get<TimerdbProxy>();
    timers.checkBuildCreate(finished, reward);
    Value timeInfos = Value::list();
    for (const Timerdb& t : timers.getTdbs()) {
        // Orders still waiting behind another one have lestime 0 after checkBuildCreate and so are
        // not sent.
        if (t.lestime <= 0) continue;
        timeInfos.push(TimerEntry{t.type, t.smallType, t.otherType, t.lestime}.toValue());
    }
    return Value::map({{"timeInfos", timeInfos}});
}

void SystemProxy::checkBuildingLeveUp(std::vector<TimerEntry>& finished) {
    auto& timers = gameProxy().get<TimerdbProxy>();
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    const int64_t trigger = gameProxy().triggerTime();
    const int64_t now = gameProxy().serverTime();
    // The loop walks a copy of the level-up timers, so doBuildingLevelUp can delete the timer
    // itself meanwhile.
    for (const auto& levelUp : timers.getBuildingLevelUpTimer()) {
        // The trigger time decides here, not the server time: an end of 1000 is finished at
        // trigger 1000, and at trigger 990 has 10 seconds left.
        if (levelUp.lasttime <= trigger) {
            finished.push_back({TimerDefine::BUILDING_LEVEL_UP, levelUp.type, levelUp.index, 0});
            doBuildingLevelUp(levelUp.type, levelUp.index);
        } else {
            timers.setLesTime(TimerDefine::BUILDING_LEVEL_UP, levelUp.type, levelUp.index,
                              levelUp.lasttime - trigger);
        }
    }
    if (buildings.isAutoLeveling(now)) buildings.buildAutoLevelUp(finished, false);
    constexpr int AUTO = TimerDefine::BUILD_AUTO_LEVLE_UP;
    const int64_t left = timers.getLastOperationTime(AUTO, 0, 0) - now;
    const int64_t parked = timers.getTimerNum(AUTO, 0, 0);
    // An end still ahead gives the time left, so end 1000 at time 940 shows 60. Otherwise the
    // seconds kept in the timer's num are shown, or 0 if there are none, which keeps the timer out
    // of the notification.
    timers.setLesTime(AUTO, 0, 0, left > 0 ? left : (parked > 0 ? parked : 0));
}

void SystemProxy::doBuildingLevelUp(int type, int index) {
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    gameProxy().get<TimerdbProxy>().delTimer(TimerDefine::BUILDING_LEVEL_UP, type, index);
    buildings.addResFunBuildLevel(type, index);
    buildings.setFinishLevelTime(type, index, gameProxy().serverTime());
}

}  // namespace server
