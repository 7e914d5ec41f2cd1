#pragma once
// Arithmetic on numbers the server sends. A peer may send any 64-bit value,
// so sums and products saturate at the ends of the range instead of
// overflowing, and a number a screen shows is held inside the range its box
// was drawn for, with one error line naming what was out of range.
#include <cstdint>

namespace framework::ServerNumbers {

int64_t add(int64_t a, int64_t b);
int64_t sub(int64_t a, int64_t b);
int64_t mul(int64_t a, int64_t b);

// The value held inside [low, high]; a value outside logs one error line
// with `what` and the value.
int64_t shown(int64_t value, int64_t low, int64_t high, const char* what);

}  // namespace framework::ServerNumbers
