/*
 * Saturating 64-bit arithmetic: the compiler's overflow builtins detect a result that does not
 * fit, and operand signs then tell which end of the range to return.
 */
#include "framework/utils/ServerNumbers.h"

#include <algorithm>
#include <limits>

#include "framework/log/Logger.h"

namespace framework::ServerNumbers {

namespace {

constexpr int64_t LOWEST = std::numeric_limits<int64_t>::min();
constexpr int64_t HIGHEST = std::numeric_limits<int64_t>::max();

}  // namespace

int64_t add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands share a sign, so b alone decides.
    return b > 0 ? HIGHEST : LOWEST;
}

int64_t sub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b can only overflow upwards: 0 - LOWEST gives HIGHEST.
    return b < 0 ? HIGHEST : LOWEST;
}

int64_t mul(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor is zero after an overflow, so equal signs mean a positive product.
    return (a < 0) == (b < 0) ? HIGHEST : LOWEST;
}

int64_t shown(int64_t value, int64_t low, int64_t high, const char* what) {
    if (value >= low && value <= high) return value;
    logger::error("%s %lld is outside %lld..%lld", what, static_cast<long long>(value),
                  static_cast<long long>(low), static_cast<long long>(high));
    return std::clamp(value, low, high);
}

}  // namespace framework::ServerNumbers
