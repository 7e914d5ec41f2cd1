/*
 * Resets the daily VIP counts when the local day moves on, and builds the login and push records
 * from them.
 */
#include "support/devserver/DevVip.h"

#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

// The first call just notes the day, and an earlier day changes nothing. The total and its claim
// flag outlast the day.
void DevVip::dayOf(int64_t wallSeconds) {
    const int64_t day = localDay(wallSeconds);
    if (_day != 0 && day > _day) {
        boxTimes.clear();
        today = 0;
        dailyGot.clear();
    }
    if (day > _day) _day = day;
}

Value DevVip::vipBoxTimesInfo() const {
    Value list = Value::list();
    // All three chest types are listed, with 0 for one not bought today.
    for (int64_t type : {101, 102, 103}) {
        auto it = boxTimes.find(type);
        list.push(Value::map({{"activityId", CHEST_ACTIVITY},
                              {"boxType", type},
                              {"boxTimes", it == boxTimes.end() ? 0 : it->second}}));
    }
    return list;
}

Value DevVip::vipgoInfoData(DevTables& tables) const {
    Value daily = Value::list();
    for (const Value& row : tables.rows("VipGoConfig")) {
        if (row["type"].asInt() != DAILY_TIER || row["effectgroup"].asInt() != REBATE_EFFECT_GROUP)
            continue;
        auto got = dailyGot.find(row["ID"].asInt());
        // The stored value is tested as well as the entry, because the claim handler's lookup with
        // [] can leave a false entry behind.
        daily.push(Value::map(
            {{"effctid", row["ID"]}, {"isGet", got != dailyGot.end() && got->second ? 1 : 0}}));
    }
    return Value::list({Value::map({{"activityid", REBATE_ACTIVITY},
                                    {"num", today},
                                    {"allnum", total},
                                    {"vipgoinfo", daily},
                                    {"allnumGet", totalGot ? 1 : 0}})});
}

Value DevVip::amounts() const { return Value::map({{"num", today}, {"allnum", total}}); }

}  // namespace testsupport
