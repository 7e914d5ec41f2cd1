#pragma once
// A building as the building store's login sync and updates carry it.
#include <cstdint>

#include "engine/core/Value.h"

namespace entrytest {

inline engine::Value buildingRecord(int type, int index, int64_t level, int64_t levelTime = 0,
                                    engine::Value orders = engine::Value::list()) {
    return engine::Value::map({{"buildingType", type},
                               {"index", index},
                               {"level", level},
                               {"levelTime", levelTime},
                               {"productionInfos", orders}});
}

}  // namespace entrytest
