#pragma once
// What the VIP activities know of one account on the development server: the
// chests of each type bought today in the chest activity, and the rebate
// activity's amounts (gold recharged today and during the activity) with its
// claims. The day is the wall clock's local date; the first look at a later
// day zeroes today's chests, today's amount and the daily claims, as the
// midnight reset (30103) tells the client. The activities are fixed: one
// chest activity of effect group 1 and one rebate activity of group 2.
#include <cstdint>
#include <map>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;

class DevVip : public DevState {
public:
    static constexpr int64_t CHEST_ACTIVITY = 1041;
    static constexpr int64_t CHEST_EFFECT_GROUP = 1;
    static constexpr int64_t REBATE_ACTIVITY = 1061;
    static constexpr int64_t REBATE_EFFECT_GROUP = 2;
    static constexpr int64_t DAILY_TIER = 101;
    static constexpr int64_t CUMULATIVE_TIER = 102;

    // The counts as they stand on the local day of `wallSeconds`.
    void dayOf(int64_t wallSeconds);

    std::map<int64_t, int64_t> boxTimes;  // by box type, today
    int64_t today = 0;
    int64_t total = 0;
    std::map<int64_t, bool> dailyGot;  // by VipGoConfig ID, today
    bool totalGot = false;

    // The login record's lists.
    engine::Value vipBoxTimesInfo() const;
    engine::Value vipgoInfoData(DevTables& tables) const;
    // The push of the two amounts (230020).
    engine::Value amounts() const;

private:
    int64_t _day = 0;
};

}  // namespace testsupport
