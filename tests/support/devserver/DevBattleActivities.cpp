/*
 * Turns the server clock into the phase and countdown of two repeating activities, keeping no
 * state of its own. A query first reduces the clock to its offset within the activity's period,
 * then compares that offset with the phase boundaries. The list takes its states from the same
 * functions, so for one clock value it agrees with the countdowns.
 */
#include "support/devserver/DevBattleActivities.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

using engine::Value;

namespace {

// A clock below zero counts as zero; fmod would keep the sign and give a negative offset.
double into(double now, double period) { return std::fmod(std::max(now, 0.0), period); }

// Rounded up, so a phase with 0.2 seconds left still reports 1.
int64_t secondsTo(double from, double to) { return static_cast<int64_t>(std::ceil(to - from)); }

Value record(int64_t id, int64_t type, const char* name, const char* info, int64_t state) {
    return Value::map({{"activityId", id}, {"activityType", type}, {"name", name}, {"info", info},
                       {"icon", std::to_string(id)}, {"state", state}});
}

}  // namespace

int64_t DevBattleActivities::bossState(double now) {
    const double t = into(now, BOSS_PERIOD);
    if (t < BOSS_PREPARE) return 1;
    return t < BOSS_PREPARE + BOSS_FIGHT ? 2 : 0;
}

int64_t DevBattleActivities::bossReadTime(double now) {
    const double t = into(now, BOSS_PERIOD);
    return t < BOSS_PREPARE ? secondsTo(t, BOSS_PREPARE) : 0;
}

// Counts from the preparation on: 30 seconds into the round it gives 240 - 30 = 210.
int64_t DevBattleActivities::bossEndTime(double now) {
    const double t = into(now, BOSS_PERIOD);
    return bossState(now) == 0 ? 0 : secondsTo(t, BOSS_PREPARE + BOSS_FIGHT);
}

int64_t DevBattleActivities::meleeState(double now) {
    const double t = into(now, MELEE_PERIOD);
    if (t < MELEE_SIGN_UP) return 1;
    if (t < MELEE_SIGN_UP + MELEE_WAIT) return 2;
    return t < MELEE_SIGN_UP + MELEE_WAIT + MELEE_FIGHT ? 3 : 0;
}

// Takes the first boundary past the offset; in the idle stretch that is the next sign-up, so
// offset 1600 gives 200.
int64_t DevBattleActivities::meleeNextStateTime(double now) {
    const double t = into(now, MELEE_PERIOD);
    for (double end : {MELEE_SIGN_UP, MELEE_SIGN_UP + MELEE_WAIT, MELEE_SIGN_UP + MELEE_WAIT + MELEE_FIGHT, MELEE_PERIOD})
        if (t < end) return secondsTo(t, end);
    return 0;
}

Value DevBattleActivities::list(double now, bool withRealState) {
    Value boss = record(WORLD_BOSS, WORLD_BOSS_TYPE, "世界Boss", "全服玩家共同讨伐世界Boss，按伤害排名发放奖励",
                        bossState(now) == 0 ? 0 : 1);
    Value melee = record(MELEE, MELEE_TYPE, "军团混战", "军团成员报名参战，服务器按阵容决出最强军团",
                         meleeState(now) == 0 ? 0 : 1);
    // The plain state only tells open from idle; this adds which phase it is.
    if (withRealState) melee.set("realState", meleeState(now));
    return Value::list({boss, melee});
}

}  // namespace testsupport
