#pragma once
// The timer kinds (`type` of a timer record, `bigtype` in messages) and the
// timer constants. The rules create and count down kinds 3, 10 and 39; every
// other kind stays as the server sent it. The trigger time the rules measure
// against is the registry's (GameProxy::triggerTime), not a constant here.
#include <cstdint>

namespace server::TimerDefine {

inline constexpr int DEFAULT_ENERGY_RECOVER = 1;
inline constexpr int ADVENCE_REFRESH = 2;
inline constexpr int BUILDING_LEVEL_UP = 3;
inline constexpr int DEFAULT_BOOM_RECOVER = 4;
inline constexpr int DEFAULT_GET_PRESTIGE = 5;
inline constexpr int TIMER_TYPE_RESOUCE = 6;
inline constexpr int FRIEND_BLESS = 7;
inline constexpr int BUY_ENERGY = 8;
inline constexpr int BUILD_CREATE = 10;
inline constexpr int TECHNOLOGY_LEVEL_UP = 11;
inline constexpr int PERFORM_TASK = 12;
inline constexpr int ITEM_BUFF = 13;
inline constexpr int DEFAULT_TODAYGET_PRESTIGE = 14;
inline constexpr int TIMIER_LOTTERY = 15;
inline constexpr int TIMIER_LOTTERY_TAOBAO = 16;
inline constexpr int FRIEND_DAY_BLESS = 17;
inline constexpr int FRIEND_DAY_GET_BLESS = 18;
inline constexpr int FRIEND_DAY_ACTIVITY = 19;
inline constexpr int FRIEND_DAY_MESSION = 20;
inline constexpr int FRIEND_DAY_BE_BLESS = 21;
inline constexpr int BUY_ADVANCE_TIMES = 22;
inline constexpr int ARENA_FIGHT = 23;
inline constexpr int ARENA_TIMES = 24;
inline constexpr int TIMIER_LOTTERY_TODAY = 25;
inline constexpr int ARENA_ADD_TIMES = 26;
inline constexpr int LASTARENAREWAED = 27;
inline constexpr int LOGIN_DAY_NUM = 28;
inline constexpr int LOGIN_LOTTERY = 29;
inline constexpr int ARMYGROUP_SHOP = 30;
inline constexpr int ARMYGROUP_HALL_CONTIBUTE = 31;
inline constexpr int ARMYGROUP_TECH_CONTIBUTE = 32;
inline constexpr int ARMYGROUP_WELFAREREWARD = 33;
inline constexpr int DAY_TASK_REST = 34;
inline constexpr int LIMIT_CHANGET_TIMES = 35;
inline constexpr int LIMIT_CHANGET_REST = 36;
inline constexpr int LIMIT_CHANGET_MOPPING = 37;
inline constexpr int ACTIVITY_REFRESH = 38;
inline constexpr int BUILD_AUTO_LEVLE_UP = 39;
inline constexpr int BUILD_DEGREE = 40;
inline constexpr int LEGION_ALLTIME_DONATE = 41;

inline constexpr int64_t DEFAULT_TIME_RECOVER = 1800000;
inline constexpr int64_t DEFAULT_TIME_BOOM = 60000;
inline constexpr int64_t ONE_DAY = 86400000;
inline constexpr int64_t BUFF_MSEL = 60000;
inline constexpr int64_t ARENA_FIGHT_RESHTIME = 600000;
inline constexpr int64_t RONCUOONEMINUTE = 60000;
inline constexpr int ARENA_FIGHT_TIMES = 5;
// Seconds set on the resource timer.
inline constexpr int DEFAULT_TIME_RESOUCE = 60;
// Refresh rules; the timers the rules create carry TIMER_REFRESH_NONE.
inline constexpr int TIMER_REFRESH_NONE = -1;
inline constexpr int TIMER_REFRESH_ZERO = 0;
inline constexpr int TIMER_REFRESH_FOUR = 4;
inline constexpr int TIMER_REFRESH_TWTEEN = 12;
// The player's paid auto-upgrade state.
inline constexpr int BUILDAUTOLEVEL_OPEN = 1;
inline constexpr int BUILDAUTOLEVEL_OFF = 0;
// Gold for one period of the paid auto-upgrade, and the seconds it adds.
inline constexpr int BUILDAUTOLEVELPRICE = 238;
inline constexpr int BUILDAUTOLEVEL_ADDTIME = 14400;

}  // namespace server::TimerDefine
