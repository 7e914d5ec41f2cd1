#pragma once
// What one command touched of items and soldiers, by type id with the counts
// added up; the reward push lists these types with the model's totals.
#include <cstdint>
#include <map>

namespace server {

struct PlayerReward {
    std::map<int, int64_t> addItemMap;
    std::map<int, int64_t> soldierMap;
};

}  // namespace server
