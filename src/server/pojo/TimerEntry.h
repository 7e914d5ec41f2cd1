#pragma once
// An entry of a finished list: a level-up (bigtype 3, building type, index)
// or a production order (bigtype 10, building type, plot index) that a timer
// pass finished or started, with remaining time 0.
#include <cstdint>

#include "engine/core/Value.h"

namespace server {

struct TimerEntry {
    int bigtype = 0;
    int smalltype = 0;
    int othertype = 0;
    int64_t remainTime = 0;

    engine::Value toValue() const {
        return engine::Value::map({{"bigtype", bigtype},
                                   {"smalltype", smalltype},
                                   {"othertype", othertype},
                                   {"remainTime", remainTime}});
    }
    friend bool operator==(const TimerEntry& a, const TimerEntry& b) {
        return a.bigtype == b.bigtype && a.smalltype == b.smalltype && a.othertype == b.othertype &&
               a.remainTime == b.remainTime;
    }
};

}  // namespace server
