#pragma once
// A colour record: three channels of 0 to 255.
#include <cstdint>

namespace framework {

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Color3B&, const Color3B&) = default;
};

}  // namespace framework
