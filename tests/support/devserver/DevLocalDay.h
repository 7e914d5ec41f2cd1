#pragma once
// The server's days follow the local calendar, as the game's daily resets do.
#include <cstdint>

namespace testsupport {

// The local date of a wall-clock time as yyyymmdd, so that days compare in order.
int64_t localDay(int64_t wallSeconds);

}  // namespace testsupport
