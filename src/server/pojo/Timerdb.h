#pragma once
// One timer of the timer store, keyed by (type, smallType, otherType). For a
// level-up (kind 3) the small and other types are the building's type and
// index; for a production order (kind 10) the plot index and the place in its
// queue; 0 and 0 for the paid auto-upgrade (kind 39). `lasttime` is the end
// of a level-up or an order and of the paid auto-upgrade.
#include <cstdint>

namespace server {

struct Timerdb {
    int64_t id = 0;
    int type = 0;
    int smallType = 0;
    int otherType = 0;
    int64_t lestime = 0;
    int64_t lasttime = 0;
    int refreshType = 0;
    // Units of an order; parked seconds of a paused auto-upgrade.
    int64_t num = 0;
    // An order's product and its own duration in seconds.
    int64_t attr1 = 0;
    int64_t attr2 = 0;
    int64_t attr3 = 0;
    int64_t begintime = 0;
};

}  // namespace server
