#pragma once
// Soldiers of one type held by the player model, with the attack, health and
// attribute list the server last sent for the type.
#include <cstdint>

#include "engine/core/Value.h"

namespace server {

struct Soldier {
    int typeId = 0;
    int64_t num = 0;
    engine::Value powerList = engine::Value::list();
    int64_t attack = 0;
    int64_t hp = 0;
};

}  // namespace server
