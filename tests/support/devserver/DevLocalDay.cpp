/*
 * Packs a time's date in the process's time zone into one integer: tm_year 124, tm_mon 2 and
 * tm_mday 5 give 20240305.
 */
#include "support/devserver/DevLocalDay.h"

#include <ctime>

namespace testsupport {

int64_t localDay(int64_t wallSeconds) {
    const auto seconds = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace testsupport
