#pragma once
// What the toolbar and the battle activity list need of the battle
// activities (BattleActivityProxy): how many run, the legion melee's world
// state, the melee's status request, whose reply opens the melee screen,
// and the activity last opened from the list.
#include <cstdint>

#include "game/const/ModuleConfig.h"

namespace game {

class BattleActivityAccess {
public:
    static constexpr std::string_view NAME = GameProxys::BattleActivity;
    static constexpr int64_t MELEE_ACTIVITY_ID = 2;

    virtual ~BattleActivityAccess() = default;
    virtual int64_t getActivityCount() const = 0;
    // 1 under way, 2 or 3 about to start or ending, anything else none.
    virtual int64_t getWarlordsWorldState() const = 0;
    // M33 C330000 {activityId}.
    virtual void onTriggerNet330000Req(int64_t activityId) = 0;
    virtual void setCurActivityID(int64_t activityId) = 0;
};

}  // namespace game
