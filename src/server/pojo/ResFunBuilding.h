#pragma once
// One plot of the building model: an in-city building (big type 2) or a
// field plot (big type 1, type 0 while empty). The two index ranges overlap,
// so a plot is found by (type, index) or (big type, index), never by index alone.
#include <cstdint>

namespace server {

struct ResFunBuilding {
    int bigType = 0;
    int smallType = 0;
    int index = 0;
    int level = 0;
    // Server time at which the running upgrade ends; at or before now, none runs.
    int64_t nextLevelTime = 0;
    int64_t lastBlanceTime = 0;
    int state = 0;
};

}  // namespace server
