#pragma once
// An item held by the player model.
#include <cstdint>

namespace server {

struct Item {
    int typeId = 0;
    int64_t num = 0;
};

}  // namespace server
