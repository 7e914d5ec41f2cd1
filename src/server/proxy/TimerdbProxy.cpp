/*
 * Keeps the player's timers in one list, where a timer is found by its type, smallType and
 * otherType together or by a running id. For a production order these are BUILD_CREATE, the plot
 * index and the order number, with the product in attr1, the order's own duration in attr2 and the
 * units in num. lasttime is the moment an order or level-up ends, and lestime the remaining
 * seconds shown to the client. Orders count as running until lasttime is reached; checkBuildCreate
 * then delivers them and removes their timers.
 */
#include "server/proxy/TimerdbProxy.h"

#include <algorithm>

#include "server/define/PlayerPowerDefine.h"
#include "server/define/ResFunBuildDefine.h"
#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/RewardProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/TechnologyProxy.h"

namespace server {

using engine::Value;

TimerdbProxy::TimerdbProxy(GameProxy& gameProxy, const Value& m30000) : BasicProxy(gameProxy) {
    initTimer(m30000);
}

// Replaces the whole store with the server's list. Ids start again from 1, so an id kept from
// before this call may now name another timer.
void TimerdbProxy::updateTimer(const Value& timeInfos) {
    _idIndex = 0;
    _tdbs.clear();
    for (const Value& e : timeInfos.items()) {
        const int64_t id = addTimer(e["bigtype"].asInt32(), 0, e["lestime"].asInt(), 0,
                                    e["smalltype"].asInt32(), e["othertype"].asInt32());
        Timerdb* t = getTimerByLongId(id);
        // addTimer returns 0 for a key already in the list, and no timer has id 0, so of two
        // entries with the same key the first one stays and the second is dropped.
        if (!t) continue;
        t->lestime = e["lestime"].asInt();
        // createTimer has set both times to the current server time, so the server's end and begin
        // times must be written over them here.
        t->lasttime = e["lasttime"].asInt();
        t->num = e["num"].asInt();
        t->attr1 = e["attr1"].asInt();
        t->attr2 = e["attr2"].asInt();
        t->attr3 = e["attr3"].asInt();
        t->begintime = e["begintime"].asInt();
    }
    // Comes after the server's entries so that it adds the auto-upgrade timer only when the list
    // had none. The other proxies' setters ignore a missing timer, so this one has to exist before
    // they can store anything in it.
    addTimer(TimerDefine::BUILD_AUTO_LEVLE_UP, 0, 0, TimerDefine::TIMER_REFRESH_NONE, 0, 0);
}

// Returns the new timer's id, or 0 when the key is taken, in which case the existing timer is left
// as it was.
int64_t TimerdbProxy::addTimer(int type, int64_t num, int64_t lestime, int refreshType,
                               int smallType, int otherType) {
    if (isHasTypeId(type, smallType, otherType)) return 0;
    return createTimer(type, num, lestime, refreshType, smallType, otherType);
}

// Does not test for a duplicate key; addTimer does that first. The end time starts as now, so a
// production order counts as ended until its real end is set.
int64_t TimerdbProxy::createTimer(int type, int64_t num, int64_t lestime, int refreshType,
                                  int smallType, int otherType) {
    Timerdb t;
    t.id = ++_idIndex;
    t.type = type;
    t.num = num;
    t.lestime = lestime;
    t.refreshType = refreshType;
    t.smallType = smallType;
    t.otherType = otherType;
    t.lasttime = gameProxy().serverTime();
    t.begintime = t.lasttime;
    _tdbs.push_back(t);
    return t.id;
}

void TimerdbProxy::delTimer(int type, int smallType, int otherType) {
    _tdbs.erase(std::remove_if(_tdbs.begin(), _tdbs.end(),
                               [&](const Timerdb& t) {
                                   return t.type == type && t.smallType == smallType &&
                                          t.otherType == otherType;
                               }),
                _tdbs.end());
}

const Timerdb* TimerdbProxy::find(int type, int smallType, int otherType) const {
    for (const Timerdb& t : _tdbs) {
        if (t.type == type && t.smallType == smallType && t.otherType == otherType) return &t;
    }
    return nullptr;
}

// Reuses the const search; the cast only gives back the write access that this non-const method
// already has. Deleting a timer shifts or removes entries, so the pointer must not be kept across
// delTimer.
Timerdb* TimerdbProxy::getTimerByType(int type, int smallType, int otherType) {
    return const_cast<Timerdb*>(find(type, smallType, otherType));
}

bool TimerdbProxy::isHasTypeId(int type, int smallType, int otherType) const {
    return find(type, smallType, otherType) != nullptr;
}

int64_t TimerdbProxy::getAttr1(int type, int smallType, int otherType) const {
    const Timerdb* t = find(type, smallType, otherType);
    return t ? t->attr1 : 0;
}

// A missing timer gives -1, not the 0 that getAttr1 and getTimerNum return. Subtracting the
// current time from it gives a negative number, which SystemProxy takes as no time left.
int64_t TimerdbProxy::getLastOperationTime(int type, int smallType, int otherType) const {
    const Timerdb* t = find(type, smallType, otherType);
    return t ? t->lasttime : -1;
}

// Like the other setters by key, this does nothing when the timer does not exist, and the caller
// is not told.
void TimerdbProxy::setLastOperationTime(int type, int smallType, int otherType, int64_t time) {
    if (Timerdb* t = getTimerByType(type, smallType, otherType)) t->lasttime = time;
}

void TimerdbProxy::setLesTime(int type, int smallType, int otherType, int64_t seconds) {
    if (Timerdb* t = getTimerByType(type, smallType, otherType)) t->lestime = seconds;
}

int64_t TimerdbProxy::getTimerNum(int type, int smallType, int otherType) const {
    const Timerdb* t = find(type, smallType, otherType);
    return t ? t->num : 0;
}

void TimerdbProxy::setTimerNum(int type, int smallType, int otherType, int64_t num) {
    if (Timerdb* t = getTimerByType(type, smallType, otherType)) t->num = num;
}

Timerdb* TimerdbProxy::getTimerByLongId(int64_t id) {
    for (Timerdb& t : _tdbs) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

// An unknown id, or an n outside 1 to 3, changes nothing.
void TimerdbProxy::setAttrValue(int64_t id, int n, int64_t value) {
    Timerdb* t = getTimerByLongId(id);
    if (!t) return;
    if (n == 1) t->attr1 = value;
    if (n == 2) t->attr2 = value;
    if (n == 3) t->attr3 = value;
}

// Returns copies, so the caller may add or delete timers while walking the result, but changes
// made to it do not reach the store.
std::vector<Timerdb> TimerdbProxy::getTimerdbListByType(int type) const {
    std::vector<Timerdb> list;
    for (const Timerdb& t : _tdbs) {
        if (t.type == type) list.push_back(t);
    }
    return list;
}

std::vector<TimerdbProxy::LevelUpEnd> TimerdbProxy::getBuildingLevelUpTimer() const {
    std::vector<LevelUpEnd> list;
    for (const Timerdb& t : _tdbs) {
        if (t.type == TimerDefine::BUILDING_LEVEL_UP) list.push_back({t.smallType, t.otherType, t.lasttime});
    }
    return list;
}

// The end must lie strictly after now. checkBuildCreate settles orders with lasttime at or before
// now, so an order is either running or due, never both.
bool TimerdbProxy::isRunningOrder(const Timerdb& t, int index) const {
    return t.type == TimerDefine::BUILD_CREATE && t.smallType == index &&
           t.lasttime > gameProxy().serverTime();
}

int TimerdbProxy::getCreatingNum(int index) const {
    return static_cast<int>(std::count_if(_tdbs.begin(), _tdbs.end(),
                                          [&](const Timerdb& t) { return isRunningOrder(t, index); }));
}

// Gives the highest order number among the plot's running orders, or 0 when none runs. Ended
// orders that are not settled yet do not count.
int TimerdbProxy::getCreateBigNum(int index) const {
    int top = 0;
    for (const Timerdb& t : _tdbs) {
        if (isRunningOrder(t, index)) top = std::max(top, t.otherType);
    }
    return top;
}

bool TimerdbProxy::scienceIsCanLevel(int index, int64_t technologyType) const {
    return std::none_of(_tdbs.begin(), _tdbs.end(), [&](const Timerdb& t) {
        return isRunningOrder(t, index) && t.attr1 == technologyType;
    });
}

std::vector<Timerdb> TimerdbProxy::getBuildIndexCreate(int index) const {
    std::vector<Timerdb> list;
    for (const Timerdb& t : _tdbs) {
        if (isRunningOrder(t, index)) list.push_back(t);
    }
    return list;
}

Value TimerdbProxy::getProductionInfo(int index, int buildingType) const {
    Value list = Value::list();
    // A building type that does not produce gets an empty list.
    if (!ResFunBuildDefine::contains(ResFunBuildDefine::PRODUCTBUILD, buildingType)) return list;
    const int64_t now = gameProxy().serverTime();
    for (const Timerdb& t : getBuildIndexCreate(index)) {
        const int64_t remain = t.lasttime - now;
        // Orders on a plot end one after another, so an order with more time left than its own
        // duration is still waiting. With a duration of 60, 45 seconds left means state 1 and a
        // remainTime of 45, while 100 seconds left means state 2 and a remainTime of the full 60.
        const bool underWay = remain - 1 <= t.attr2;
        list.push(Value::map({{"typeid", t.attr1},
                              {"num", t.num},
                              {"order", t.otherType},
                              {"state", underWay ? 1 : 2},
                              {"remainTime", underWay ? remain : t.attr2}}));
    }
    return list;
}

// Falls back to the current time when the order does not exist. An order that has ended but is not
// settled yet still gives its own end, which is not later than now.
int64_t TimerdbProxy::getLastCreateTime(int index, int order) const {
    const Timerdb* t = find(TimerDefine::BUILD_CREATE, index, order);
    return t ? t->lasttime : gameProxy().serverTime();
}

int64_t TimerdbProxy::getOtherTime(int order, int index) const {
    const int64_t now = gameProxy().serverTime();
    int64_t sum = 0;
    for (const Timerdb& t : _tdbs) {
        if (t.type == TimerDefine::BUILD_CREATE && t.smallType == index && t.otherType < order) {
            sum += t.lasttime - now;
        }
    }
    return sum;
}

void TimerdbProxy::modifyBuildFinishTime(int index, int64_t seconds, int order) {
    const int64_t shift = seconds - getOtherTime(order, index);
    for (Timerdb& t : _tdbs) {
        if (t.type == TimerDefine::BUILD_CREATE && t.smallType == index && t.otherType >= order) {
            // The given order and the ones after it move by the same shift, so the gaps between
            // their ends stay the same. With one order ahead that has 30 seconds left, a value of
            // 90 brings them forward by 60 seconds.
            t.lasttime -= shift;
        }
    }
}

void TimerdbProxy::checkBuildCreate(std::vector<TimerEntry>& finished, PlayerReward& reward) {
    const int64_t now = gameProxy().serverTime();
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    // Due orders are copied out first and delivered in a second loop, because delTimer changes
    // _tdbs and would break the loop walking it.
    std::vector<Timerdb> done;
    for (Timerdb& t : _tdbs) {
        if (t.type != TimerDefine::BUILD_CREATE) continue;
        if (t.lasttime <= now) {
            done.push_back(t);
        } else {
            const int64_t remain = t.lasttime - now;
            // A waiting order gets 0 and the one under way its remaining time: with a duration of
            // 60, 100 seconds left stores 0 and 45 stores 45. getTimerNotify skips the zeros, so
            // the client is not sent a countdown for an order that has not begun.
            t.lestime = t.attr2 <= remain - 1 ? 0 : remain;
        }
    }
    for (const Timerdb& t : done) {
        // The timer knows just its plot, so the building standing there when the order is settled
        // decides what the product id means.
        const int type = buildings.getResFunBuildType(ResFunBuildDefine::BUILDE_TYPE_FUNTION, t.smallType);
        const int product = static_cast<int>(t.attr1);
        if (type == ResFunBuildDefine::BUILDE_TYPE_TANK || type == ResFunBuildDefine::BUILDE_TYPE_RREFIT) {
            gameProxy().get<SoldierProxy>().addSoldierNum(product, t.num);
            // The model is credited first and the reward notes the type, so the push built from it
            // later reads the new count. A science raises its level without an entry in the
            // reward.
            RewardProxy::addSoldierToReward(reward, product, t.num);
        } else if (type == ResFunBuildDefine::BUILDE_TYPE_SCIENCE) {
            gameProxy().get<TechnologyProxy>().addTechnologyLevel(product);
        }
        // A workshop's items are credited by the server's own reward push.
        finished.push_back({TimerDefine::BUILD_CREATE, type, t.smallType, 0});
        // Removing the timer is what keeps the next pass from delivering the same order again.
        delTimer(t.type, t.smallType, t.otherType);
    }
}

// Gives the level-up slots still free: a build size of 3 with 1 level-up running leaves 2. A
// level-up whose end has been reached no longer takes a slot, even if its timer is still in the
// list.
int64_t TimerdbProxy::getBuildLevelNum() const {
    const int64_t now = gameProxy().serverTime();
    const auto running = std::count_if(_tdbs.begin(), _tdbs.end(), [&](const Timerdb& t) {
        return t.type == TimerDefine::BUILDING_LEVEL_UP && t.lasttime > now;
    });
    return gameProxy().get<PlayerProxy>().getPowerValue(PlayerPowerDefine::POWER_buildsize) - running;
}

}  // namespace server
