#pragma once
// The steps of the simulation's timer pass: finishing the level-ups whose end
// the trigger time has reached, settling the production orders, letting the
// paid auto-upgrade start what it can, and the timer notification of what
// still runs.
#include <vector>

#include "engine/core/Value.h"
#include "server/basic/BasicProxy.h"
#include "server/basic/PlayerReward.h"
#include "server/define/ActorDefine.h"
#include "server/pojo/TimerEntry.h"

namespace server {

class SystemProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::SYSTEM_PROXY_NAME;

    explicit SystemProxy(GameProxy& gameProxy) : BasicProxy(gameProxy) {}

    // {timeInfos: [{bigtype, smalltype, othertype, remainTime}]} of every timer
    // with time left, after finishing level-ups and orders into `finished`.
    engine::Value getTimerNotify(std::vector<TimerEntry>& finished, PlayerReward& reward);
    void checkBuildingLeveUp(std::vector<TimerEntry>& finished);
    // Removes the level-up timer, raises the building a level, ends its upgrade now.
    void doBuildingLevelUp(int type, int index);
};

}  // namespace server
