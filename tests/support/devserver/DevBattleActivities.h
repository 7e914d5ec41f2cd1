#pragma once
// The server-wide battle activities of the development server, run on the
// server clock so that a development run meets every phase within minutes:
// the world boss (activity 1, type 201) comes round every BOSS_PERIOD
// seconds, preparing for BOSS_PREPARE seconds, fighting for BOSS_FIGHT and
// closed for the rest; the legion melee (activity 2, type 202) goes
// through its sign-up, its wait and its fight in a MELEE_PERIOD round,
// idle at its end. The schedule is the clock's alone, so every role sees
// the same phases.
#include <cstdint>

#include "engine/core/Value.h"

namespace testsupport {

class DevBattleActivities {
public:
    static constexpr int64_t WORLD_BOSS = 1, MELEE = 2;
    static constexpr int64_t WORLD_BOSS_TYPE = 201, MELEE_TYPE = 202;
    static constexpr double BOSS_PERIOD = 300, BOSS_PREPARE = 60, BOSS_FIGHT = 180;
    static constexpr double MELEE_PERIOD = 1800, MELEE_SIGN_UP = 600, MELEE_WAIT = 300, MELEE_FIGHT = 600;

    // 0 closed, 1 preparing, 2 fighting.
    static int64_t bossState(double now);
    // Seconds until the fight begins (0 once it has) and until it ends (0 when closed).
    static int64_t bossReadTime(double now);
    static int64_t bossEndTime(double now);
    // 0 idle, 1 sign-up, 2 waiting for the fight, 3 fighting.
    static int64_t meleeState(double now);
    // Seconds until the melee's next phase.
    static int64_t meleeNextStateTime(double now);

    // The list of module 31 (M31.ActivityInfo); the role data's carries the
    // melee's world state as realState.
    static engine::Value list(double now, bool withRealState);
};

}  // namespace testsupport
